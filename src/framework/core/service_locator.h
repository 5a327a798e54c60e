#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/template.h"

namespace Corvane::inline Core {

/// Makes a component a service. Subclasses inherit it, and so are found under their base's id.
///
///     static constexpr Corvane::ServiceAttribute SERVICE{"DataManager"};
struct ServiceAttribute {
    std::string_view ServiceID;
};

/// The registry of the long-lived managers. The first one created outlives every scene, with the services as its
/// children; a later one destroys itself. Looking a service up is cheap, so there is no need to keep the answer.
class ServiceLocator : public Component {
public:
    /// Logs an error and gives none when T's id is not bound. Throws `std::bad_cast` when it is bound to another type.
    template <class T>
    static Ref<T> Get() {
        Component* service = Find(GetServiceID<T>(), typeid(T));
        return service ? &dynamic_cast<T&>(*service) : nullptr;
    }

    template <class T>
    static bool Has() {
        return Contains(GetServiceID<T>());
    }

    /// The first binding of an id stays for the whole run.
    template <class T>
    static void Bind(Ref<T> service) {
        Add(GetServiceID<T>(), service);
    }

    template <class T>
    static void BindTemplate(const Template<T>& serviceTemplate) {
        Bind(serviceTemplate.Instantiate(RegistryObject()));
    }

    /// Empty for a type that is no service.
    template <class T>
    static constexpr std::string_view GetServiceID() {
        static_assert(sizeof(T) > 0, "Include the service's header");
        if constexpr (requires { T::SERVICE.ServiceID; }) return T::SERVICE.ServiceID;
        return {};
    }

    static std::string ToString();

    void CreateStep() final { InitializeServiceLocator(); }

protected:
    /// Runs once, in the registry that survives.
    virtual void Initialize() {}

private:
    void InitializeServiceLocator();

    static Ref<SceneObject> RegistryObject();
    static void Add(std::string_view id, Ref<Component> service);
    static bool Contains(std::string_view id);
    static Component* Find(std::string_view id, const std::type_info& wanted);
};

} // namespace Corvane::inline Core
