#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered.h"
#include "framework/serialization/serializable.h"

/// One remote configuration value with its variants per player segment. The empty segment id is the plain variant,
/// which is in force until a segment matches.
class BackendTitleData : public Corvane::ISerializable {
public:
    explicit BackendTitleData(std::string baseKey = {}) : baseKey(std::move(baseKey)) {}

    const std::string& BaseKey() const { return baseKey; }
    bool HasValue() const { return segmentValues.contains(currentActiveSegment); }
    std::string GetValue() const { return ValueOr(segmentValues, currentActiveSegment); }
    void AddValue(const std::string& segment, std::string value) { segmentValues[segment] = std::move(value); }

    /// Puts the first of the segments that has a variant in force; with none, the one in force stays. True when
    /// that is a change.
    bool UpdateAvaliableSegments(const std::vector<std::string>& playerSegments);

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string baseKey;
    OrderedMap<std::string, std::string> segmentValues;
    std::string currentActiveSegment;
};
