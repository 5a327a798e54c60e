/*
 * Keeps the registry component and a map from id to service together in one engine-local record.
 * The first locator to be created claims the instance slot, and its object is the parent given to
 * services made from templates. Add fills the map and Find reads it; no function here removes an
 * entry.
 */
#include "framework/core/service_locator.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ordered.h"

namespace Corvane::inline Core {

namespace {

struct Registry {
    Ref<ServiceLocator> instance;
    OrderedMap<std::string, Ref<Component>> serviceMap;
};

Registry& TheRegistry() {
    return Engine::Local<Registry>();
}

} // namespace

void ServiceLocator::InitializeServiceLocator() {
    Ref<ServiceLocator>& instance = TheRegistry().instance;
    // A duplicate leaves before Initialize, so it binds nothing a second time.
    if (instance && instance != this) return Object().Destroy();

    // Set before Initialize, so that templates bound there already get this object as their
    // parent.
    instance = this;
    Object().SurviveSceneLoads();
    Initialize();
}

Ref<SceneObject> ServiceLocator::RegistryObject() {
    const Ref<ServiceLocator>& instance = TheRegistry().instance;
    // With no registry yet, BindTemplate instantiates without a parent.
    return instance ? &instance->Object() : nullptr;
}

void ServiceLocator::Add(std::string_view id, Ref<Component> service) {
    if (!service) return Log::Error("Cannot bind an empty service object.");

    // Through a reference, typeid gives the actual class, so the messages name the subclass and
    // not Component.
    const Component& component = *service;
    const std::string type = TypeName(typeid(component));
    if (id.empty()) {
        Log::Error("{0} is not a valid Service object. Did you add the ServiceAttribute to it?", type);
    } else if (!TheRegistry().serviceMap.emplace(id, service).second) {
        // A failed emplace leaves the earlier entry as it was, so the new service stays unbound.
        Log::Error("ServiceLocator already contains {0}", type);
    }
}

bool ServiceLocator::Contains(std::string_view id) {
    return TheRegistry().serviceMap.contains(id);
}

Component* ServiceLocator::Find(std::string_view id, const std::type_info& wanted) {
    const auto& services = TheRegistry().serviceMap;
    if (const auto found = services.find(id); found != services.end()) return found->second.Get();

    Log::Error("ServiceLocator does not contain a service with the type of: {0}", TypeName(wanted));
    return nullptr;
}

std::string ServiceLocator::ToString() {
    const auto& services = TheRegistry().serviceMap;
    std::string listing = Format("ServiceLocator: {0} Services\n", services.size());
    for (const auto& [id, service] : services) {
        listing += Format("{0} - {1}\n", id, service ? service->Describe() : "null");
    }
    return listing;
}

} // namespace Corvane::inline Core
