#pragma once

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace Corvane::inline Animation {

/// Spins its object at a steady rate.
class Rotate2D : public Component {
public:
    /// In degrees a second, anticlockwise.
    explicit Rotate2D(float rotationSpeed, bool useUnscaledTime = false)
        : rotationSpeed(rotationSpeed), useUnscaledTime(useUnscaledTime) {}

    void FrameStep() override {
        const float turn = rotationSpeed * (useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        Object().SetLocalRotation(std::fmod(Object().LocalRotation() + turn, 360.0f));
    }

private:
    float rotationSpeed;
    bool useUnscaledTime;
};

} // namespace Corvane::inline Animation
