#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"

class Camera;

/// Takes the window's or a script's input and delivers it, in order, at the start of the next frame, whatever the time
/// scale. Points are window pixels from the top left; `pointer` tells fingers apart.
class Input : public Tracked {
public:
    Input();
    static Input& Get();

    void PointerDown(Vec2 windowPoint, int64_t pointer = 0);
    void PointerMove(Vec2 windowPoint, int64_t pointer = 0);
    void PointerUp(Vec2 windowPoint, int64_t pointer = 0);
    void Wheel(Vec2 windowPoint, float notches);
    void KeyDown(Key key);
    void TypeText(std::string text);

    /// Gives the keyboard to a component that is a `KeyHandler`, or to nobody.
    void SetFocus(Ref<Component> component);
    bool HasFocus() const { return bool(focus); }

private:
    struct Press {
        Ref<SceneObject> tapTarget;
        Ref<SceneObject> dragTarget;
        Ref<Camera> camera;
        Vec2 start{0};
        Vec2 position{0};
        bool inside = true;
        bool dragging = false;

        PointerEvent ToEvent() const;
        bool IsOverTapTarget() const;
    };

    void Deliver();
    void BeginPress(int64_t pointer, Vec2 position);
    void MovePress(int64_t pointer, Vec2 position);
    void EndPress(int64_t pointer, bool mayClick);
    void HandlePause(bool paused);
    bool IsDragged(const Ref<SceneObject>& object) const;
    KeyHandler* FocusedHandler() const { return dynamic_cast<KeyHandler*>(focus.Get()); }

    std::vector<std::function<void()>> waiting;
    std::map<int64_t, Press> presses;
    Ref<Component> focus;
};
