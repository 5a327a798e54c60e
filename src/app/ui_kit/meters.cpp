/*
 * Puts together bars, pills, badges and rows of marks from the kit's pictures and labels. Each
 * builder makes the outer object first and then its children from back to front, as later ones are
 * drawn over earlier ones. `Bar` and `Counter` finish with a component on the outer object that is
 * handed the parts it drives, while the others return the image or button itself. `Pill` and
 * `PillButton` share `FillPill` and differ in the room they leave on the right.
 */
#include "app/ui_kit/meters.h"

#include "app/ui_kit/buttons.h"
#include "app/ui_kit/effects.h"
#include "app/ui_kit/labels.h"
#include "app/ui_kit/pictures.h"
#include "engine/ui/layout/content_size_fitter.h"

namespace kit {

namespace {

constexpr float PILL_HEIGHT = 88;

/// The icon sticks out over the plate's end, but stays inside the pill's rectangle.
void FillPill(Node pill, std::string_view icon, float roomOnRight) {
    Plate(pill, "Plate").Fill({24, 11, 0, 11});
    Icon(pill, icon, PILL_HEIGHT).At(LEFT);
    Label(pill, "", OUTLINED.Sized(40)).Fill({PILL_HEIGHT + 2, 16, roomOnRight, 16});
}

} // namespace

Part<TextFillBar> Bar(Node parent, std::string name, Tone tone, std::string_view icon) {
    const Node track = Plate(parent, std::move(name));
    RectTransform::Of(*track).SetSize({400, 60});
    // With an icon the fill starts at 32 and the text at 68. The icon, 88 wide with its middle at
    // 20, reaches to 64, so the text begins 4 beyond it. Without one they start at 8 and 20.
    const float iconRoom = icon.empty() ? 0 : 24;
    const auto fill = Surface(track, "Fill", TonedSprite("Fill", tone)).Fill({8 + iconRoom, 8, 8, 8});
    fill->SetFillAmount(0);
    const auto label = Label(track, "", OUTLINED.Sized(34)).Fill({20 + 2 * iconRoom, 2, 20, 2});
    if (!icon.empty()) Icon(track, icon, 88).CentredAt(LEFT, {20, 2});
    return track->AddComponent<TextFillBar>(fill, label);
}

Part<Image> Pill(Node parent, std::string name, std::string_view icon, float width) {
    const auto pill = Picture(parent, std::move(name)).Size(width, PILL_HEIGHT);
    FillPill(pill, icon, 24);
    return pill;
}

Part<::Button> PillButton(Node parent, std::string name, std::string_view icon, float width) {
    const auto button = Tappable(parent, std::move(name)).Size(width, PILL_HEIGHT);
    const Node face = FaceOf(button);
    // The plus is 74 wide and stands 2 out over the right end, so it covers the last 72; the text
    // stops 6 short of it.
    FillPill(face, icon, 78);
    const Node plus = Picture(face, "Plus", TonedSprite("Round", Tone::Go)).Size(74, 80).At(RIGHT, {2, -2});
    // Renamed so that the pill's own picture is the one `IconOf` finds by the name "Icon".
    Icon(plus, "Plus", 44).Named("Sign").CentredAt(CENTRE, {0, 4});
    return button;
}

Part<Image> Badge(Node parent, std::string name, Tone tone, std::string key) {
    const auto badge =
        Surface(parent, std::move(name), TonedSprite("Badge", tone)).Height(56).AsRow({.padding = {16, 0}});
    // `AsRow` above is what adds this fitter, so it has to come first. As the height is fixed,
    // only the width follows the text.
    badge.Object().GetComponent<ContentSizeFitter>()->SetLimits({56, 56});
    Label(badge, std::move(key), FontOn(tone, OUTLINED_SMALL)).Height(48);
    return badge;
}

Part<Image> NotificationDot(Node parent, std::string name, Tone tone) {
    const auto dot = Surface(parent, std::move(name), TonedSprite("Badge", tone)).Size(54, 54);
    Value(dot, "Mark", OUTLINED_SMALL, "!").Fill();
    // The middle lies 16 inside the corner and half the dot is 27, so 11 stick out on both sides.
    return dot.CentredAt(TOP_RIGHT, {-16, -16}).Animated(PULSE);
}

Part<Image> Sticker(Node parent, std::string name, std::string key) {
    const auto sticker = Picture(parent, std::move(name), "atlas_ui/Burst").Size(160, 160).Rotated(10);
    Label(sticker, std::move(key), OUTLINED.Sized(40)).Span({0.15f, 0.2f}, {0.85f, 0.8f});
    return sticker;
}

Part<CountBar> Counter(Node parent, std::string name, std::string_view icon, int most, float size) {
    const Node row = Row(parent, std::move(name), {.spacing = size / 10});
    std::vector<Ref<SceneObject>> marks;
    for (int i = 0; i < most; ++i) {
        const auto empty = Icon(row, icon, size).Named("Slot " + std::to_string(i + 1));
        empty->SetColour(INK.WithAlpha(0.22f));
        // The full icon is a child of its pale slot and starts hidden, so the slot keeps its place
        // in the row whether or not the mark shows. `POP` springs it in when it is switched on.
        marks.emplace_back(Icon(empty, icon, size).Animated(POP).Hidden().Object());
    }
    return row->AddComponent<CountBar>(std::move(marks));
}

} // namespace kit
