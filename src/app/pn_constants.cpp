/*
 * Builds the values that cannot be compile-time constants; each call asks the application or the
 * settings anew.
 */
#include "app/pn_constants.h"

#include "app/settings.h"
#include "engine/core/application.h"

namespace PNConstants {

std::string PRIVACY_POLICY_FILE_PATH() {
    return Application::PersistentDataPath() + PATH_SEPARATOR + "PrivacyPolicyAccepted";
}

std::string STORE_PAGE_PATH() {
    return Settings::Get("storePageURL");
}

std::string SUPPORT_URL() {
    return Settings::Get("supportURL");
}

} // namespace PNConstants
