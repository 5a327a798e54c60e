#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/ref.h"

namespace Corvane::inline SceneManagement {

class SceneController;

/// What a scene is entered with. It outlives the scene's objects, and can own callbacks for the scene above.
class ISceneData : public Tracked {
public:
    virtual ~ISceneData() = default;
};

/// One entry of the navigation stack. A covered scene is unloaded, and later built again from the same entry.
class SceneData {
public:
    SceneData(std::string sceneID, Ref<SceneController> sceneRoot, std::shared_ptr<ISceneData> sceneRootData);

    const std::string& SceneID() const { return sceneID; }
    /// None while the scene is unloaded.
    const Ref<SceneController>& SceneRoot() const { return sceneRoot; }
    void AssignSceneRoot(Ref<SceneController> controller) { sceneRoot = std::move(controller); }

    bool HasSceneData() const { return sceneRootData != nullptr; }
    void SetSceneData(std::shared_ptr<ISceneData> data) { sceneRootData = std::move(data); }

    /// Throws `std::logic_error` when there is no data or it is not a T.
    template <class T>
    std::shared_ptr<T> GetSceneData() const {
        auto data = std::dynamic_pointer_cast<T>(sceneRootData);
        if (!data) ThrowNotA(typeid(T));
        return data;
    }

    /// Keeps the scene loaded, switched off, while it is covered.
    bool cacheScene = false;

private:
    [[noreturn]] void ThrowNotA(const std::type_info& wanted) const;

    std::string sceneID;
    Ref<SceneController> sceneRoot;
    std::shared_ptr<ISceneData> sceneRootData;
};

} // namespace Corvane::inline SceneManagement
