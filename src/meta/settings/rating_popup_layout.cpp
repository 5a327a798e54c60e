/*
 * Builds the rating popup: an arch of five stars above a bobbing picture, a paragraph, and two
 * buttons. Later and Rate are bound to the two answers of `RatingPopup` once the popup has been
 * made.
 */
#include <cmath>

#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "engine/core/format.h"
#include "meta/settings/rating_popup.h"

namespace {

void BuildStarArch(kit::Node stage) {
    const kit::Node arch = kit::Box(stage, "Stars").CentredAt(kit::CENTRE, {0, -190});
    for (int star = 1; star <= 5; ++star) {
        // Runs from -2 to 2, with 0 for the third star, which keeps the arch symmetrical.
        const float fromMiddle = float(star - 3);
        // The angle is in radians from the y axis, on a circle of radius 330. Star 3 sits at (0,
        // 330); star 5 has an angle of 0.84 and sits near (246, 220).
        const float angle = fromMiddle * 0.42f;
        // The size shrinks by 12 for each step from the middle: 136, then 124, then 112 for the
        // outer stars.
        kit::Icon(arch, "Star", 136 - 12 * std::abs(fromMiddle))
            .Named(Format("Star {0}", star))
            .CentredAt(kit::CENTRE, Vec2(std::sin(angle), std::cos(angle)) * 330.0f)
            .Rotated(fromMiddle * -18);
    }
    arch.Animated("rating_stars");
}

Ref<RatingPopup> BuildRatingPopup(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.title = "Rating_Title", .width = 980, .tone = kit::Tone::Pink});
    const kit::Node stage = kit::Box(dialog.body, "Stage").Height(420);
    kit::Sunburst(stage, 620).CentredAt(kit::CENTRE, {0, -20});
    kit::Picture(stage, "Cloche", "atlas_rewards/Happy_Cloche").At(kit::BOTTOM).Animated(kit::BOB);
    BuildStarArch(stage);
    kit::Paragraph(dialog.body, "Rating_Body");
    const auto later = kit::Button(dialog.buttons, "Button - Later", "Rating_Later", kit::Tone::Quiet);
    const auto rate = kit::Button(dialog.buttons, "Button - Rate", "Rating_Rate", kit::Tone::Go, "Star");

    const auto popup = MakePopup<RatingPopup>(root);
    later->OnClick.Add(popup, &RatingPopup::HandleExitButton);
    rate->OnClick.Add(popup, &RatingPopup::HandleRateButton);
    return popup;
}

} // namespace

Template<RatingPopup> RatingPopupTemplate() {
    return {RatingPopup::POPUP_ID, BuildRatingPopup};
}
