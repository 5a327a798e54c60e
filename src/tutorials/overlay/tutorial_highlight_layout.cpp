/*
 * Builds the highlight's objects and draws its darkness as a mesh with a hole. Mask, ring and
 * positioner are siblings under a root that fills the parent. The root also carries the
 * TutorialHighlight, which the mask looks up among its parents to ask about a tap.
 */
#include "app/ui_kit/kit.h"
#include "engine/assets/assets.h"
#include "engine/ui/raycast_filter.h"
#include "tutorials/overlay/tutorial_highlight.h"

namespace {

/// The sprite's hole fades out a little inside its edges.
constexpr float HOLE_SIZE = TutorialHighlight::DIAMETER * 1.08f;
/// Enough to cover any screen from any corner, also round a small circle.
constexpr float DARKNESS_SIZE = 20000;

/// Darkness with a round hole in its middle.
class SpotlightMask : public Graphic, public RaycastFilter {
public:
    bool StopsPointerAt(Vec2 world) const override {
        return Object().GetComponentInParent<TutorialHighlight>()->SwallowsTapAt(world);
    }

private:
    void BuildMesh(Mesh& mesh) override {
        const Rect all = GetRectTransform().LocalRect();
        const Rect hole = Rect::FromCentre(Vec2(0), Vec2(HOLE_SIZE));
        mesh.AddSprite(*spotlight, hole, GetColour());
        // Two strips across the full width, then two beside the hole that are only as high as it
        // is. They must not overlap, because the colour is translucent and would show darker
        // there. The hole is 259.2 wide, so its edges lie at 129.6 from the middle.
        mesh.AddRect({all.min, {all.max.x, hole.min.y}}, GetColour());
        mesh.AddRect({{all.min.x, hole.max.y}, all.max}, GetColour());
        mesh.AddRect({{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, GetColour());
        mesh.AddRect({{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}, GetColour());
    }

    SpritePtr spotlight = Assets::FindSprite("atlas_ui/Spotlight");
};

} // namespace

Ref<TutorialHighlight> BuildTutorialHighlight(Ref<SceneObject> parent) {
    const kit::Node root = kit::Box(parent, "Highlight").Fill();

    const kit::Node mask = kit::Box(root, "Mask");
    // The positioner scales this object, darkness and hole together. At scale 0.25 it still covers
    // 5000.
    const kit::Node maskInternal = kit::Box(mask, "Internal").Size(DARKNESS_SIZE, DARKNESS_SIZE);
    maskInternal->AddComponent<SpotlightMask>()->SetColour(kit::DIM.WithAlpha(0.42f));

    const kit::Node front = kit::Box(root, "Front");
    kit::Picture(front, "Ring", "atlas_ui/Spotlight_Ring").Size(HOLE_SIZE, HOLE_SIZE);

    const auto positioner =
        kit::Box(root, "Positioner")->AddComponent<TutorialHighlightPositioner>(mask, maskInternal, front);
    return root->AddComponent<TutorialHighlight>(Corvane::AddAnimator(root, "tutorial_highlight"), positioner);
}
