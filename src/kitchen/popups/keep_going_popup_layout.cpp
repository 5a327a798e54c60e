/*
 * Builds the scene objects of the popup for going on with a lost level and hands them over as its
 * parts. The dialog holds the reason for the loss, then a row with the two offers, then a tip,
 * with the decline button in its button row. Whatever depends on the loss is built hidden, and the
 * popup reveals it in Initialize. The parts have to be filled before the popup is made, and the
 * buttons can be wired only after that, since their handlers belong to it.
 */
#include "app/pn_constants.h"
#include "app/popups/popup_template.h"
#include "kitchen/popups/goal_progress.h"
#include "kitchen/popups/keep_going_popup.h"
#include "kitchen/power_ups/power_up_layouts.h"
#include "meta/displays/display_layouts.h"

namespace {

/// A picture on the left, and on the right what it gives over a button.
struct OfferCard {
    // The whole offer. The popup switches this object to show or hide everything on it.
    kit::Node card;
    kit::Node stage;
    Ref<Text> label;

    // Each button is pinned to the same corner, so two on one card lie on top of each other. The
    // power-up card relies on this for its use and buy buttons, of which the popup shows one at a
    // time.
    kit::Part<Button> AddButton(std::string name, std::string key, kit::Tone tone) const {
        return kit::Button(card, std::move(name), std::move(key), tone).Width(290).At(kit::BOTTOM_RIGHT, {-26, 30});
    }
};

// Picture and text share the width of 560: 36 + 180 on the left and 310 + 16 on the right leave 18
// between them. Two cards take 1120 of the dialog's 1280, so widening them soon leaves no room for
// gaps and margins.
OfferCard BuildOfferCard(kit::Node row, std::string name, kit::CardStyle style) {
    const kit::Node card = kit::Card(row, std::move(name), style).Size(560, 276).Hidden();
    return {.card = card,
            .stage = kit::Box(card, "Stage").Size(180, 180).At(kit::LEFT, {36, 22}),
            .label = kit::Value(card, "Offer", kit::STRONG.Sized(40)).Size(310, 104).At(kit::TOP_RIGHT, {-16, -18})};
}

void BuildReason(kit::Node body, KeepGoingPopup::Parts& parts) {
    const kit::Node row = kit::Row(body, "Reason");
    // The medallion is for a broken restriction and the progress below for a missed goal. The
    // popup shows at most one of them, while the caption serves both.
    parts.failureObjectDisplay = kit::Medallion(row, "Failure", 170).Hidden().Object();
    parts.failureIcon = kit::Icon(parts.failureObjectDisplay, "", 112).CentredAt(kit::CENTRE).Animated(kit::WIGGLE);
    parts.caption = kit::Value(row, "Caption", kit::HEADING).Height(72);
    parts.goalProgressDisplay = BuildGoalProgress(body, 760);
}

void BuildOffers(kit::Node body, KeepGoingPopup::Parts& parts) {
    const kit::Node row = kit::Row(body, "Offers");

    const OfferCard video = BuildOfferCard(row, "Video", kit::CardStyle::Premium);
    kit::Glow(video.stage, 260, kit::WHITE);
    kit::Icon(video.stage, "Video", 160).CentredAt(kit::CENTRE, {0, -16}).Animated(kit::BOB);
    parts.videoAdObject = video.card;
    parts.watchVideoLabel = video.label;
    parts.watchVideoButton = video.AddButton("Button - Video", "KeepGoing_Watch", kit::Tone::Premium);

    const OfferCard powerUp = BuildOfferCard(row, "PowerUp", kit::CardStyle::Gold);
    parts.powerUpObject = powerUp.card;
    parts.powerUpDisplay = BuildPowerUpPicture(powerUp.stage, "Picture", 180);
    // Only the badge's label is kept, because the popup changes the held count but never the badge
    // itself.
    parts.powerUpAmountDisplay =
        kit::LabelOf(kit::Badge(powerUp.stage, "Held").CentredAt(kit::BOTTOM_RIGHT, {-16, 16}));
    parts.powerUpName =
        kit::Value(powerUp.card, "Name", kit::STRONG.Sized(28)).Size(220, 44).At(kit::BOTTOM_LEFT, {16, 24});
    parts.tryAgainPowerUpLabel = powerUp.label;
    parts.powerUpUseButton = powerUp.AddButton("Button - Use", "KeepGoing_Use", kit::Tone::Go);
    parts.purchasePowerUpUseButton = powerUp.AddButton("Button - Buy", "", kit::Tone::Go);
    // The price is the buy button's own label, which the popup fills in when it makes the offer.
    parts.purchasePowerupCostLabel = kit::LabelOf(parts.purchasePowerUpUseButton);
}

Ref<KeepGoingPopup> Build(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.title = "KeepGoing_Title", .width = 1280});
    // Hangs on the root rather than in the dialog, and shows the currency that the buy button
    // spends.
    displays::BalancePill(root, "Gems", PNConstants::HARD_CURRENCY_ID, 250).At(kit::TOP_RIGHT, {-kit::MARGIN, -136});

    KeepGoingPopup::Parts parts;
    BuildReason(dialog.body, parts);
    BuildOffers(dialog.body, parts);
    parts.tipsPanel = kit::Well(dialog.body, "Tip").AsRow({.spacing = 14, .padding = {24, 10}}).Hidden().Object();
    kit::Icon(parts.tipsPanel, "Info", 52);
    parts.tipText = kit::Value(parts.tipsPanel, "Text", kit::CAPTION.Coloured(kit::INK).Left()).Height(76);
    // Not among the parts, as the popup never changes it. It only needs its click wired below.
    const auto decline = kit::Button(dialog.buttons, "Button - Decline", "KeepGoing_Decline", kit::Tone::Quiet);

    const auto popup = MakePopup<KeepGoingPopup>(root, parts);
    parts.watchVideoButton->OnClick.Add(popup, &KeepGoingPopup::HandleVideoRewardRequest);
    // Use and buy share one handler, which decides by the inventory whether a purchase comes
    // first.
    parts.powerUpUseButton->OnClick.Add(popup, &KeepGoingPopup::HandleUsePowerupOption);
    parts.purchasePowerUpUseButton->OnClick.Add(popup, &KeepGoingPopup::HandleUsePowerupOption);
    decline->OnClick.Add(popup, &KeepGoingPopup::HandleDeclineButton);
    return popup;
}

} // namespace

Template<KeepGoingPopup> KeepGoingPopupTemplate() {
    return {"KeepGoingPopup", Build};
}
