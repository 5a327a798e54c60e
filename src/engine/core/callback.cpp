/*
 * Holds the part of callbacks that does not depend on their arguments. Copies share one target, in
 * which Bind records the owner's lifetime and the method's identity for equality to compare.
 */
#include "engine/core/callback.h"

AnyCallback::AnyCallback(const AnyCallback&) noexcept = default;
AnyCallback::AnyCallback(AnyCallback&&) noexcept = default;
AnyCallback& AnyCallback::operator=(const AnyCallback&) noexcept = default;
AnyCallback& AnyCallback::operator=(AnyCallback&&) noexcept = default;
AnyCallback::~AnyCallback() = default;
AnyCallback::Target::~Target() = default;

bool AnyCallback::operator==(const AnyCallback& other) const {
    if (target == other.target) return true;
    // An all-zero id marks a function object, which cannot be compared, so two of those are equal
    // only when they share a target. IsOwnedBy also makes sure that the other target exists before
    // its method is read.
    return target && other.IsOwnedBy(target->owner) && target->method != MethodId() &&
           target->method == other.target->method;
}

void AnyCallback::Bind(Target* newTarget, const Tracked& owner, MethodId method) {
    target.reset(newTarget);
    target->owner = owner.GetLifetime();
    target->method = method;
}

const Tracked& AnyCallback::Forever() {
    static const HandlerScope forever;
    return forever;
}
