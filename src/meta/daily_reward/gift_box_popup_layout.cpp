/*
 * Builds the gift box scene: shade, light, title, box, rewards row and claim button, plus two
 * particle bursts started by the animator. The popup gets a template for a single reward's display
 * and the row to put the copies in, so their number is settled when a reward is shown.
 */
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "meta/daily_reward/gift_box_popup.h"
#include "meta/daily_reward/reward_layouts.h"

namespace {

Ref<RewardDisplay> BuildGiftDisplay(Ref<SceneObject> root) {
    const float size = 280;
    // The fixed square gives the row a slot of known size, while the bobbing applies to the
    // medallion inside it.
    const kit::Node place = kit::Node(root).Size(size, size);
    return BuildRewardMedallion(place, "Reward", size).CentredAt(kit::CENTRE).Animated(kit::BOB);
}

/// The state machine "gift_box_popup" moves the objects by these names.
Ref<GiftBoxPopup> BuildGiftBoxPopup(Ref<SceneObject> root) {
    // Shared by the light, the rewards row and the star burst, so that they stay centred on one
    // another.
    const Vec2 rewardPlace{0, 150};
    kit::Backdrop(root, "Shade", kit::DIM.WithAlpha(0.45f));
    const kit::Node light = kit::Box(root, "Light").CentredAt(kit::CENTRE, rewardPlace);
    kit::Glow(light, 1000, kit::GOLD.WithAlpha(0.7f));
    kit::Sunburst(light, 1100, Colour::Hex(0xffe9a8));
    kit::Sparkles(light, {900, 460});
    kit::Ribbon(root, "Gift_Title", 820, kit::Tone::Pink).CentredAt(kit::CENTRE, {0, 430});

    const kit::Node gift = kit::Box(root, "Gift").CentredAt(kit::CENTRE, {0, -340});
    // The offsets count from the Gift object at -340, so the box sits at -200 and the lid at -10
    // from the root's centre.
    kit::Picture(gift, "Box", "atlas_rewards/Gift_Box").CentredAt(kit::CENTRE, {0, 140});
    kit::Picture(gift, "Lid", "atlas_rewards/Gift_Lid").CentredAt(kit::CENTRE, {0, 330});
    const auto confetti = kit::Confetti(root).CentredAt(kit::CENTRE, {0, -80});
    const kit::Node rewards = kit::Row(root, "Rewards").CentredAt(kit::CENTRE, rewardPlace);
    const auto stars = kit::StarBurst(root).CentredAt(kit::CENTRE, rewardPlace);

    // The daily reward's tutorial finds the button at Buttons/Button - Claim.
    const kit::Node buttons = kit::Row(root, "Buttons").CentredAt(kit::CENTRE, {0, -440});
    const auto claim = kit::Button(buttons, "Button - Claim", "Goal_Claim").Width(440);

    const auto animator = AddPopupAnimator(root, "gift_box_popup");
    // Both handlers hang on the same event, so one Burst starts the confetti and the stars
    // together.
    animator->AddEvent("Burst", {confetti, &ParticleSystem::Play});
    animator->AddEvent("Burst", {stars, &ParticleSystem::Play});
    const auto popup = root->AddComponent<GiftBoxPopup>(Template<RewardDisplay>("Gift", BuildGiftDisplay), rewards);
    claim->OnClick.Add(popup, &GiftBoxPopup::HandleClaimButton);
    return popup;
}

} // namespace

Template<GiftBoxPopup> GiftBoxPopupTemplate() {
    return {GiftBoxPopup::GIFT_BOX_POPUP_ID, BuildGiftBoxPopup};
}
