#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/tracked.h"

/// The namespace-qualified name of a type, for log lines.
std::string TypeName(const std::type_info& type);

/// Thrown when a Ref is followed although it is empty or its target is gone.
class DeadReference : public std::logic_error {
public:
    explicit DeadReference(const std::type_info& pointerType);
};

/// A weak handle to a Tracked object. It tests false once the target is destroyed, and throws when followed then.
/// T may be forward-declared wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), lifetime(target ? target->GetLifetime() : Lifetime()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), lifetime(other.GetLifetime()) {}

    /// The target, or null when there is none any more.
    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    T* operator->() const {
        if (!lifetime.IsAlive()) throw DeadReference(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return lifetime.IsAlive(); }

    /// The same target as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& GetLifetime() const { return lifetime; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifetime lifetime;
};
