#pragma once

#include <span>
#include <vector>

#include "engine/core/colour.h"
#include "engine/draw/drawable_set.h"

/// Every camera and drawable that is switched on; one to an engine, in `Engine::Local<Stage>()`.
class Stage {
public:
    /// Replaces the list's contents with what the scenes show now.
    void Compose(DrawList& list);
    /// Raised before anything is added to a frame: the moment to let go of textures.
    Event<> OnComposing;

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    std::span<Camera* const> Cameras() const { return cameras; }
    Camera* MainCamera() const { return mainCamera; }

    DrawableSet& Ungrouped() { return ungrouped; }
    uint64_t NextSerial() { return ++lastSerial; }

private:
    Colour Background() const;
    void ChooseMainCamera();

    std::vector<Camera*> cameras;
    Camera* mainCamera = nullptr;
    DrawableSet ungrouped;
    uint64_t lastSerial = 0;
};
