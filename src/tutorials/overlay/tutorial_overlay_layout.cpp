/*
 * Builds the parts of the tutorial overlay in code: the pointing hand, the mentor's dialogue box,
 * and the template that puts them under one canvas with the highlight, an input blocker and a
 * place for gifts. Each builder makes its objects first and then adds the component that drives
 * them, since that component takes them in its constructor. The manager receives the finished
 * parts in the same way.
 */
#include "app/audio/animator_event_audio.h"
#include "app/overlay_order.h"
#include "app/ui_kit/kit.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"
#include "tutorials/overlay/tutorial_highlight.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;

namespace {

/// The kitchen and the map both keep their meters there.
constexpr float TOP_BAR_HEIGHT = 100;

} // namespace

Ref<TutorialPointer> BuildTutorialPointer(Ref<SceneObject> parent) {
    const kit::Node root = kit::Box(parent, "Pointer");
    // The arm is separate from the root because ReachFor moves, turns and mirrors it, while the
    // root stays on the target.
    const kit::Node arm = kit::Box(root, "Arm");
    kit::Picture(arm, "Ripple", "atlas_effects/Ring").Size(110, 110);
    const auto hand = kit::Picture(arm, "Hand", "atlas_ui/Hand").Scaled(0.85f);
    // The fingertip lies 41% along the picture's width and 96% along its height. It has to sit on
    // the arm's origin, or turning and mirroring the arm would carry it off the spot.
    hand->GetRectTransform().SetPivot({0.41f, 0.96f});
    return root->AddComponent<TutorialPointer>(AddAnimator(root, "tutorial_pointer"), arm);
}

Ref<TutorialDialogueBox> BuildTutorialDialogueBox(Ref<SceneObject> parent) {
    const kit::Node root = kit::Box(parent, "DialogueBox").Size(960, 330);

    // The margin of 250 leaves room for the portrait, which is 240 wide.
    const auto bubble = kit::Bubble(root, "Bubble").Fill({250, 50, 30, 30});
    // Puts the tail on the left edge and turns it by a quarter, towards the mentor.
    kit::Node(bubble.Object().Find("Tail")).CentredAt(kit::LEFT, {-4, -10}).Rotated(-90);
    const auto text = kit::Value(bubble, "Text", kit::BODY.Sized(38).Left()).Fill({42, 36, 70, 34});
    const auto nameTag = kit::Surface(bubble, "NameTag", kit::TonedSprite("Badge", kit::Tone::Danger))
                             .Size(250, 58)
                             .At(kit::TOP_LEFT, {30, 32});
    kit::Label(nameTag, "Tutorial_Mentor_Name", kit::OUTLINED_SMALL).Fill({16, 4, 16, 8});
    const kit::Node corner = kit::Box(bubble, "Continue").CentredAt(kit::BOTTOM_RIGHT, {-26, 28});
    // The corner holds the place and the box inside it takes the pulse, so the animation does not
    // disturb the layout.
    const auto next = kit::RoundButton(kit::Box(corner, "Pulse").Animated(kit::PULSE), "Button - Continue",
                                       "ArrowRight", kit::Tone::Go);

    const kit::Node portrait = kit::Box(root, "Mentor").Size(240, 240).At(kit::BOTTOM_LEFT);
    kit::Medallion(portrait, "Medallion", 250);
    const auto mentor = kit::Box(portrait, "Figure")
                            .CentredAt(kit::BOTTOM, {0, 40})
                            .Scaled(0.45f)
                            ->AddComponent<SkeletonGraphic>("mentor");

    const auto box = root->AddComponent<TutorialDialogueBox>(
        TutorialDialogueBox::Parts{.animationController = AddAnimator(root, "tutorial_dialogue"),
                                   .dialogueBoxText = text,
                                   .continueButton = next,
                                   .mentor = mentor,
                                   .topBuffer = TOP_BAR_HEIGHT,
                                   .bottomBuffer = kit::MARGIN,
                                   .leftBuffer = kit::MARGIN,
                                   .rightBuffer = kit::MARGIN});
    // The button is made before the box, which takes it as a part, so the handler can only be
    // attached now.
    next->OnClick.Add(box, &TutorialDialogueBox::HandleContinueDialogue);
    return box;
}

Template<TutorialManager> TutorialManagerTemplate() {
    return {"TutorialManager", [](Ref<SceneObject> root) {
                const auto overlay = root->AddChild("FTUECanvas");
                // Switched off before anything is added to it, and nothing here switches it on
                // again.
                overlay->SetActive(false);
                overlay->AddComponent<AnimatorEventAudio>();
                // Initialisers in braces run in the order written, so the canvas is added first
                // and the children follow from highlight to pointer. Their order must match the
                // declarations in Parts. The input blocker starts hidden and has alpha 0, so it
                // does not darken the screen.
                return root->AddComponent<TutorialManager>(TutorialManager::Parts{
                    .ftueCanvas = overlay->AddComponent<Canvas>(CanvasMode::Overlay, OverlayOrder::TUTORIAL),
                    .highlightObject = BuildTutorialHighlight(overlay),
                    .inputBlocker = kit::Node(kit::Backdrop(overlay, "InputBlocker", kit::DIM.WithAlpha(0)).Hidden()),
                    .giftParent = kit::Box(overlay, "Gift").Fill(),
                    .dialogueBox = BuildTutorialDialogueBox(overlay),
                    .pointer = BuildTutorialPointer(overlay)});
            }};
}
