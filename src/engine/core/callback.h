#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"

/// A function tied to an owner. Calling it does nothing when it is empty or the owner is gone.
///
///     popup->ClosePopup({this, &Shop::HandleClosed});
///     popup->ClosePopup({this, [this, id] { Buy(id); }});
///
/// The owner is a pointer or a Ref to a Tracked object. The function takes all of the arguments or none.
/// Two callbacks are equal when they name the same method of the same owner, or one is a copy of the other.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        if (!owner) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function == sizeof(MethodId));
            MethodId id;
            std::memcpy(id.data(), &function, sizeof function);
            Bind(owner->GetLifetime(), id, Adapt(std::bind_front(function, owner)));
        } else {
            Bind(owner->GetLifetime(), {}, Adapt(std::move(function)));
        }
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(owner.Get(), std::move(function)) {}

    /// For a function that refers to nothing that could go away before it is called.
    template <class Function>
    static Callback Unowned(Function function) {
        static const HandlerScope forever;
        return Callback(&forever, std::move(function));
    }

    void operator()(Args... args) const {
        // The function may overwrite or destroy this callback while it runs.
        if (const auto held = target; held && held->owner.IsAlive()) held->function(args...);
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return target && target->owner.IsAlive(); }

    bool IsOwnedBy(const Lifetime& owner) const { return target && target->owner == owner; }

    bool operator==(const Callback& other) const {
        if (target == other.target) return true;
        return target && other.IsOwnedBy(target->owner) && target->method != MethodId() &&
               target->method == other.target->method;
    }

private:
    using MethodId = std::array<size_t, 2>;

    struct Target {
        Lifetime owner;
        MethodId method;
        std::function<void(Args...)> function;
    };

    template <class Function>
    static std::function<void(Args...)> Adapt(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    void Bind(Lifetime owner, MethodId method, std::function<void(Args...)> function) {
        target = std::make_shared<const Target>(Target{std::move(owner), method, std::move(function)});
    }

    std::shared_ptr<const Target> target;
};

using Action = Callback<>;
extern template class Callback<>;
