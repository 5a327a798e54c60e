#pragma once

#include <memory>

/// Tells whether a Tracked object still exists. A default one watches nothing and is never alive.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return flag != nullptr && *flag; }
    bool operator==(const Lifetime& other) const { return flag == other.flag; }

private:
    friend class Tracked;
    explicit Lifetime(std::shared_ptr<const bool> flag) : flag(std::move(flag)) {}

    std::shared_ptr<const bool> flag;
};

/// Base of everything that a Ref can point at or a handler can be tied to. A copy is a new object with a
/// lifetime of its own.
class Tracked {
public:
    Lifetime GetLifetime() const {
        if (!alive) alive = std::make_shared<bool>(true);
        return Lifetime(alive);
    }

protected:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() {
        if (alive) *alive = false;
    }

    /// Ends the lifetime ahead of the destructor, so that nothing reaches a half-destroyed object.
    void Expire() {
        if (!alive) alive = std::make_shared<bool>();
        *alive = false;
    }

private:
    mutable std::shared_ptr<bool> alive;
};

/// An owner for handlers that belong to no object of their own: they end when it does.
class HandlerScope final : public Tracked {};
