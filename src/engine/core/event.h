#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

/// A list of handlers that are called in the order they were added. Raising it calls the handlers it had at that
/// moment, so a handler may add, remove, raise it again or destroy its owner. Handlers whose owner is gone are
/// skipped; a handler added twice runs twice.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) {
        if (!handler) return;
        auto list = Living();
        list->push_back(std::move(handler));
        handlers = std::move(list);
    }

    /// Takes the latest occurrence away, if there is one.
    void Remove(const Handler& handler) {
        auto list = Living();
        for (size_t i = list->size(); i-- > 0;) {
            if ((*list)[i] != handler) continue;
            list->erase(list->begin() + static_cast<ptrdiff_t>(i));
            break;
        }
        handlers = std::move(list);
    }

    template <class Owner, class Function>
    void Add(const Owner& owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner& owner, Method method) {
        Remove(Handler(owner, method));
    }

    /// Takes away every handler of one owner, lambdas included.
    void RemoveAll(const Tracked* owner) {
        auto list = Living();
        const Lifetime lifetime = owner->GetLifetime();
        std::erase_if(*list, [&](const Handler& handler) { return handler.IsOwnedBy(lifetime); });
        handlers = std::move(list);
    }

    void Clear() { handlers.reset(); }

    size_t HandlerCount() const { return Living()->size(); }
    bool IsEmpty() const { return HandlerCount() == 0; }

    void operator()(Args... args) const {
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) handler(args...);
    }

private:
    std::shared_ptr<std::vector<Handler>> Living() const {
        auto list = std::make_shared<std::vector<Handler>>();
        if (!handlers) return list;
        list->reserve(handlers->size() + 1);
        for (const Handler& handler : *handlers) {
            if (handler) list->push_back(handler);
        }
        return list;
    }

    std::shared_ptr<const std::vector<Handler>> handlers;
};

extern template class Event<>;
