/*
 * Shows a reward as a picture with an amount and opens its tooltip on selection. The reward is
 * kept after it is displayed, because the tooltip asks it for its texts later. A cell of the week
 * builds on this and adds a look for today, tomorrow or another day, and a checkmark.
 */
#include "meta/daily_reward/reward_display.h"

#include "app/pn_constants.h"
#include "app/popups/tooltip.h"
#include "app/ui_kit/pictures.h"
#include "content/core/tooltip_description.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "framework/popups/popup_manager.h"
#include "progression/rewards/powerup_reward.h"

using namespace Corvane;

namespace {

/// Lets the halo around a power-up spill over, so that what is inside looks as large as a coin.
constexpr float HALO_SCALE = 1.35f;

} // namespace

void RewardDisplay::DisplayReward(std::shared_ptr<ItemReward> reward, bool isDoubled) {
    displayedReward = std::move(reward);
    kit::Show(parts.iconImage, displayedReward->GetDisplaySprite());
    const bool hasHalo = std::dynamic_pointer_cast<PowerupReward>(displayedReward) != nullptr;
    // The scale is set to 1 as well, so a display that is filled again does not keep the
    // enlargement of an earlier power-up.
    parts.iconImage->Object().SetLocalScale(Vec2(hasHalo ? HALO_SCALE : 1));
    // A count of 50 is shown as 100 when doubled. This affects the text and leaves the reward
    // itself unchanged.
    const int64_t amount = displayedReward->GetRewardCountValue() * (isDoubled ? 2 : 1);
    parts.amountDisplay->SetText(TranslateNumber(amount, PNConstants::NUMBER_FORMATTER));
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
    // The popup passes the same flag to all cells, so the doubling is limited to today's here.
    DisplayReward(std::move(reward), isDoubled && location == Today);
    // The objects are set either way, so a cell that is set up again drops its former look. The
    // checkmark is independent of the location: today's cell can carry it too.
    for (const auto& object : looks.todayDisplay) object->SetActive(location == Today);
    for (const auto& object : looks.tomorrowDisplay) object->SetActive(location == Tomorrow);
    for (const auto& object : looks.standardDisplay) object->SetActive(location == AnotherDay);
    looks.checkmark->SetActive(isGathered);
}
