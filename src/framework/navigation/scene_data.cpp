/*
 * Builds a navigation entry, and the error for data that is missing or of another type than was
 * asked for. GetSceneData calls ThrowNotA only after its cast has failed.
 */
#include "framework/navigation/scene_data.h"

#include "engine/core/format.h"

namespace Corvane::inline SceneManagement {

SceneData::SceneData(std::string sceneID, Ref<SceneController> sceneRoot, std::shared_ptr<ISceneData> sceneRootData)
    : sceneID(std::move(sceneID)), sceneRoot(std::move(sceneRoot)), sceneRootData(std::move(sceneRootData)) {}

void SceneData::ThrowNotA(const std::type_info& wanted) const {
    if (!sceneRootData) throw std::logic_error("The scene controller data object is null on SceneData for " + sceneID);

    // Applied to this reference, typeid gives the object's actual class; applied to the pointer,
    // it would give the pointer's type.
    const ISceneData& actual = *sceneRootData;
    throw std::logic_error(
        Format("Cannot cast ISceneController data object of type {0} to type {1} on SceneData for {2}.",
               TypeName(typeid(actual)), TypeName(wanted), sceneID));
}

} // namespace Corvane::inline SceneManagement
