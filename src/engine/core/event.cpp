/*
 * Edits a handler list by swapping in a changed copy, which for adding and removing starts from
 * Living, so handlers that test false are dropped at the next such change.
 */
#include "engine/core/event.h"

#include <algorithm>

void AnyEvent::RemoveAll(const Tracked* owner) {
    List list = Living();
    const Lifetime lifetime = owner->GetLifetime();
    std::erase_if(list, [&](const AnyCallback& handler) { return handler.IsOwnedBy(lifetime); });
    handlers = std::make_shared<List>(std::move(list));
}

void AnyEvent::Clear() {
    handlers.reset();
}

size_t AnyEvent::HandlerCount() const {
    return Living().size();
}

void AnyEvent::Append(const AnyCallback& handler) {
    if (!handler) return;
    List list = Living();
    list.push_back(handler);
    handlers = std::make_shared<List>(std::move(list));
}

void AnyEvent::RemoveLatest(const AnyCallback& handler) {
    List list = Living();
    const auto latest = std::find(list.rbegin(), list.rend(), handler);
    // The base() of a reverse iterator lies one past its element, so it steps on first: with A, B,
    // A this erases the last A.
    if (latest != list.rend()) list.erase(std::next(latest).base());
    handlers = std::make_shared<List>(std::move(list));
}

AnyEvent::List AnyEvent::Living() const {
    List list = handlers ? *handlers : List();
    std::erase_if(list, [](const AnyCallback& handler) { return !handler; });
    return list;
}
