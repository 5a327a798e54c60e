#pragma once

#include <optional>

#include "framework/animation/animator_driver.h"
#include "tutorials/records/tutorial_dialogue.h"

class Button;
class SkeletonGraphic;
class Text;

/// The mentor and his speech bubble, in one of nine places on the screen.
class TutorialDialogueBox : public Component {
public:
    using HorizontalPosition = TutorialDialogue::HorizontalPosition;
    using VerticalPosition = TutorialDialogue::VerticalPosition;
    enum class DialogueBoxState { Closed, Open };

    static constexpr auto ANIMATE_ON_TRIGGER = "FadeOn";
    static constexpr auto ANIMATE_ON_COMPLETE = "FadeOnComplete";
    static constexpr auto ANIMATE_OFF_TRIGGER = "FadeOff";
    static constexpr auto ANIMATE_OFF_COMPLETE = "FadeOffComplete";
    static constexpr auto INSTANT_ON_TRIGGER = "InstantOn";
    static constexpr auto INSTANT_OFF_TRIGGER = "InstantOff";

    struct Parts {
        Ref<Corvane::AnimatorDriver> animationController;
        Ref<Text> dialogueBoxText;
        Ref<Button> continueButton;
        Ref<SkeletonGraphic> mentor;
        /// The gaps to the parent's edges.
        float topBuffer, bottomBuffer, leftBuffer, rightBuffer;
    };

    explicit TutorialDialogueBox(Parts parts) : parts(std::move(parts)) {}

    /// Does not open the box.
    void SetDialogue(const TutorialDialogue& dialogue);
    void SetPostion(HorizontalPosition horizontal, VerticalPosition vertical);
    /// Takes its place again or, if it would cover that part of the world there, the nearest place that does not.
    void KeepClearOf(std::optional<Rect> area);
    void SetContinueButtonActive(bool active);
    const Ref<Button>& ContinueButton() const { return parts.continueButton; }

    /// The state changes at once and the callback follows the fade. It never comes if the state was that already.
    void Open(Action onOpened = {});
    void Close(Action onClosed = {});
    void OpenImmediate();
    void CloseImmediate();
    DialogueBoxState CurrentState() const { return currentState; }
    bool IsOpen() const { return currentState == DialogueBoxState::Open; }
    bool OffersContinue() const;

    void HandleContinueDialogue() { OnContinueButtonPressed(); }
    Event<> OnContinueButtonPressed;

    void DisableStep() override;

private:
    bool Enter(DialogueBoxState state, const char* trigger);
    Vec2 PlaceAt(HorizontalPosition horizontal, VerticalPosition vertical) const;

    Parts parts;
    DialogueBoxState currentState = DialogueBoxState::Closed;
    HorizontalPosition horizontalPos = HorizontalPosition::Middle;
    VerticalPosition verticalPos = VerticalPosition::Middle;
};

/// The parent is on a canvas. The box starts closed.
Ref<TutorialDialogueBox> BuildTutorialDialogueBox(Ref<SceneObject> parent);
