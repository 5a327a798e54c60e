#pragma once

#include <string>

#include "framework/serialization/serializable.h"

/// The identity that most content records share: an id, and the localization keys of a name and a description.
/// Records are filled once, while content loads, and are shared read-only from then on.
class EntityData : public Corvane::ISerializable, public Corvane::ISheetDeserializer {
public:
    EntityData() = default;
    EntityData(std::string id, std::string displayName, std::string description);

    const std::string& ID() const { return id; }
    /// Translated; empty when the record has no such key.
    virtual std::string DisplayName() const;
    std::string Description() const;

    bool Equals(const EntityData& other) const { return id == other.id; }
    int CompareTo(const EntityData& other) const { return id.compare(other.id); }
    virtual std::string ToString() const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override;

protected:
    std::string id;
    std::string displayName;
    std::string description;
};
