#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace Corvane::inline Core {

/// Hands out objects and takes them back for reuse, oldest first. `T` is a handle, such as a `Ref`: the pool never
/// destroys what it points at, and merely forgets what it has no room for.
template <class T>
class ObjectPool {
public:
    using PoolObjectCreationDelegate = std::function<T()>;
    /// Resets an object that comes back, or replaces it.
    using CleanupObjectDelegate = std::function<void(T&)>;

    ObjectPool(PoolObjectCreationDelegate createObject, CleanupObjectDelegate cleanupObject, int initialPoolSize = 0,
               int maxPoolSize = std::numeric_limits<int>::max())
        : createObject(std::move(createObject)), cleanupObject(std::move(cleanupObject)), maxPoolSize(maxPoolSize) {
        for (int i = 0; i < initialPoolSize; ++i) freeObjects.push_back(this->createObject());
    }

    T RequestObject() {
        if (freeObjects.empty()) freeObjects.push_back(createObject());
        activeObjects.push_back(std::move(freeObjects.front()));
        freeObjects.pop_front();
        return activeObjects.back();
    }

    /// Ignores an object that is not handed out.
    void Release(T object) {
        auto record = std::find(activeObjects.begin(), activeObjects.end(), object);
        if (record == activeObjects.end()) return;

        activeObjects.erase(record);
        cleanupObject(object);
        if (ObjectCount() < maxPoolSize) freeObjects.push_back(std::move(object));
    }

    /// Free and handed out together.
    int ObjectCount() const { return static_cast<int>(freeObjects.size() + activeObjects.size()); }

private:
    PoolObjectCreationDelegate createObject;
    CleanupObjectDelegate cleanupObject;
    std::deque<T> freeObjects;
    std::vector<T> activeObjects;
    int maxPoolSize;
};

} // namespace Corvane::inline Core
