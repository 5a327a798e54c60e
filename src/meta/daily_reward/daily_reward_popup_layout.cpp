/*
 * Builds the daily reward dialog: two banners, a row of day cells and two buttons. Both banners
 * come from one shared builder and differ in their second line and in the header component put on
 * them. The finished parts go to DailyRewardPopup, which decides which banner is on and fills the
 * cells.
 */
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "meta/daily_reward/daily_reward_header.h"
#include "meta/daily_reward/daily_reward_popup.h"
#include "meta/daily_reward/reward_layouts.h"
#include "progression/data_manager.h"

namespace {

// Passes on the pieces the callers still need: texts takes a second line under the label, while
// label and reward go into the header component.
struct Banner {
    kit::Node root;
    kit::Node texts;
    Ref<Text> label;
    Ref<RewardDisplay> reward;
};

Banner BuildBanner(kit::Node parent, std::string name, std::string_view picture, Colour rays) {
    Banner banner;
    // Across, the row needs 56 + 300 + 36 + 600 + 36 + 300 + 56 = 1384, and Texts grows into any
    // width beyond that. In height, 250 less 8 at the top and bottom leaves 234 for the picture
    // and stage of 230.
    banner.root = kit::Well(parent, std::move(name)).Height(250).AsRow({.spacing = 36, .padding = {56, 8}});
    kit::Picture(banner.root, "Picture", picture).Size(300, 230).Animated(kit::BOB);
    banner.texts = kit::Column(banner.root, "Texts", {.spacing = 8}).Width(600).Grow();
    banner.label = kit::Value(banner.texts, "Label", kit::HEADING.Sized(52)).Height(100);

    const kit::Node stage = kit::Box(banner.root, "Stage").Size(300, 230);
    kit::Sunburst(stage, 340, rays);
    banner.reward = BuildRewardMedallion(stage, "Reward", 208).CentredAt(kit::CENTRE, {0, 6}).Animated(kit::POP);
    kit::Sparkles(stage, {280, 200});
    return banner;
}

Ref<DailyRewardHeader> BuildClaimHeader(kit::Node parent) {
    const Banner banner = BuildBanner(parent, "Claim Header", "atlas_rewards/Daily_Gifts", kit::GOLD);
    kit::Label(banner.texts, "Daily_Hint", kit::CAPTION.Sized(34)).Height(96);
    return banner.root->AddComponent<DailyRewardHeader>(banner.label, banner.reward);
}

Ref<DailyRewardHeader> BuildWaitHeader(kit::Node parent) {
    const Banner banner = BuildBanner(parent, "Wait Header", "atlas_rewards/Daily_Clock", kit::TEAL);
    const auto timer = kit::LabelOf(kit::Pill(banner.texts, "Timer", "Timer", 360));
    // Returned as the base type. The popup calls EnableHeader and DisableHeader virtually, so it
    // needs no knowledge of the timer.
    return banner.root->AddComponent<CountdownDailyRewardHeader>(banner.label, banner.reward, timer);
}

Ref<DailyRewardPopup> BuildDailyRewardPopup(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.title = "Daily_Title", .width = 1640, .closeButton = true});
    // The daily reward's tutorial finds the button at Content/Claim/Buttons/Button - Claim.
    dialog.panel.Named("Content");
    dialog.body.Named("Claim");

    DailyRewardPopup::Parts parts;
    parts.claimHeader = BuildClaimHeader(dialog.body);
    parts.waitHeader = BuildWaitHeader(dialog.body);
    const kit::Node week = kit::Row(dialog.body, "Week", {.spacing = 18});
    // Days count from 1 and the list from 0, so day 1 lands at index 0. The popup pairs cells with
    // rewards by that index, so the order of creation matters.
    for (int day = 1; day <= DataManager::DAILY_REWARD_WEEK_LENGTH; ++day) {
        parts.dailyRewardDisplays.push_back(BuildDailyRewardCell(week, day));
    }
    // Moves the button row under the body, which the tutorial's path to the claim button relies
    // on.
    dialog.buttons->SetParent(dialog.body);
    parts.doubleRewardButton =
        kit::Button(dialog.buttons, "Button - Double", "Daily_Double", kit::Tone::Premium, "Video").Width(460);
    parts.claimRewardButton = kit::Button(dialog.buttons, "Button - Claim", "Goal_Claim").Width(460);

    AddPopupAnimator(root, "daily_reward_popup");
    // The popup stores a copy of the parts, so they have to be complete by now.
    const auto popup = root->AddComponent<DailyRewardPopup>(parts);
    parts.doubleRewardButton->OnClick.Add(popup, &DailyRewardPopup::HandleDoubleButton);
    parts.claimRewardButton->OnClick.Add(popup, &DailyRewardPopup::HandleClaimButton);
    kit::ClosesPopup(dialog.close);
    return popup;
}

} // namespace

Template<DailyRewardPopup> DailyRewardPopupTemplate() {
    return {"Daily_Reward_Popup", BuildDailyRewardPopup};
}
