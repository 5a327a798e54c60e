/*
 * Builds the kit's buttons from boxes, images and labels. A button is a root that takes the taps
 * and a child face that carries the look, joined by a ControlFeel, through which FaceOf finds the
 * face again. The buttons with artwork start in TonedButton, then get a fitted or a fixed size,
 * and have their icons and labels put on the face. Tappable and AddFeel make the same arrangement
 * with an empty face.
 */
#include "app/ui_kit/buttons.h"

#include "app/ui_kit/control_feel.h"
#include "app/ui_kit/labels.h"
#include "app/ui_kit/pictures.h"
#include "engine/assets/assets.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "framework/popups/popup.h"

namespace kit {

namespace {

constexpr float BUTTON_HEIGHT = 116;
constexpr float NARROWEST_BUTTON = 280;
constexpr float WIDEST_BUTTON = 720;
/// More at the bottom, for the lip under the button's top.
constexpr Padding FACE_PADDING{30, 8, 30, 24};

Part<::Button> TonedButton(Node parent, std::string name, const std::string& piece, Tone tone) {
    const Node root = Box(parent, std::move(name));
    const Ref<::Button> button = root->AddComponent<::Button>();
    const Node face = Surface(root, "Face", TonedSprite(piece, tone));
    // ControlFeel takes the sprite that the face has on attaching as the normal one, so the face
    // is given its tone first. The disabled sprite makes a locked button swap its picture instead
    // of fading.
    root->AddComponent<ControlFeel>(button, face, "sfx/button", Assets::FindSprite("atlas_ui/" + piece + "_Disabled"));
    return button;
}

/// A button whose face fills it, and whose width follows what is on the face.
Part<::Button> FittedButton(Node parent, std::string name, Tone tone, float height) {
    const auto button = TonedButton(parent, std::move(name), "Button", tone).Height(height).AsColumn();
    // A face that needs a width of 200 still gets a button of 280, and one that needs 900 is held
    // at 720.
    button.Object().GetComponent<ContentSizeFitter>()->SetLimits({NARROWEST_BUTTON, 0}, {WIDEST_BUTTON, height});
    FaceOf(button).Grow();
    return button;
}

Part<::Button> WithIcon(Part<::Button> button, std::string_view icon, Vec2 size, float iconShare) {
    button.Size(size.x, size.y);
    // The offset grows with the button, so the icon keeps its place on the artwork: a height of
    // 100 puts it 6 off the centre.
    Icon(FaceOf(button).Fill(), icon, size.x * iconShare).CentredAt(CENTRE, {0, size.y * 0.06f});
    return button;
}

} // namespace

Part<::Button> Button(Node parent, std::string name, std::string key, Tone tone, std::string_view icon) {
    const auto button = FittedButton(parent, std::move(name), tone, BUTTON_HEIGHT);
    const Node face = FaceOf(button);
    placement::Line(*face, Axis::Horizontal, {.spacing = 14, .padding = FACE_PADDING}, true);
    if (!icon.empty()) Icon(face, icon, 64);
    Label(face, std::move(key), FontOn(tone));
    return button;
}

Part<::Button> PriceButton(Node parent, std::string name, std::string captionKey, Tone tone) {
    const auto button = FittedButton(parent, std::move(name), tone, 140);
    const Node face = FaceOf(button).AsColumn({.spacing = 0, .padding = FACE_PADDING});
    Label(face, std::move(captionKey), FontOn(tone, OUTLINED_SMALL)).Named("Caption").Height(40);
    // The two labels take 40 + 56 and the face's padding 8 + 24, together 128 of the button's 140.
    Label(face, "", FontOn(tone)).Height(56);
    return button;
}

Part<::Button> IconButton(Node parent, std::string name, std::string_view icon, Tone tone, float size) {
    return WithIcon(TonedButton(parent, std::move(name), "Button", tone), icon, Vec2(size), 0.6f);
}

Part<::Button> RoundButton(Node parent, std::string name, std::string_view icon, Tone tone, float size) {
    // A size of 144 gives 144 by 156, and 100 gives 100 by about 108. The multiplication has to
    // come first, as 156 / 144 alone is an integer division and gives 1.
    return WithIcon(TonedButton(parent, std::move(name), "Round", tone), icon, {size, size * 156 / 144}, 0.58f);
}

Part<::Button> MenuButton(Node parent, std::string name, std::string_view icon, std::string key, Tone tone) {
    // 156 by 169 has the same proportions that RoundButton works out: 156 * 156 / 144 is 169.
    const auto button = WithIcon(TonedButton(parent, std::move(name), "Round", tone), icon, {156, 169}, 0.66f);
    // Narrower than the row's pitch, so that a long name shrinks before it runs into its neighbour's.
    Label(FaceOf(button), std::move(key), OUTLINED_SMALL).Size(180, 44).CentredAt(BOTTOM, {0, 12});
    return button;
}

Part<::Button> CloseButton(Node parent) {
    return RoundButton(parent, "Button - Close", "Close", Tone::Danger, 100).CentredAt(TOP_RIGHT, {-26, -28});
}

Part<::Button> Tappable(Node parent, std::string name) {
    const Ref<::Button> button = Box(parent, std::move(name))->AddComponent<::Button>();
    AddFeel(button);
    return button;
}

Node FaceOf(Node control) {
    // The lookup is not checked, so the control must have a ControlFeel, such as TonedButton and
    // AddFeel give it.
    return control->GetComponent<ControlFeel>()->Face();
}

void SetTone(Node button, Tone tone) {
    // Goes through the feel and not straight to the image, so that a locked button keeps its
    // disabled sprite and shows the new tone once it is unlocked.
    button->GetComponent<ControlFeel>()->SetSprite(Assets::FindSprite(TonedSprite("Button", tone)));
    // Only direct children of the face are restyled; text nested deeper keeps its look.
    for (const auto& child : FaceOf(button)->Children()) {
        const auto text = child->GetComponent<Text>();
        if (!text) continue;
        // The text's own size is passed on, so the small caption of a price button stays small.
        const Font font = FontOn(tone, OUTLINED.Sized(text->Style().size));
        text->SetStyle(font.style);
        text->SetColour(font.colour);
    }
}

Part<::Button> ClosesPopup(Part<::Button> button) {
    // The popup is looked up at the click, so the button need not be inside one yet when this is
    // called.
    button->OnClick.Add(button, [button] { button.Object().GetComponentInParent<Corvane::Popup>()->ClosePopup(); });
    return button;
}

Node AddFeel(Ref<Selectable> control, std::string sound) {
    const Node face = Box(control, "Face").Fill();
    // Without a locked sprite the face fades when locked, and so it needs no Image.
    control->Object().AddComponent<ControlFeel>(control, face, std::move(sound));
    return face;
}

} // namespace kit
