#pragma once

#include "engine/scene/component.h"

/// Sets up the debug widgets under its object once the scene around it has been entered, with the map or kitchen
/// controller of that scene when it has one. It lives as long as its scene.
class DevelopmentPanel : public Component {
public:
    void StartStep() override;

private:
    Routine SetUpWhenEntered();
};
