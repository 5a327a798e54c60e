/*
 * Builds the scene of the candy dialog and hands its changing pieces to CandyPopup. The builders
 * fill one Parts record as they go: a claim area, and an upgrade area that holds two alternative
 * machine views and a column of upgrade details. Both areas start hidden, so neither shows until
 * it is turned on. Once the record is complete, the popup component is made from it and the
 * buttons are bound to its methods.
 */
#include "app/pn_constants.h"
#include "app/popups/popup_template.h"
#include "content/core/translation.h"
#include "framework/effects/particle_effects.h"
#include "meta/candy/candy_claim_animation.h"
#include "meta/candy/candy_machine_picture.h"
#include "meta/candy/candy_popup.h"
#include "meta/displays/display_layouts.h"

namespace {

using Parts = CandyPopup::Parts;

/// The two halves of the dialog: the machine on the left, and a column of cards and buttons on the right.
kit::Node Stage(kit::Node area, std::string name) {
    // Span takes two opposite corners as fractions of the parent. The stage covers the left 42 per
    // cent at full height and Details starts at 45 per cent, which leaves a gap of 3 per cent
    // between them.
    return kit::Box(area, std::move(name)).Span(kit::BOTTOM_LEFT, {0.42f, 1});
}

kit::Node Details(kit::Node area) {
    return kit::Box(area, "Details").Span({0.45f, 0}, kit::TOP_RIGHT).AsColumn({.spacing = 20});
}

void BuildClaimArea(kit::Node area, Parts& parts) {
    const kit::Node stage = Stage(area, "Stage");
    kit::Sunburst(stage, 600, kit::PINK.WithAlpha(0.7f));
    const kit::Node machine = BuildCandyMachine(stage, true).CentredAt(kit::CENTRE).Scaled(1.15f);
    // Animated is evaluated as part of the argument, so "candy_ready" is on the machine before the
    // component that receives its driver is added.
    machine->AddComponent<CandyClaimAnimation>(Corvane::DriverOf(machine.Animated("candy_ready")));
    kit::Sparkles(stage, {460, 520});

    const kit::Node details = Details(area);
    kit::Label(details, "Candy_BatchReady", kit::HEADING.Sized(56)).Height(90);
    const auto batch = kit::Card(details, "Batch", kit::CardStyle::Gold).Height(250).AsRow().Animated(kit::POP);
    kit::Picture(batch, "Candy", "atlas_candy/Sweets").Animated(kit::WIGGLE);
    parts.candyClaimedAmountText = kit::Value(batch, "Amount", kit::DISPLAY.Sized(128));
    kit::Paragraph(details, "Candy_Use").Height(150);
    parts.claimCandyButton = kit::Button(details, "Button - Claim", "Goal_Claim").Width(440);
}

void BuildWaitingMachine(kit::Node area, Parts& parts) {
    // The whole stage is the part, so switching emptyCandyMachine off also hides the timer, the
    // saving text and both speed-up buttons.
    const kit::Node stage = parts.emptyCandyMachine = Stage(area, "Empty");
    kit::Glow(stage, 620, kit::SKY).CentredAt(kit::CENTRE, {0, 90});
    BuildCandyMachine(stage, false).At(kit::TOP, {0, 10}).Animated("candy_working");
    displays::AsCountdown(kit::Pill(stage, "Timer", "Timer", 280).CentredAt(kit::TOP, {0, -196}),
                          CandyPopup::CANDY_MACHINE_CONVERTER_ID);
    parts.timerReductionText = kit::Value(stage, "Saves", kit::CAPTION).Size(460, 44).At(kit::BOTTOM, {0, 146});

    parts.watchAdForTimerReductionButton =
        kit::Button(stage, "Button - Video", "Candy_SpeedUp", kit::Tone::Premium, "Video")
            .Width(420)
            .CentredAt(kit::BOTTOM, {0, 70});
    const auto gems = kit::PriceButton(stage, "Button - Gems", "Candy_SpeedUp", kit::Tone::Premium);
    parts.spendGemsToReduceTimerButton = gems.Width(420).At(kit::BOTTOM);
    parts.spendGemsToReduceTimerText = displays::AsPrice(kit::LabelOf(gems));
}

void BuildFullMachine(kit::Node area, Parts& parts) {
    // Covers the same rectangle as the Empty stage, so the two would overlap if both were active.
    // It has a note where the other has its speed-up buttons.
    const kit::Node stage = parts.fullCandyMachine = Stage(area, "Full");
    kit::Glow(stage, 620).CentredAt(kit::CENTRE, {0, 90});
    BuildCandyMachine(stage, true).At(kit::TOP, {0, 10});
    const auto note = kit::Well(stage, "Note").Size(480, 160).At(kit::BOTTOM);
    kit::Label(note, "Candy_Full", kit::BODY.Sized(32)).Fill({20, 12});
}

/// Returns the texts for the present value and the upgraded one.
std::pair<Ref<Text>, Ref<Text>> BuildStat(kit::Node stats, const std::string& key, std::string_view picture) {
    // The key names the card and is also the translation key of its label.
    const auto card = kit::Card(stats, key).Height(140).AsRow({.spacing = 10, .padding = {20, 8, 20, 16}});
    kit::Picture(card, "Picture", picture).Size(104, 104);
    kit::Label(card, key, kit::STRONG.Left()).Size(200, 104).Grow();
    const auto now = kit::Value(card, "Now", kit::HEADING.Sized(54)).Size(64, 90);
    kit::Icon(card, "ArrowRight", 52);
    return {now, kit::Value(card, "Next", kit::TITLE.Sized(64).Coloured(kit::GREEN)).Size(96, 90)};
}

void BuildUpgradeDetails(kit::Node area, Parts& parts) {
    const kit::Node details = Details(area);
    const kit::Node balances = kit::Row(details, "Balances");
    displays::AsItemCount(kit::LabelOf(kit::Pill(balances, "Candy", "Candy")), PNConstants::PLAYER_CANDY_KEY);
    displays::BalancePill(balances, "Gems", PNConstants::HARD_CURRENCY_ID);

    const kit::Node level = kit::Row(details, "Level", {.spacing = 16});
    kit::Label(level, "Candy_Level", kit::HEADING).Height(96);
    const auto star = kit::Icon(level, "Star", 108);
    parts.currentUpgradeLevelText = kit::Value(star, "Value", kit::OUTLINED.Sized(36)).Fill({0, 10, 0, 0});

    const kit::Node stats = parts.upgradeStatsArea = kit::Column(details, "Stats", {.spacing = 12});
    // BuildStat returns the present value first, so the order inside std::tie decides which text
    // is which. Swapping the two would put the present amount in the green text after the arrow.
    std::tie(parts.currentClaimedCandyText, parts.upgradedClaimedCandyText) =
        BuildStat(stats, "Candy_PerBatch", "atlas_candy/Sweets");
    std::tie(parts.currentMaximumCandyText, parts.upgradedMaximumCandyText) =
        BuildStat(stats, "Candy_Stock", "atlas_candy/Jar");

    const kit::Node best = parts.maxLevelStatsArea = kit::Card(details, "Max Level", kit::CardStyle::Gold).Object();
    // The height equals that of the two stat cards, 140 + 12 + 140 = 292, so showing this card in
    // place of the stats leaves the upgrade button where it was. It starts hidden, while the stats
    // start visible.
    best.Height(292).AsColumn({.spacing = 8, .padding = 24}).Animated(kit::POP).Hidden();
    kit::Icon(best, "Trophy", 140);
    kit::Label(best, "Candy_MaxLevel", kit::HEADING).Height(80);
    kit::Sparkles(best, {500, 240});

    const auto upgrade = kit::PriceButton(details, "Button - Upgrade", "Candy_Upgrade").Width(420);
    parts.upgradeCandyMachineButton = upgrade;
    const auto price = kit::LabelOf(upgrade);
    parts.upgradedCostText = displays::AsPrice(price);
    // Replaces the price whenever the look changes while the button can't be pressed, so disabling
    // the button for any reason shows the Candy_Max text. The lambda copies both handles because
    // the locals are gone by the time it runs.
    upgrade->OnLookChanged.Add(price, [=] {
        if (!upgrade->IsInteractable()) price->SetText(Translate("Candy_Max"));
    });
}

Ref<CandyPopup> BuildCandyPopup(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(
        root, {.title = "Candy_Title", .width = 1300, .height = 900, .tone = kit::Tone::Pink, .closeButton = true});
    dialog.buttons.Hidden();

    Parts parts;
    parts.claimArea = kit::Box(dialog.body, "Claim").Fill().Hidden();
    BuildClaimArea(parts.claimArea, parts);
    parts.upgradeArea = kit::Box(dialog.body, "Upgrade").Fill().Hidden();
    BuildWaitingMachine(parts.upgradeArea, parts);
    BuildFullMachine(parts.upgradeArea, parts);
    BuildUpgradeDetails(parts.upgradeArea, parts);
    // A child of the body and not of an area, so the effect does not depend on which area is
    // active.
    const kit::Node party = Stage(dialog.body, "Celebration");
    parts.purchaseCelebration = party->AddComponent<SimpleParticleEffect>(
        std::vector<Ref<ParticleSystem>>{kit::Confetti(party), kit::StarBurst(party)});

    // The component keeps its own copy of the parts, so a Ref filled in after this line would not
    // reach it. The clicks are bound afterwards because they need the popup as their target.
    const auto popup = MakePopup<CandyPopup>(root, parts);
    parts.claimCandyButton->OnClick.Add(popup, &CandyPopup::ClaimCandy);
    parts.upgradeCandyMachineButton->OnClick.Add(popup, &CandyPopup::UpgradeCandyMachine);
    parts.watchAdForTimerReductionButton->OnClick.Add(popup, &CandyPopup::HandleWatchAdToReduceCandyTimer);
    parts.spendGemsToReduceTimerButton->OnClick.Add(popup, &CandyPopup::HandleGemSpendToReduceTimer);
    kit::ClosesPopup(dialog.close);
    return popup;
}

} // namespace

Template<CandyPopup> CandyPopupTemplate() {
    return {"Candy_Popup", BuildCandyPopup};
}
