/*
 * Builds the clip's objects under a given root and hands the ones that change during play to a
 * HouseClip component, which starts playing by itself.
 */
#include "app/ui_kit/kit.h"
#include "services/screens/house_clip.h"

namespace {

// Slides start hidden because HouseClip::Play switches on one at a time.
Ref<SceneObject> Slide(kit::Node root, const std::string& world, std::string slogan, Colour colour) {
    auto slide = kit::Box(root, "Slide - " + world).Fill().Hidden();
    kit::Wallpaper(slide, colour);
    kit::Sunburst(slide, 1100, kit::PAPER);
    auto drive = kit::Box(slide, "Drive").Size(760, 480).CentredAt(kit::CENTRE, {0, -30}).Animated("house_clip_truck");
    kit::Picture(drive, "Truck", "atlas_" + world + "_card/Truck").Fill().Animated(kit::BOB);
    kit::Label(slide, std::move(slogan), kit::DISPLAY.Sized(88))
        .Size(1700, 140)
        .CentredAt(kit::CENTRE, {0, -380})
        .Animated(kit::POP);
    return slide;
}

} // namespace

Ref<HouseClip> LayOutHouseClip(Ref<SceneObject> root) {
    // The order here is the order of play, and the number of slides sets the length of the
    // countdown.
    HouseClip::Parts parts{.slides = {Slide(root, "diner", "Clip_Line_1", kit::GOLD),
                                      Slide(root, "harbour", "Clip_Line_2", kit::TEAL),
                                      Slide(root, "nightfair", "Clip_Line_3", kit::PURPLE)}};
    kit::Picture(root, "Logo", "atlas_loading/Logo").Size(620, 260).CentredAt(kit::CENTRE, {0, 370});
    parts.countdown = kit::LabelOf(kit::Pill(root, "Countdown", "Video", 520).At(kit::TOP_LEFT, {48, -40}));

    auto corner = kit::Box(root, "Corner").Size(116, 116).At(kit::TOP_RIGHT, {-kit::MARGIN, -kit::MARGIN});
    // Finale holds just the sunburst. The close button is its sibling, made after it, so switching
    // Finale on does not affect the button.
    auto finale = kit::Box(corner, "Finale").Fill().Hidden();
    kit::Sunburst(finale, 320);
    parts.finale = finale;
    parts.close = kit::RoundButton(corner, "Button - Close", "Close", kit::Tone::Danger).At(kit::CENTRE);
    return root->AddComponent<HouseClip>(std::move(parts));
}
