/*
 * Fills a newly created object inside one lifecycle build; if the builder throws, the object is
 * destroyed before the exception is passed on.
 */
#include "engine/scene/template.h"

#include "engine/scene/lifecycle.h"

Ref<SceneObject> BuildObject(std::string name, Ref<SceneObject> parent,
                             const std::function<void(Ref<SceneObject>)>& builder) {
    const auto root = SceneObject::Create(std::move(name), parent);
    Lifecycle::Get().Build([&] {
        try {
            builder(root);
        } catch (...) {
            root->Destroy();
            throw;
        }
    });
    return root;
}
