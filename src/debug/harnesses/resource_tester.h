#pragma once

#include <optional>
#include <string>

#include "app/streaming/object_resource.h"

/// Loads a streamed prefab under a frame of the test scene and drops the handle again, printing the streaming
/// caches after each, to watch a bundle come and go.
class ResourceTester : public Component {
public:
    ResourceTester(std::string assetBundleID, std::string resourceAddress, Ref<SceneObject> testRenderer)
        : assetBundleID(std::move(assetBundleID)),
          resourceAddress(std::move(resourceAddress)),
          testRenderer(std::move(testRenderer)) {}

    void LoadTestRender();
    /// The copy stays in the scene, and holds its bundle while it does.
    void UnloadTestRender();

private:
    std::string assetBundleID;
    std::string resourceAddress;
    Ref<SceneObject> testRenderer;
    std::optional<ObjectResource<SceneObject>> mapObjectResource;
};
