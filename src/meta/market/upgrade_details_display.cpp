/*
 * Shows an item's owned level beside the next one, as stars, a value and a picture. Each kind's
 * DisplayMarketItem casts the item, takes its upgrade level and feeds its two pictures, then lets
 * DisplayStep fill in the stars and texts that both kinds share. The value comes from TimeAt for
 * an appliance and from ValueAt for an ingredient. Both are also asked about the level above the
 * owned one, so an item shown here needs a next level.
 */
#include "meta/market/upgrade_details_display.h"

#include "app/pn_constants.h"
#include "content/core/translation.h"
#include "content/market/appliance_data.h"
#include "content/market/ingredient_data.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/widgets/displays.h"
#include "kitchen/views/appliance_display.h"
#include "kitchen/views/ingredient_display.h"

namespace {

// Level 0 means not bought and is not looked up; a fixed time takes its place. Only ready-made
// appliances use the translated pattern. For the others the figure is a share written as a whole
// percentage, so 0.85 reads as 85%.
std::string TimeAt(const ApplianceData& appliance, int64_t level) {
    const float time = level > 0 ? appliance.GetApplianceLevelData(level)->ApplianceLevelTime()
                                 : ApplianceUpgradeDetailsDisplay::UNBOUGHT_APPLIANCE_PRODUCTION_TIME;
    const bool inSeconds = appliance.Type() == ApplianceData::ApplianceType::ReadyMadeAppliance;
    const std::string pattern =
        inSeconds ? Translate(PNConstants::READYMADE_APPLIANCE_UPGRADE_BONUS_FORMATTER) : "{0:P0}";
    return FormatIn(LanguageNumberSymbols(), pattern, time);
}

// Level 0 is not singled out as in TimeAt, so an ingredient needs level data for every level asked
// about.
std::string ValueAt(const IngredientData& ingredient, int64_t level) {
    return Format("{0}", ingredient.GetIngredientLevelData(level)->IngredientLevelValue());
}

} // namespace

void AbstractMarketItemUpgradeDetailsDisplay::DisplayStep(int64_t ownedLevel, std::string valueBefore,
                                                          std::string valueAfter) {
    parts.beforeUpgradeStars->SetCount(ownedLevel);
    parts.beforeUpgradeValueText->SetText(std::move(valueBefore));
    parts.afterUpgradeStars->SetCount(ownedLevel + 1);
    parts.afterUpgradeValueText->SetText(std::move(valueAfter));
}

ApplianceUpgradeDetailsDisplay::ApplianceUpgradeDetailsDisplay(Parts parts, Ref<UIApplianceDisplay> before,
                                                               Ref<UIApplianceDisplay> after)
    : AbstractMarketItemUpgradeDetailsDisplay(std::move(parts)),
      beforeApplianceDisplay(std::move(before)),
      afterApplianceDisplay(std::move(after)) {}

void ApplianceUpgradeDetailsDisplay::DisplayMarketItem(const std::shared_ptr<IMarketItem>& item) {
    const auto appliance = std::dynamic_pointer_cast<ApplianceData>(item);
    if (!appliance) return;
    const int64_t level = appliance->UpgradeLevel();
    beforeApplianceDisplay->DisplayAppliance(appliance);
    // Set in both cases, because the display may still be black from a locked appliance shown
    // earlier.
    beforeApplianceDisplay->ApplianceImage()->SetColour(appliance->IsUnlocked() ? Colour::White() : LOCKED_COLOR);
    afterApplianceDisplay->DisplayAppliance(appliance, level + 1);
    DisplayStep(level, TimeAt(*appliance, level), TimeAt(*appliance, level + 1));
}

IngredientUpgradeDetailsDisplay::IngredientUpgradeDetailsDisplay(Parts parts, Ref<UIIngredientDisplay> before,
                                                                 Ref<UIIngredientDisplay> after)
    : AbstractMarketItemUpgradeDetailsDisplay(std::move(parts)),
      beforeIngredientDisplay(std::move(before)),
      afterIngredientDisplay(std::move(after)) {}

void IngredientUpgradeDetailsDisplay::DisplayMarketItem(const std::shared_ptr<IMarketItem>& item) {
    const auto ingredient = std::dynamic_pointer_cast<IngredientData>(item);
    if (!ingredient) return;
    const int64_t level = ingredient->UpgradeLevel();
    beforeIngredientDisplay->DisplayIngredient(ingredient);
    afterIngredientDisplay->DisplayIngredient(ingredient, level + 1);
    DisplayStep(level, ValueAt(*ingredient, level), ValueAt(*ingredient, level + 1));
}
