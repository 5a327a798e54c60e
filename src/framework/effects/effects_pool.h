#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace Corvane::inline Effects {

/// Lends out scratch objects, the one given back last first. It owns every object it has made.
template <class T>
class EffectsPool {
public:
    using PoolAction = std::function<void(T&)>;

    explicit EffectsPool(PoolAction actionOnGet = {}, PoolAction actionOnRelease = {})
        : actionOnGet(std::move(actionOnGet)), actionOnRelease(std::move(actionOnRelease)) {}

    T& Get() {
        if (stack.empty()) stack.push_back(objects.emplace_back(std::make_unique<T>()).get());
        T& element = *stack.back();
        stack.pop_back();
        if (actionOnGet) actionOnGet(element);
        return element;
    }

    void Release(T& element) {
        if (!stack.empty() && stack.back() == &element) {
            Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (actionOnRelease) actionOnRelease(element);
        stack.push_back(&element);
    }

    int CountAll() const { return static_cast<int>(objects.size()); }
    int CountInactive() const { return static_cast<int>(stack.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

private:
    std::vector<std::unique_ptr<T>> objects;
    std::vector<T*> stack;
    PoolAction actionOnGet;
    PoolAction actionOnRelease;
};

/// Lends out empty lists that keep their capacity from one use to the next.
template <class T>
class ListPool {
public:
    static std::vector<T>& Get() { return Engine::Local<ListPool>().lists.Get(); }
    static void Release(std::vector<T>& list) { Engine::Local<ListPool>().lists.Release(list); }

private:
    EffectsPool<std::vector<T>> lists{{}, [](std::vector<T>& list) { list.clear(); }};
};

} // namespace Corvane::inline Effects
