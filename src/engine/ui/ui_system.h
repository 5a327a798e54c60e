#pragma once

#include <vector>

#include "engine/core/ref.h"

class Canvas;
class RectTransform;

/// The run's canvases and the layouts that wait to be rebuilt, which it brings up to date before each frame is drawn.
/// Game code does not need it.
class UiSystem : public Tracked {
public:
    UiSystem();
    static UiSystem& Get();

    void AddCanvas(Canvas& canvas);
    /// Some may be gone.
    const std::vector<Ref<Canvas>>& Canvases() const { return canvases; }

    void QueueLayout(RectTransform& root);
    void Update();

private:
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<RectTransform>> dirtyLayouts;
};
