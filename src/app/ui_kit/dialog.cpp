/*
 * Assembles the frames of popups and hands back the parts that the caller fills. A dialog stacks
 * its body and buttons in a panel's column, with a ribbon and an optional close button on the
 * panel's edge, and is scaled as a whole when its layout grows too large. A page instead places
 * its parts at fixed offsets from the screen's edges and centre, and its tone picks both awning
 * and wall.
 */
#include "app/ui_kit/dialog.h"

#include <algorithm>

#include "app/ui_kit/buttons.h"
#include "app/ui_kit/labels.h"
#include "app/ui_kit/pictures.h"
#include "engine/draw/screen.h"

namespace kit {

namespace {

/// Scales a dialog down when a long translation has made it too tall for a 16:9 screen.
class ShrinkToScreen : public LayoutController {
public:
    void PlaceChildren() override {
        const Vec2 ribbonAndCloseButton{80, 130};
        const Vec2 needed = GetRectTransform().Size() + ribbonAndCloseButton;
        // The tighter of the two directions decides. If the needed height is 1.25 times the
        // reference height and the width fits, the scale is 0.8; the cap of 1 keeps a small dialog
        // from being enlarged.
        Object().SetLocalScale(
            Vec2(std::min({1.0f, Screen::REFERENCE_WIDTH / needed.x, Screen::REFERENCE_HEIGHT / needed.y})));
    }
};

struct Shopfront {
    const char* awning;
    Colour wall;
};

Shopfront ShopfrontOf(Tone tone) {
    switch (tone) {
        case Tone::Teal: return {"atlas_ui/Awning_Teal", Colour::Hex(0x8fd6cb)};
        case Tone::Premium: return {"atlas_ui/Awning_Premium", Colour::Hex(0xb9a3ea)};
        // A tone without an awning of its own falls back to the plain one.
        default: return {"atlas_ui/Awning", Colour::Hex(0xffcd85)};
    }
}

} // namespace

Part<Image> Ribbon(Node parent, std::string key, float width, Tone tone) {
    const auto ribbon = Surface(parent, "Ribbon", TonedSprite("Ribbon", tone)).Size(width, 126);
    // The insets of 88 on both sides keep the title off the tails: a ribbon 600 wide leaves it
    // 424.
    Label(ribbon, std::move(key), TITLE).Fill({88, 10, 88, 32});
    return ribbon;
}

DialogParts Dialog(Node root, const DialogOptions& options) {
    DialogParts dialog;
    dialog.panel = Panel(root)
                       .Width(options.width)
                       .CentredAt(CENTRE, {0, -24})
                       .AsColumn({.spacing = 28, .padding = {64, 108, 64, 60}});
    dialog.panel->AddComponent<ShrinkToScreen>();
    dialog.body = Column(dialog.panel, "Body");
    dialog.buttons = Row(dialog.panel, "Buttons");
    if (options.height > 0) {
        dialog.panel.Height(options.height);
        dialog.body.Grow();
    }

    // The close button needs room at the corner. A dialog 900 wide gets a ribbon of 840, or of 730
    // with the button; one 1000 wide without the button would get 940 and is held at 860.
    const float ribbonWidth = std::min(options.width - (options.closeButton ? 170 : 60), 860.0f);
    dialog.title = LabelOf(Ribbon(dialog.panel, options.title, ribbonWidth, options.tone).CentredAt(TOP, {0, -14}));
    if (options.closeButton) dialog.close = CloseButton(dialog.panel);
    return dialog;
}

PageParts Page(Node root, const PageOptions& options) {
    const Shopfront front = ShopfrontOf(options.tone);
    Wallpaper(root, front.wall);
    PageParts page;
    // Centred 80 below the middle, the 860 reach from 350 above it to 510 below.
    page.body = Box(root, "Panel").Size(1800, 860).CentredAt(CENTRE, {0, -80});
    // Spanning the two top corners makes the awning follow the screen's width, while the panel's
    // size is fixed.
    Tiles(root, "Awning", front.awning).Span(TOP_LEFT, TOP_RIGHT, {0, 0, 0, -126});
    page.title = LabelOf(Ribbon(root, options.title, 600, Tone::Gold).At(TOP, {0, -32}));
    page.header = Row(root, "Header", {.spacing = 16}).At(TOP_LEFT, {MARGIN, -20});
    // Replaces the position that CloseButton has set, which suits the corner of a dialog's panel.
    page.close = CloseButton(root).At(TOP_RIGHT, {-MARGIN, -20});
    return page;
}

} // namespace kit
