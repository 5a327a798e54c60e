/*
 * Maps between world, viewport and screen for a camera centred on its object, and enters it in the
 * stage's list while it is enabled. The point conversions all go through WorldRect, which depends
 * on the current screen shape, so results change when the screen does.
 */
#include "engine/draw/camera.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/draw/stage.h"

Camera::Camera() = default;

Camera::Camera(const Settings& settings) : settings(settings) {}

Ref<Camera> Camera::Main() {
    return Engine::Local<Stage>().MainCamera();
}

Ref<Camera> Camera::Find(std::string_view name) {
    for (Camera* camera : Engine::Local<Stage>().Cameras()) {
        // With duplicate names the first in the stage's order wins.
        if (camera->Object().Name() == name) return camera;
    }
    return {};
}

float Camera::OrthographicSize() const {
    // With a minimum aspect of 1.5 on a square screen, the height grows 1.5 times, which keeps the
    // intended width.
    return settings.orthographicSize * std::max(1.0f, settings.minimumAspect / Aspect());
}

Rect Camera::WorldRect() const {
    return Rect::FromCentre(Object().Position(), Vec2(Aspect(), 1) * (2 * OrthographicSize()));
}

Affine Camera::WorldToScreen() const {
    const float scale = Screen::Size().y / (2 * OrthographicSize());
    // Only the offset is rounded: 349.85 becomes 350, while the scale stays fractional.
    return {{scale, 0}, {0, scale}, glm::round(Screen::Size() * 0.5f - Object().Position() * scale)};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToViewportPoint(world) * Screen::Size();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return ViewportToWorldPoint(screen / Screen::Size());
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    const Rect view = WorldRect();
    return (world - view.min) / view.Size();
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    const Rect view = WorldRect();
    return view.min + viewport * view.Size();
}

void Camera::EnableStep() {
    Engine::Local<Stage>().AddCamera(*this);
}

void Camera::DisableStep() {
    Engine::Local<Stage>().RemoveCamera(*this);
}
