#pragma once

#include <string>

#include "engine/scene/component.h"

class PNServiceLocator;

/// The start-up scene's controller. Once the services are running it loads the static scene and enters the first
/// real one, which unloads the start-up scene and this with it.
class InitializationManager : public Component {
public:
    /// A development scene, when one is named, is entered in place of the first real one.
    explicit InitializationManager(Ref<PNServiceLocator> registry, std::string developmentScene = {})
        : registry(std::move(registry)), developmentScene(std::move(developmentScene)) {}

    void StartStep() override;

private:
    Routine InitializeGame();
    Routine LoadStaticScenes();
    void EnterFirstScene();

    Ref<PNServiceLocator> registry;
    std::string developmentScene;
};
