#pragma once

#include "engine/scene/component.h"

class PNServiceLocator;

/// The start-up scene's controller. Once the services are running it loads the static scene and enters the first
/// real one, which unloads the start-up scene and this with it.
class InitializationManager : public Component {
public:
    explicit InitializationManager(Ref<PNServiceLocator> registry) : registry(std::move(registry)) {}

    void StartStep() override;

private:
    Routine InitializeGame();
    Routine LoadStaticScenes();
    void EnterFirstScene();

    Ref<PNServiceLocator> registry;
};
