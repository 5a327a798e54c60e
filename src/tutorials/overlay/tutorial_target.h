#pragma once

#include "engine/scene/component.h"

/// Makes the overlay aim at another point of its object than the middle.
class TutorialTarget : public Component {
public:
    explicit TutorialTarget(Ref<SceneObject> overrideTutorialTarget = {})
        : overrideTutorialTarget(std::move(overrideTutorialTarget)) {}

    Vec2 TutorialPosition() const {
        return overrideTutorialTarget ? overrideTutorialTarget->Position() : Object().Position();
    }

private:
    Ref<SceneObject> overrideTutorialTarget;
};
