#include "tutorials/overlay/tutorial_highlight.h"

namespace {

constexpr auto ANIMATE_ON_TRIGGER = "FadeOn";
constexpr auto OPEN_COMPLETE_FLAG = "FadeOnComplete";
constexpr auto ANIMATE_OFF_TRIGGER = "FadeOff";
constexpr auto CLOSE_COMPLETE_FLAG = "FadeOffComplete";
constexpr auto INSTANT_ON_TRIGGER = "InstantOn";
constexpr auto INSTANT_OFF_TRIGGER = "InstantOff";
constexpr auto NEW_POSITION_TRIGGER = "NewCircle";
constexpr auto UPDATE_POSITION_EVENT_FLAG = "PositionNewCircle";

} // namespace

void TutorialHighlight::Open(Action onOpened) {
    Enter(HighlightState::Open, ANIMATE_ON_TRIGGER, OPEN_COMPLETE_FLAG, std::move(onOpened));
}

void TutorialHighlight::Close(Action onClosed) {
    Enter(HighlightState::Closed, ANIMATE_OFF_TRIGGER, CLOSE_COMPLETE_FLAG, std::move(onClosed));
}

void TutorialHighlight::OpenImmediate() {
    Enter(HighlightState::Open, INSTANT_ON_TRIGGER);
}

void TutorialHighlight::CloseImmediate() {
    Enter(HighlightState::Closed, INSTANT_OFF_TRIGGER);
}

void TutorialHighlight::MoveHighlight(Vec2 position, Vec2 scale) {
    const auto jump = [=, this] {
        SetHighlightPosition(position);
        SetHighlightScale(scale);
    };
    highlightAnimation->AddOneShotEvent(UPDATE_POSITION_EVENT_FLAG, {this, jump});
    highlightAnimation->Trigger(NEW_POSITION_TRIGGER);
}

void TutorialHighlight::Enter(HighlightState state, const char* trigger, const char* completeEvent, Action onComplete) {
    if (std::exchange(currentState, state) == state) return;
    if (onComplete) highlightAnimation->AddOneShotEvent(completeEvent, std::move(onComplete));
    highlightAnimation->Trigger(trigger);
}
