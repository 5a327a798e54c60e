#pragma once

class KeyedRecord;

namespace Corvane::inline Serialization {

/// A record that writes itself to and fills itself from a JSON object.
class ISerializable {
public:
    virtual ~ISerializable() = default;

    virtual KeyedRecord Serialize() const = 0;
    /// Throws `JsonError` for a value of the wrong kind, and may then be left half filled.
    virtual void Deserialize(const KeyedRecord& record) = 0;
};

} // namespace Corvane::inline Serialization

namespace Corvane::inline PN2::inline Tools {

/// A record that can also fill itself from one flat spreadsheet row, whose keys are the column names.
class ISheetDeserializer {
public:
    virtual ~ISheetDeserializer() = default;

    virtual void DeserializeFromSheet(const KeyedRecord& row) = 0;
};

} // namespace Corvane::inline PN2::inline Tools
