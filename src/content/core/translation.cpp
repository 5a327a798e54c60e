#include "content/core/translation.h"

#include "app/pn_constants.h"
#include "engine/core/format.h"
#include "framework/core/service_locator.h"
#include "progression/data_manager.h"

using namespace Corvane;

std::string Translate(const std::string& key) {
    return ServiceLocator::Get<DataManager>()->GetTranslation(key, "");
}

std::string TranslateOrWarn(const std::string& key, std::string_view warningFormat, const std::string& ownerID) {
    return ServiceLocator::Get<DataManager>()->GetTranslation(key, Format(warningFormat, key, ownerID));
}

std::string TranslateTip(const std::string& key) {
    return Format(Translate(PNConstants::TIP_FORMATTER_KEY), key.empty() ? "" : Translate(key));
}
