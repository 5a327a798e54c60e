#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"

/// What all callbacks have in common, whatever their arguments. Compiled once, which keeps each new kind cheap.
class AnyCallback {
public:
    AnyCallback() = default;
    AnyCallback(const AnyCallback&) noexcept;
    AnyCallback(AnyCallback&&) noexcept;
    AnyCallback& operator=(const AnyCallback&) noexcept;
    AnyCallback& operator=(AnyCallback&&) noexcept;
    ~AnyCallback();

    /// Whether calling it would do anything.
    explicit operator bool() const { return target && target->owner.IsAlive(); }
    bool IsOwnedBy(const Lifetime& owner) const { return target && target->owner == owner; }
    /// Equal when they name the same method of the same owner, or one is a copy of the other.
    bool operator==(const AnyCallback& other) const;

protected:
    using MethodId = std::array<size_t, 2>;

    struct Target {
        virtual ~Target();

        Lifetime owner;
        MethodId method{};
    };

    /// Takes the target over.
    void Bind(Target* newTarget, const Tracked& owner, MethodId method);
    static const Tracked& Forever();

private:
    template <class...>
    friend class Callback;

    std::shared_ptr<Target> target;
};

/// A function tied to an owner. Calling it does nothing when it is empty or the owner is gone.
///
///     popup->ClosePopup({this, &Shop::HandleClosed});
///     popup->ClosePopup({this, [this, id] { Buy(id); }});
///
/// The owner is a pointer or a Ref to a Tracked object. The function takes all of the arguments or none.
template <class... Args>
class Callback : public AnyCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        if (!owner) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Bind(new BoundMethod<Owner, Function>(owner, function), *owner, std::bit_cast<MethodId>(function));
        } else {
            Bind(new BoundFunction<Function>(std::move(function)), *owner, {});
        }
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(owner.Get(), std::move(function)) {}

    /// For a function that refers to nothing that could go away before it is called.
    template <class Function>
    static Callback Unowned(Function function) {
        return Callback(&Forever(), std::move(function));
    }

    void operator()(Args... args) const {
        // A copy, as the function may overwrite or destroy this callback while it runs.
        Invoke(AnyCallback(*this), args...);
    }

private:
    template <class...>
    friend class Event;

    struct Callable : Target {
        virtual void Call(Args... args) = 0;
    };

    template <class Function>
    struct BoundFunction final : Callable {
        explicit BoundFunction(Function&& function) : function(std::move(function)) {}

        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                function(args...);
            } else {
                function();
            }
        }

        Function function;
    };

    template <class Owner, class Method>
    struct BoundMethod final : Callable {
        BoundMethod(Owner* object, Method member) : object(object), member(member) {}

        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Method, Owner*, Args&...>) {
                (object->*member)(args...);
            } else {
                (object->*member)();
            }
        }

        Owner* object;
        Method member;
    };

    static void Invoke(const AnyCallback& callback, Args&... args) {
        if (callback) static_cast<Callable&>(*callback.target).Call(args...);
    }
};

using Action = Callback<>;
