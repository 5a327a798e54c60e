#pragma once

#include "engine/ui/rect_transform.h"

/// Clips the object's descendants to its rectangle, for drawing and for the pointer.
class RectMask : public UiComponent {
public:
    void AttachStep() override { GetRectTransform().mask = this; }
};
