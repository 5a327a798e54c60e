#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/rect_transform.h"

/// What all tappable controls share. Its whole rectangle takes taps. It has no looks of its own: whatever draws it
/// listens to `OnLookChanged`.
class Selectable : public UiComponent, public TapHandler {
public:
    /// The control's own switch, which also decides whether it looks disabled.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on);
    /// Whether it is enabled and interactable, and no canvas group above locks it.
    bool CanBeTapped() const override;
    bool IsPressed() const { return pressed; }

    void HandlePointerDown(const PointerEvent& event) override;
    void HandlePointerUp(const PointerEvent& event) override;
    void HandlePointerExit(const PointerEvent& event) override;
    void HandlePointerClick(const PointerEvent& event) override;
    void DisableStep() override;

    /// It was pressed, released, locked or unlocked; or, for a toggle, switched by any means.
    Event<> OnLookChanged;
    /// Raised for every tap before the control acts on it, and also while it is locked.
    Event<> OnTapped;

protected:
    /// What a tap does when the control is not locked.
    virtual void Activate() = 0;
    void SetPressed(bool down);

private:
    bool interactable = true;
    bool pressed = false;
};
