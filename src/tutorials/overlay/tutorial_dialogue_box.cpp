/*
 * Fills, places and fades the mentor's speech bubble. SetDialogue sets the text, the place and the
 * continue button, while Open and Close change the state through Enter, which ignores a change to
 * the current state. The wanted row and column are remembered, so KeepClearOf can move the box
 * aside and later bring it back.
 */
#include "tutorials/overlay/tutorial_dialogue_box.h"

#include <algorithm>

#include "engine/animation/skeleton_graphic.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"

namespace {

constexpr auto SPEAK_TRIGGER = "Speak";

} // namespace

void TutorialDialogueBox::SetDialogue(const TutorialDialogue& dialogue) {
    parts.dialogueBoxText->SetText(dialogue.Dialogue());
    SetPostion(dialogue.HorizontalPos(), dialogue.VerticalPos());
    SetContinueButtonActive(dialogue.EnableContinueButton());

    // The animation holds the button back for a moment, so that a double tap does not skip a line unread.
    parts.animationController->Trigger(SPEAK_TRIGGER);
    Skeleton& mentor = parts.mentor->GetSkeleton();
    // Talk plays once, and Idle is queued behind it and loops until the next line.
    mentor.SetAnimation(0, "Talk", false);
    mentor.AddAnimation(0, "Idle", true);
}

// Drops any earlier move out of the way, so KeepClearOf has to be called again after a new line is
// set.
void TutorialDialogueBox::SetPostion(HorizontalPosition horizontal, VerticalPosition vertical) {
    horizontalPos = horizontal;
    verticalPos = vertical;
    KeepClearOf({});
}

Vec2 TutorialDialogueBox::PlaceAt(HorizontalPosition horizontal, VerticalPosition vertical) const {
    const RectTransform& rect = RectTransform::Of(Object());
    // Half the free space on each axis. A box 800 wide in a parent 1920 wide has 560, so a left
    // buffer of 40 gives x = -520 and leaves a gap of 40 at the edge.
    const Vec2 room = (rect.ParentRect()->Size() - rect.Size()) / 2.0f;
    Vec2 place{0};
    if (horizontal == HorizontalPosition::Left) place.x = parts.leftBuffer - room.x;
    if (horizontal == HorizontalPosition::Right) place.x = room.x - parts.rightBuffer;
    if (vertical == VerticalPosition::Top) place.y = room.y - parts.topBuffer;
    if (vertical == VerticalPosition::Bottom) place.y = parts.bottomBuffer - room.y;
    return place;
}

void TutorialDialogueBox::KeepClearOf(std::optional<Rect> area) {
    RectTransform& rect = RectTransform::Of(Object());
    const Vec2 wanted = PlaceAt(horizontalPos, verticalPos);
    rect.SetAnchoredPosition(wanted);
    if (!area || !rect.WorldRect().Overlaps(*area)) return;

    std::vector<Vec2> places;
    for (const auto row : {VerticalPosition::Top, VerticalPosition::Middle, VerticalPosition::Bottom}) {
        for (const auto column : {HorizontalPosition::Left, HorizontalPosition::Middle, HorizontalPosition::Right}) {
            places.push_back(PlaceAt(column, row));
        }
    }
    // Pairs compare by covered area first and by distance second. If all nine places overlap the
    // area, the least covered one wins.
    const auto coverAndDistance = [&](Vec2 place) {
        rect.SetAnchoredPosition(place);
        const Rect covered = rect.WorldRect().Intersection(*area);
        return std::pair(covered.IsEmpty() ? 0 : covered.Width() * covered.Height(), glm::distance(place, wanted));
    };
    // Measuring has moved the box about, so the chosen place must be set once more.
    rect.SetAnchoredPosition(std::ranges::min(places, {}, coverAndDistance));
}

void TutorialDialogueBox::SetContinueButtonActive(bool active) {
    parts.continueButton->Object().SetActive(active);
}

// The button may be switched on while the box is closed, since SetDialogue does not open it.
bool TutorialDialogueBox::OffersContinue() const {
    return IsOpen() && parts.continueButton->Object().IsActiveSelf();
}

bool TutorialDialogueBox::Enter(DialogueBoxState state, const char* trigger) {
    // Stores the new state and compares the old one in a single step.
    if (std::exchange(currentState, state) == state) return false;
    parts.animationController->Trigger(trigger);
    return true;
}

void TutorialDialogueBox::Open(Action onOpened) {
    if (Enter(DialogueBoxState::Open, ANIMATE_ON_TRIGGER)) {
        parts.animationController->AddOneShotEvent(ANIMATE_ON_COMPLETE, std::move(onOpened));
    }
}

void TutorialDialogueBox::Close(Action onClosed) {
    if (Enter(DialogueBoxState::Closed, ANIMATE_OFF_TRIGGER)) {
        parts.animationController->AddOneShotEvent(ANIMATE_OFF_COMPLETE, std::move(onClosed));
    }
}

void TutorialDialogueBox::OpenImmediate() {
    Enter(DialogueBoxState::Open, INSTANT_ON_TRIGGER);
}

void TutorialDialogueBox::CloseImmediate() {
    Enter(DialogueBoxState::Closed, INSTANT_OFF_TRIGGER);
}

// Drops callbacks still waiting for a fade, and resets the state so that the next Open triggers
// its animation again.
void TutorialDialogueBox::DisableStep() {
    currentState = DialogueBoxState::Closed;
    parts.animationController->RemoveAllEvents();
}
