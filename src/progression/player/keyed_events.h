/*
 * Routes an event to the listeners of one id, through a map that gains an entry on Add and drops
 * it with the last listener.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/event.h"

/// One event for each id that has listeners.
template <class... Args>
class KeyedEvents {
public:
    void Add(const std::string& id, Callback<Args...> listener) { events[id].Add(std::move(listener)); }

    void Remove(const std::string& id, const Callback<Args...>& listener) {
        const auto found = events.find(id);
        if (found == events.end()) return;
        found->second.Remove(listener);
        if (found->second.IsEmpty()) events.erase(found);
    }

    void Raise(const std::string& id, Args... args) const {
        // Looks the id up without operator[], which would add an empty event.
        if (const auto found = events.find(id); found != events.end()) found->second(args...);
    }

private:
    std::unordered_map<std::string, Event<Args...>> events;
};
