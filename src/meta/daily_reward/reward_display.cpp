#include "meta/daily_reward/reward_display.h"

#include "app/pn_constants.h"
#include "app/popups/tooltip.h"
#include "app/ui_kit/pictures.h"
#include "content/core/tooltip_description.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "framework/popups/popup_manager.h"
#include "progression/rewards/item_reward.h"

using namespace Corvane;

void RewardDisplay::DisplayReward(std::shared_ptr<ItemReward> reward, bool isDoubled) {
    displayedReward = std::move(reward);
    kit::Show(parts.iconImage, displayedReward->GetDisplaySprite());
    const int64_t amount = displayedReward->GetRewardCountValue() * (isDoubled ? 2 : 1);
    parts.amountDisplay->SetText(FormatNumber(amount, PNConstants::NUMBER_FORMATTER));
}

void RewardDisplay::HandleRewardSelected() {
    if (!displayedReward) return;
    const auto texts = displayedReward->GetRewardTooltip();
    const Ref<Tooltip> tooltip = ServiceLocator::Get<PopupManager>()->ToolTip();
    tooltip->ShowTooltip(parts.iconImage->GetSprite(), texts->Title(), texts->Body());
}

void DailyRewardDisplay::SetupDailyRewardCell(std::shared_ptr<ItemReward> reward, DailyRewardWeekLocations location,
                                              bool isGathered, bool isDoubled) {
    using enum DailyRewardWeekLocations;
    DisplayReward(std::move(reward), isDoubled && location == Today);
    for (const auto& object : looks.todayDisplay) object->SetActive(location == Today);
    for (const auto& object : looks.tomorrowDisplay) object->SetActive(location == Tomorrow);
    for (const auto& object : looks.standardDisplay) object->SetActive(location == AnotherDay);
    looks.checkmark->SetActive(isGathered);
}
