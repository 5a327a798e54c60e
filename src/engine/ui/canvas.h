#pragma once

#include <vector>

#include "engine/core/colour.h"
#include "engine/draw/drawable.h"
#include "engine/ui/rect_transform.h"

enum class CanvasMode {
    /// Covers the screen, above all cameras. Its world coordinates are screen pixels.
    Overlay,
    /// Covers the screen by following its camera, and is sorted with what else that camera draws.
    Camera,
    /// Lies in the world like a sprite, at 100 canvas pixels to the unit.
    World,
};

/// The root of a tree of rectangles, whose graphics it draws parents first and in sibling order. One that covers the
/// screen is 1920 by 1080 at 16:9, wider on a wider screen and taller on a narrower one. A canvas inside another is
/// drawn on its own, by its own sorting order.
class Canvas : public Drawable {
public:
    /// Without a camera it uses the main one.
    explicit Canvas(CanvasMode mode = CanvasMode::Overlay, int sortingOrder = 0, Ref<Camera> camera = {});

    /// The enabled canvases, front to back.
    static std::vector<Canvas*> FrontToBack();

    CanvasMode Mode() const { return mode; }
    RectTransform& GetRectTransform() const { return RectTransform::Of(Object()); }

    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToLocalPoint(Vec2 screen) const { return Object().InverseTransformPoint(ScreenToWorldPoint(screen)); }

    /// The frontmost object that stops the pointer there: one with a raycast target or a pointer handler.
    Ref<SceneObject> HitTest(Vec2 screen) const;
    /// Catches up with the screen and the camera now; the engine does so before every layout.
    void FitToScreen();

    void Draw(DrawList& list) override;
    void AttachStep() override;
    void EnableStep() override;

private:
    bool Shows(const SceneObject& object) const;
    void DrawTree(const SceneObject& object, float alpha, DrawList& list) const;
    SceneObject* HitTree(SceneObject& object, Vec2 world) const;

    CanvasMode mode;
};
