#pragma once

/// Anything that `PNUtils::GetRandomIWeighted` can draw.
class IWeighted {
public:
    virtual ~IWeighted() = default;

    /// Its share of the chance, against the others in the same draw.
    virtual float GetWeight() const = 0;
};
