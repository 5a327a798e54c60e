/*
 * Builds the success popup's scene tree and wires it to its controller. Build makes the mentor,
 * the dialog and the task strip, and passes one Parts record through the helpers, which fill in
 * the labels, counters and animators that the popup works with. The finished record goes into
 * MakePopup, and the button handlers are attached afterwards. The order matters: the reveal
 * animator must be in the record before BuildTakings reads it, and the record must be complete
 * before the popup is made.
 */
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "engine/animation/skeleton_graphic.h"
#include "kitchen/popups/reward_layout_animation.h"
#include "kitchen/popups/success_popup.h"
#include "kitchen/popups/tasks_progress_bar.h"
#include "meta/displays/long_roll_counter_display.h"

using namespace Corvane;

namespace {

// What the caller needs from a built line. The stars stay empty on a line that was built without
// them.
struct Line {
    kit::Node object;
    Ref<CountBar> stars;
    Ref<Text> amount;
};

// The label grows into the free width, which pushes the 180-wide amounts to the right end, so they
// stand under one another from line to line.
Line BuildLine(kit::Node parent, std::string name, std::string_view icon, std::string key, bool starred) {
    Line line;
    line.object = kit::Well(parent, std::move(name)).Height(84).AsRow({.spacing = 14, .padding = {20, 0, 26, 0}});
    kit::Icon(line.object, icon, 64);
    kit::Label(line.object, std::move(key), kit::STRONG.Left()).Height(64).Grow();
    if (starred) line.stars = kit::Counter(line.object, "Stars", "Star", SuccessPopup::MAX_RECOMMENDED_STARS, 62);
    line.amount = kit::Value(line.object, "Amount", kit::STRONG.Sized(40).Right()).Size(180, 64);
    return line;
}

// Pure decoration: nothing here goes into Parts, so the popup has no handle on it.
void BuildTrophy(kit::Node stage) {
    const kit::Node place = kit::Box(stage, "Trophy").Size(280, 270).At(kit::LEFT, {10, 0});
    kit::Sunburst(place, 420);
    kit::Picture(place, "Cup", "atlas_hud/Trophy").Fill().Animated(kit::BOB);
    kit::Sparkles(place, {300, 260});
}

void BuildTakings(kit::Node stage, SuccessPopup::Parts& parts) {
    // At 460 wide and centred 236 inside the right edge, the column ends 236 - 230 = 6 short of
    // that edge.
    const kit::Node column = kit::Column(stage, "Takings", {.spacing = 6}).Width(460).CentredAt(kit::RIGHT, {-236, 0});
    const kit::Node source = kit::Box(column, "Middle").CentredAt(kit::CENTRE);
    // Keeps a gap as high as the Cash row, which is centred on its own rather than stacked here.
    // Change both heights of 140 together.
    const kit::Node target = kit::Box(column, "Place").Height(140);

    const kit::Node prizes = kit::Row(column, "Prizes", {.spacing = 16});
    const kit::Node gems = kit::Pill(prizes, "Gems", "Hard", 200);
    const kit::Node keys = kit::Pill(prizes, "Keys", "Key", 180);
    // Both the pill and its label are recorded, so the pill can be shown or hidden as a whole
    // while its number is set apart.
    parts.hardCurrencyRewardObject = gems;
    parts.hardCurrencyAmount = kit::LabelOf(gems);
    parts.keyRewardObject = keys;
    parts.keyCount = kit::LabelOf(keys);

    const kit::Node cash = kit::Row(column, "Cash", {.spacing = 10}).Size(460, 140).CentredAt(kit::CENTRE);
    kit::Icon(cash, "Soft", 116);
    const auto total = kit::Value(cash, "Total", kit::DISPLAY.Coloured(kit::GOLD)).Height(140);
    parts.softCurrencyAmount = cash->AddComponent<LongRollCounterDisplay>(total);

    const auto burst = kit::StarBurst(cash);
    // The burst hangs on the counter's own completion event, so it follows the roll however long
    // that takes.
    parts.softCurrencyAmount->OnCountUpdateComplete.Add(burst, [burst] { burst->Play(); });
    // The tween sits on the Cash row itself and runs in real time, so a slowed or stopped game
    // clock does not hold it up.
    const auto tween = cash->AddComponent<TweenPosition>(TweenSettings{.tweenLength = 0.15f, .useRealTime = true});
    column->AddComponent<RewardLayoutAnimation>(parts.rewardBreakdownBaseAnimation, source, target, tween);
}

// Adds the lines in the order in which they stand. Dishes and tips carry stars; the prize and
// bonus lines do not, and both start hidden.
void BuildBreakdown(kit::Node content, SuccessPopup::Parts& parts) {
    const Line dishes = BuildLine(content, "Dishes", "Dish", "Success_Dishes", true);
    parts.earnedCurrency = dishes.amount;
    parts.dishStarDisplay = dishes.stars;

    const Line tips = BuildLine(content, "Tips", "Tip", "Success_Tips", true);
    parts.tipCurrency = tips.amount;
    parts.tipStarDisplay = tips.stars;

    const Line prize = BuildLine(content, "Prize", "Gift", "Success_Prize", false);
    parts.prizeLine = prize.object.Hidden();
    parts.prizeAmount = prize.amount;

    const Line bonus = BuildLine(content, "Bonus", "Video", "Success_Bonus", false);
    parts.adRewardAmount = bonus.amount;
    parts.adRewardDisplay = AddAnimator(bonus.object.Hidden(), "success_bonus");
}

Ref<SuccessPopup> Build(Ref<SceneObject> root) {
    const kit::Node mentor =
        kit::Box(root, "Mentor").CentredAt(kit::BOTTOM, {-700, 44}).Scaled(0.88f).Animated("success_mentor");
    mentor->AddComponent<SkeletonGraphic>("mentor")->GetSkeleton().SetAnimation(0, "Cheer", true);

    const auto dialog = kit::Dialog(root, {.title = "Success_Title", .width = 920, .tone = kit::Tone::Go});
    const kit::Node content = kit::Column(dialog.body, "Content", {.spacing = 10});
    SuccessPopup::Parts parts;
    // Set before BuildTakings, which hands this animator to RewardLayoutAnimation. Moved below
    // that call, it would be passed on empty.
    parts.rewardBreakdownBaseAnimation = AddAnimator(content, "success_reveal");
    parts.levelNameLabel = kit::Value(content, "Level", kit::HEADING).Height(56);
    const kit::Node stage = kit::Box(content, "Stage").Height(286);
    BuildTrophy(stage);
    BuildTakings(stage, parts);
    BuildBreakdown(content, parts);
    // The strip is 420 wide, so centred at 706 it starts at 706 - 210 = 496. A centred dialog of
    // 920 reaches 460, which leaves a gap of 36; widening either one calls for a new offset.
    parts.tasksProgressBar = BuildTasksProgressBar(root).CentredAt(kit::CENTRE, {706, 0});

    parts.levelAdRewardButton = kit::Button(dialog.buttons, "Button - Bonus", "", kit::Tone::Premium, "Video");
    parts.levelAdRewardLabel = kit::LabelOf(parts.levelAdRewardButton);
    const auto next = kit::Button(dialog.buttons, "Button - Continue", "Success_Continue", kit::Tone::Go);

    const auto popup = MakePopup<SuccessPopup>(root, parts);
    // The handlers need the popup and the popup needs the finished parts, so they can be attached
    // only now. The continue button is not in Parts; this handler is its one link to the popup.
    parts.levelAdRewardButton->OnClick.Add(popup, &SuccessPopup::HandleRewardDoubleSelected);
    next->OnClick.Add(popup, &SuccessPopup::HandleContinueButton);
    return popup;
}

} // namespace

Template<SuccessPopup> SuccessPopupTemplate() {
    return {"SuccessPopup", Build};
}
