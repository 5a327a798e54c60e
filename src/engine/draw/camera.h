#pragma once

#include <optional>
#include <string_view>

#include "engine/core/colour.h"
#include "engine/draw/screen.h"
#include "engine/scene/component.h"

/// An upright orthographic view of the world, centred on its object and filling the screen. Cameras draw in order of
/// depth, each one the drawables that name it; the main camera also draws those that name none. A camera is known
/// by its object's name.
class Camera : public Component {
public:
    struct Settings {
        /// Half the height of the view, in world units.
        float orthographicSize = Screen::REFERENCE_HEIGHT / 200;
        /// On a narrower screen the view grows taller instead of losing its sides. 0 keeps the height fixed.
        float minimumAspect = Screen::REFERENCE_WIDTH / Screen::REFERENCE_HEIGHT;
        /// Higher draws later, on top.
        int depth = 0;
        bool isMain = false;
        /// What shows where nothing is drawn. The deepest camera that has one decides.
        std::optional<Colour> background = {};
    };

    Camera();
    explicit Camera(const Settings& settings);

    /// The main camera that was switched on last, if any is on.
    static Ref<Camera> Main();
    /// Looks among the cameras that are on.
    static Ref<Camera> Find(std::string_view name);

    /// Half the height that is really shown on this screen.
    float OrthographicSize() const;
    void SetOrthographicSize(float size) { settings.orthographicSize = size; }
    float Aspect() const { return Screen::Aspect(); }
    int Depth() const { return settings.depth; }
    bool IsMain() const { return settings.isMain; }
    const std::optional<Colour>& Background() const { return settings.background; }
    void SetBackground(Colour colour) { settings.background = colour; }

    /// The part of the world in view.
    Rect WorldRect() const;
    /// The view as it is drawn. Unlike the conversions below it moves by whole pixels, so that what scrolls keeps its
    /// sharpness and stays still against its neighbours.
    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    /// The viewport runs from (0, 0), bottom left, to (1, 1).
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;

    void EnableStep() override;
    void DisableStep() override;

private:
    Settings settings;
};
