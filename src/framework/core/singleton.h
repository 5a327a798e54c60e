#pragma once

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Corvane::inline Core {

/// A component of which one exists at a time; `T` is the subclass itself. A second one destroys its object, and when
/// there is none, asking for it makes one in the active scene.
template <class T>
class Singleton : public Component {
public:
    /// None only once the application is quitting.
    static Ref<T> Instance() {
        State& state = Shared();
        if (!state.instance && Quitting()) {
            Log::Warning(
                "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - "
                "returning null.",
                TypeName(typeid(T)));
            return {};
        }
        if (!state.instance) state.instance = FindOrCreate();
        InitOnce();
        return state.instance;
    }

    static bool Initialized() { return Shared().initialized && !Quitting(); }
    static bool Quitting() { return Engine::Current().IsQuitting(); }

    void CreateStep() override {
        Ref<T>& instance = Shared().instance;
        if (instance && instance != static_cast<T*>(this)) return Object().Destroy();
        instance = static_cast<T*>(this);
        InitOnce();
    }

    void DestroyStep() override {
        if (Shared().instance == static_cast<T*>(this)) Shared() = {};
    }

protected:
    /// Runs once for each instance. An override calls this one last.
    virtual void Init() { Shared().initialized = true; }

private:
    struct State {
        Ref<T> instance;
        bool initialized = false;
    };

    static State& Shared() { return Engine::Local<State>(); }

    static void InitOnce() {
        if (!Shared().initialized) static_cast<Singleton&>(*Shared().instance).Init();
    }

    static Ref<T> FindOrCreate() {
        if (auto found = Scenes::Get().FindComponent<T>()) return found;

        const std::string type = TypeName(typeid(T));
        const auto object = SceneObject::Create(type + " (Singleton)");
        Log::Info("[Singleton] An instance of {0} is needed in the scene, so '{1}' was created.", type, object->Name());
        return object->template AddComponent<T>();
    }
};

} // namespace Corvane::inline Core
