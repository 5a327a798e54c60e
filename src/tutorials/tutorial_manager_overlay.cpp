/*
 * Drives the overlay that tutorials share. EnableTutorial() and DisableTutorial() bracket a run,
 * and between them scripts place the highlight, pointer and dialogue. While the canvas is active,
 * LateStep() keeps the circle on its subject, arranges the pointer and dialogue box around it, and
 * counts how long the player has had nothing to tap. At LONGEST_BLOCK_SECONDS it raises
 * OnPlayerStuck, on which a running triggered tutorial completes itself.
 */
#include "app/pn_utils.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/input/hit_test.h"
#include "engine/ui/canvas.h"
#include "kitchen/power_ups/power_up_layouts.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"
#include "tutorials/overlay/tutorial_highlight.h"
#include "tutorials/overlay/tutorial_target.h"
#include "tutorials/tutorial_manager.h"

namespace {

// Compared with a squared distance, so it stands for about 0.00001 units. A step of 0.001 squares
// to 0.000001 and still counts as a move.
constexpr float SAME_PLACE_SQUARED = 9.9999994e-11f;

// Reached through Engine::Local and not kept in the manager, so the static InTutorial() needs no
// instance.
struct TutorialState {
    bool inTutorial = false;
};

Vec2 AimPointOf(const SceneObject& object) {
    if (const auto target = object.GetComponent<TutorialTarget>()) return target->TutorialPosition();
    // A rectangle's position is its pivot, which is often a corner.
    const RectTransform* rect = object.FindRectTransform();
    return rect ? rect->WorldRect().Centre() : object.Position();
}

} // namespace

bool TutorialManager::InTutorial() {
    return Engine::Local<TutorialState>().inTutorial;
}

void TutorialManager::SetInTutorial(bool running) {
    Engine::Local<TutorialState>().inTutorial = running;
}

void TutorialManager::EnableTutorial() {
    parts.ftueCanvas->Object().SetActive(true);
    SetPointerState(TutorialPointer::PointerState::Off);
    SetInTutorial(true);
    blockedSeconds = 0;
}

void TutorialManager::DisableTutorial() {
    parts.ftueCanvas->Object().SetActive(false);
    SetInputBlocked(false);
    SetInTutorial(false);
    // The exchange also empties the member, so the next tutorial gets a new panel and not the
    // destroyed one.
    if (const auto panel = std::exchange(tutorialPowerupPanel, nullptr)) panel->Object().Destroy();
}

Vec2 TutorialManager::GetCanvasPosition(const SceneObject& object, Ref<Camera> camera) const {
    const Vec2 point = AimPointOf(object);
    const auto canvas = object.GetComponentInParent<Canvas>();
    // An object under a canvas is converted by way of the screen, the space its canvas and the
    // overlay have in common. Others go through the main camera; if there is none, the point is
    // returned unconverted.
    if (!camera && canvas) return parts.ftueCanvas->ScreenToWorldPoint(canvas->WorldToScreenPoint(point));
    if (!camera) camera = Camera::Main();
    return camera ? GetCanvasPosition(point, *camera) : point;
}

Vec2 TutorialManager::GetCanvasPosition(Vec2 worldPoint, const Camera& camera) const {
    return PNUtils::WorldPostionToUIPosition(camera, worldPoint, *parts.ftueCanvas);
}

void TutorialManager::EnableTutorialHighlight(SceneObject& object, Vec2 scale, Ref<Camera> camera) {
    EnableTutorialHighlight(GetCanvasPosition(object, camera), scale);
    // Must follow the call above, which clears the subject. The other way round, the circle would
    // not follow the object.
    parts.highlightObject->SetSubject(object);
    subjectCamera = std::move(camera);
}

void TutorialManager::EnableTutorialHighlight(Vec2 canvasPosition, Vec2 scale) {
    TutorialHighlight& highlight = *parts.highlightObject;
    const Vec2 way = canvasPosition - highlight.HighlightPosition();
    // A closed circle opens right at its place, while an open one is moved there.
    if (!highlight.IsOpen()) {
        highlight.Open();
        highlight.SetHighlightPosition(canvasPosition);
        highlight.SetHighlightScale(scale);
    } else if (glm::dot(way, way) >= SAME_PLACE_SQUARED) {
        highlight.MoveHighlight(canvasPosition, scale);
    }
    // A bare point has no subject. Left in place, the old one would make ArrangeOverlay() pull the
    // circle back to it.
    highlight.SetSubject(nullptr);
    parts.pointer->Object().SetPosition(canvasPosition);
    blockedSeconds = 0;
}

void TutorialManager::DisableTutorialHighlight() {
    parts.highlightObject->Close();
}

void TutorialManager::ShowDialogue(const TutorialDialogue& dialogue) {
    parts.dialogueBox->SetDialogue(dialogue);
    parts.dialogueBox->Open();
    blockedSeconds = 0;
}

void TutorialManager::CloseDialogue() {
    parts.dialogueBox->Close();
}

Ref<PowerupPanel> TutorialManager::TutorialPowerupPanel() {
    if (!tutorialPowerupPanel) tutorialPowerupPanel = BuildPowerupPanel(parts.giftParent);
    return tutorialPowerupPanel;
}

void TutorialManager::LateStep() {
    if (!parts.ftueCanvas->Object().IsActiveSelf()) return;
    ArrangeOverlay();
    WatchForDeadEnd();
}

void TutorialManager::ArrangeOverlay() {
    TutorialHighlight& highlight = *parts.highlightObject;
    // Comes first, because the pointer and the dialogue box are arranged around the circle's
    // position in this step.
    if (const auto& subject = highlight.Subject()) {
        highlight.SetHighlightPosition(GetCanvasPosition(*subject, subjectCamera));
        parts.pointer->Object().SetPosition(highlight.HighlightPosition());
    }

    std::optional<Rect> inUse;
    if (highlight.IsOpen()) {
        inUse = highlight.CircleBounds();
        parts.pointer->ReachFor(*inUse, parts.ftueCanvas->GetRectTransform().WorldRect());
        // The pointer's bounds are read after ReachFor() has placed it, and count only while it
        // shows. With the circle closed, inUse stays empty.
        if (parts.pointer->Object().IsActiveSelf()) inUse = inUse->Union(parts.pointer->Bounds());
    }
    if (parts.dialogueBox->IsOpen()) parts.dialogueBox->KeepClearOf(inUse);
}

bool TutorialManager::LeavesSomethingToTap() const {
    // Asked before the blocker, so an offered continue button counts even while input is blocked.
    if (parts.dialogueBox->OffersContinue()) return true;
    if (parts.inputBlocker->IsActiveSelf()) return false;
    const auto& subject = parts.highlightObject->Subject();
    // Without an open circle the player counts as free. With one, its subject must have a point to
    // tap, so a circle on a bare position counts as nothing to tap.
    return !parts.highlightObject->IsOpen() || (subject && HitTest::FindTapPoint(*subject));
}

void TutorialManager::WatchForDeadEnd() {
    // One step with something to tap starts the count again: after 10 blocked seconds it falls to
    // 0, not back by a little.
    blockedSeconds = LeavesSomethingToTap() ? 0 : blockedSeconds + Time::UnscaledDeltaTime();
    if (blockedSeconds < LONGEST_BLOCK_SECONDS) return;
    // Cleared before the event, so if the block goes on, the next report comes only after another
    // full 12 seconds.
    blockedSeconds = 0;
    Log::Error("A tutorial waits for something that does not come, and goes on without it.");
    OnPlayerStuck();
}
