#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

/// What all events have in common, whatever their arguments: the list of handlers.
class AnyEvent {
public:
    /// Takes away every handler of one owner, lambdas included.
    void RemoveAll(const Tracked* owner);
    void Clear();

    size_t HandlerCount() const;
    bool IsEmpty() const { return HandlerCount() == 0; }

protected:
    using List = std::vector<AnyCallback>;

    void Append(const AnyCallback& handler);
    void RemoveLatest(const AnyCallback& handler);

    /// Replaced, never changed, so that a raise in progress keeps the one it began with.
    std::shared_ptr<const List> handlers;

private:
    List Living() const;
};

/// A list of handlers that are called in the order they were added. Raising it calls the handlers it had at that
/// moment, so a handler may add, remove, raise it again or destroy its owner. Handlers whose owner is gone are
/// skipped; a handler added twice runs twice.
template <class... Args>
class Event : public AnyEvent {
public:
    using Handler = Callback<Args...>;

    void Add(const Handler& handler) { Append(handler); }
    /// Takes the latest occurrence away, if there is one.
    void Remove(const Handler& handler) { RemoveLatest(handler); }

    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Append(Handler(owner, std::move(function)));
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner& owner, Method method) {
        RemoveLatest(Handler(owner, method));
    }

    void operator()(Args... args) const {
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const AnyCallback& handler : *snapshot) Handler::Invoke(handler, args...);
    }
};
