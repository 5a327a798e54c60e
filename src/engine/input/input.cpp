/*
 * Queues input as closures and runs them in the input phase, so hit tests and handlers see the
 * scene as it is at delivery. Each pointer that is down has a Press, which remembers the targets
 * found at the start and turns from a possible tap into a drag once it wanders too far. Calls that
 * report input only add to the queue, while SetFocus takes effect at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/draw/camera.h"
#include "engine/input/hit_test.h"

namespace {

/// How far, in art pixels, a press may wander and still be a tap.
constexpr float DRAG_THRESHOLD = 18;

// Calls one callback on each enabled handler of the object, and does nothing for a null object.
// The object and its component count are looked at again on every turn, because a callback may
// change both.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*callback)(Parameter), const Argument& argument) {
    // By index: a handler may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || !component.IsActiveAndEnabled()) continue;
        Engine::Guard([&] { (handler->*callback)(argument); }, [&] { return component.Describe(); });
    }
}

} // namespace

Input::Input() {
    Engine::On(Phase::Input).Add(this, &Input::Deliver);
    Engine::Current().OnPause.Add(this, &Input::HandlePause);
}

Input& Input::Get() {
    return Engine::Local<Input>();
}

void Input::PointerDown(Vec2 windowPoint, int64_t pointer) {
    waiting.emplace_back([=, this] { BeginPress(pointer, HitTest::FlipY(windowPoint)); });
}

void Input::PointerMove(Vec2 windowPoint, int64_t pointer) {
    waiting.emplace_back([=, this] { MovePress(pointer, HitTest::FlipY(windowPoint)); });
}

void Input::PointerUp(Vec2 windowPoint, int64_t pointer) {
    // The move brings the press to the point of release first, so a release far away can still
    // begin a drag instead of a click.
    PointerMove(windowPoint, pointer);
    waiting.emplace_back([=, this] { EndPress(pointer, true); });
}

void Input::Wheel(Vec2 windowPoint, float notches) {
    waiting.emplace_back([=] {
        SceneObject* hit = HitTest::At(HitTest::FlipY(windowPoint)).object.Get();
        Send(FindHandlerObject<DragHandler>(hit), &DragHandler::HandleWheel, notches);
    });
}

void Input::KeyDown(Key key) {
    waiting.emplace_back([=, this] {
        // The focus is looked up at delivery, so a key queued behind a press goes to whatever that
        // press gave the focus to.
        if (KeyHandler* handler = FocusedHandler()) handler->HandleKey(key);
    });
}

void Input::TypeText(std::string text) {
    waiting.emplace_back([this, text = std::move(text)] {
        if (KeyHandler* handler = FocusedHandler()) handler->HandleText(text);
    });
}

void Input::SetFocus(Ref<Component> component) {
    if (focus == component) return;
    // Fetched before the focus changes, and told afterwards, so that HandleFocusLost already sees
    // the new focus.
    KeyHandler* former = FocusedHandler();
    focus = component;
    if (former) former->HandleFocusLost();
}

void Input::Deliver() {
    // The queue is emptied before the loop, so input that a handler adds waits for the next
    // delivery and does not disturb the iteration.
    for (const auto& event : std::exchange(waiting, {})) Engine::Guard(event, [] { return "input"; });
}

void Input::BeginPress(int64_t pointer, Vec2 position) {
    // A pointer that is still down, its release never seen, is ended without a click before it
    // starts again.
    EndPress(pointer, false);
    const HitTest::Hit hit = HitTest::At(position);
    const Press press{.tapTarget = FindHandlerObject<TapHandler>(hit.object.Get()),
                      .dragTarget = FindHandlerObject<DragHandler>(hit.object.Get()),
                      .camera = hit.camera,
                      .start = position,
                      .position = position};
    presses[pointer] = press;
    // A press elsewhere takes the focus away. This comes before the handlers are told, so that one
    // of them can claim it anew.
    if (focus && press.tapTarget != &focus->Object()) SetFocus(nullptr);
    Send(press.tapTarget, &TapHandler::HandlePointerDown, press.ToEvent());
    Send(press.dragTarget, &DragHandler::HandlePotentialDrag, press.ToEvent());
}

void Input::MovePress(int64_t pointer, Vec2 position) {
    const auto found = presses.find(pointer);
    if (found == presses.end() || found->second.position == position) return;
    Press& press = found->second;
    press.position = position;

    // At an art scale of 2 the limit is 36 screen pixels, and exactly 36 is still a tap.
    const bool wandered = glm::distance(position, press.start) > DRAG_THRESHOLD * Screen::ArtScale();
    // One target follows one pointer at a time. The check also counts this press itself, so a drag
    // begins only once.
    if (wandered && press.dragTarget && !IsDragged(press.dragTarget)) {
        press.dragging = true;
        // Clearing the tap target here is what prevents a click when the drag ends.
        Send(std::exchange(press.tapTarget, nullptr), &TapHandler::HandlePointerUp, press.ToEvent());
        // It begins where the pointer went down, so that what was grabbed stays under it.
        Press grab = press;
        grab.position = press.start;
        Send(press.dragTarget, &DragHandler::HandleBeginDrag, grab.ToEvent());
    }
    // The move that begins a drag comes through here too, so HandleBeginDrag at the start point is
    // followed at once by HandleDrag at the current one.
    if (press.dragging) return Send(press.dragTarget, &DragHandler::HandleDrag, press.ToEvent());

    // Coming back inside sets the flag again without an event, so leaving a second time sends
    // another exit.
    const bool wasInside = std::exchange(press.inside, press.IsOverTapTarget());
    if (wasInside && !press.inside) Send(press.tapTarget, &TapHandler::HandlePointerExit, press.ToEvent());
}

void Input::EndPress(int64_t pointer, bool mayClick) {
    // Taken out of the map before any handler runs; the extracted node keeps the press alive until
    // the end of the method.
    const auto ended = presses.extract(pointer);
    if (!ended) return;
    const Press& press = ended.mapped();
    // Decided before HandlePointerUp, whose handlers may move or hide the object.
    const bool clicks = mayClick && press.IsOverTapTarget();
    Send(press.tapTarget, &TapHandler::HandlePointerUp, press.ToEvent());
    if (clicks) Send(press.tapTarget, &TapHandler::HandlePointerClick, press.ToEvent());
    if (press.dragging) Send(press.dragTarget, &DragHandler::HandleEndDrag, press.ToEvent());
}

void Input::HandlePause(bool paused) {
    if (!paused) return;
    // The release may happen in another window, and never be reported.
    waiting.emplace_back([this] {
        while (!presses.empty()) EndPress(presses.begin()->first, false);
    });
}

bool Input::IsDragged(const Ref<SceneObject>& object) const {
    return std::ranges::any_of(presses,
                               [&](auto& held) { return held.second.dragging && held.second.dragTarget == object; });
}

PointerEvent Input::Press::ToEvent() const {
    // On an overlay there is no camera, and the world position equals the screen position.
    return {position, camera ? camera->ScreenToWorldPoint(position) : position};
}

bool Input::Press::IsOverTapTarget() const {
    return tapTarget && tapTarget == FindHandlerObject<TapHandler>(HitTest::At(position).object.Get());
}
