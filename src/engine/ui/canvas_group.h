#pragma once

#include "engine/core/numbers.h"
#include "engine/ui/rect_transform.h"

/// Fades or locks an object on a canvas together with all that is below it. What is faded out takes no taps.
class CanvasGroup : public UiComponent {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }
    /// When off, the controls below do not react, though they still stop the pointer.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    /// When off, the pointer passes through.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

    void AttachStep() override { GetRectTransform().group = this; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
