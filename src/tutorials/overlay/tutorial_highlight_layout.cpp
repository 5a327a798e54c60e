#include "app/ui_kit/kit.h"
#include "tutorials/overlay/tutorial_highlight.h"

namespace {

/// Enough to reach the screen's far corner from the smallest circle.
constexpr float REACH = 40'000;
constexpr float SPOTLIGHT_SIZE = 288;

void AddShade(kit::Node spotlight, std::string name, Vec2 lower, Vec2 upper, Padding inset) {
    kit::Backdrop(spotlight, std::move(name)).Span(lower, upper, inset)->SetRaycastTarget(false);
}

} // namespace

kit::Part<TutorialHighlight> BuildTutorialHighlight(kit::Node parent) {
    const kit::Node root = kit::Box(parent, "Highlight").Fill();
    const kit::Node positioner = kit::Box(root, "Positioner").CentredAt(kit::CENTRE);

    const kit::Node circle = kit::Surface(positioner, "Circle", "atlas_ui/Spotlight", kit::DIM)
                                 .Size(SPOTLIGHT_SIZE, SPOTLIGHT_SIZE)
                                 .CentredAt(kit::CENTRE);
    AddShade(circle, "Above", kit::TOP_LEFT, kit::TOP_RIGHT, {-REACH, -REACH, -REACH, 0});
    AddShade(circle, "Below", kit::BOTTOM_LEFT, kit::BOTTOM_RIGHT, {-REACH, 0, -REACH, -REACH});
    AddShade(circle, "Left", kit::BOTTOM_LEFT, kit::TOP_LEFT, {-REACH, 0, 0, 0});
    AddShade(circle, "Right", kit::BOTTOM_RIGHT, kit::TOP_RIGHT, {0, 0, -REACH, 0});
    kit::Picture(circle, "Ring", "atlas_hud/Highlight_Ring").CentredAt(kit::CENTRE);

    return root->AddComponent<TutorialHighlight>(Corvane::AddAnimator(root, "highlight"), positioner);
}
