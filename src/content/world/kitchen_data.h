#pragma once

#include <string>

#include "framework/serialization/serializable.h"

/// The three picture layers of a world's kitchen, as addresses in its map bundle, and its music.
class KitchenData : public Corvane::ISerializable, public Corvane::ISheetDeserializer {
public:
    const std::string& KitchenOutside() const { return kitchenOutside; }
    const std::string& KitchenForeground() const { return kitchenForeground; }
    const std::string& KitchenBackground() const { return kitchenBackground; }
    const std::string& KitchenBGM() const { return kitchenBGM; }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override { Deserialize(row); }

private:
    std::string kitchenOutside;
    std::string kitchenForeground;
    std::string kitchenBackground;
    std::string kitchenBGM;
};
