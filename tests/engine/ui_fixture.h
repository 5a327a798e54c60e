#pragma once

#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"

/// An overlay canvas on a 1920x1080 screen, so that canvas pixels are window pixels.
class UiFixture : public EngineFixture {
public:
    UiFixture() {
        Screen::Resize(1920, 1080);
        root = SceneObject::Create("Canvas");
        root->AddComponent<Canvas>();
    }

    static Ref<SceneObject> AddRect(Ref<SceneObject> parent, Vec2 size, Vec2 at = Vec2(0)) {
        const auto object = parent->AddChild("Rect");
        RectTransform::Of(*object).SetSizeDelta(size);
        RectTransform::Of(*object).SetAnchoredPosition(at);
        return object;
    }

    /// From the middle of the screen, with y up.
    static Vec2 WindowPoint(Vec2 at) { return {960 + at.x, 540 - at.y}; }

    void Tap(Vec2 at) { Swipe({at}); }

    /// Presses at the first point and releases at the last, taking a frame for each.
    void Swipe(const std::vector<Vec2>& path) {
        Input::Get().PointerDown(WindowPoint(path.front()));
        for (const Vec2& point : path) {
            Input::Get().PointerMove(WindowPoint(point));
            RunFrames();
        }
        Input::Get().PointerUp(WindowPoint(path.back()));
        RunFrames();
    }

    Ref<SceneObject> root;
};
