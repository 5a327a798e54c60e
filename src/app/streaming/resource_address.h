#pragma once

#include <string>

#include "framework/serialization/serializable.h"

/// Where a streamed asset is: a bundle, and a name inside it ("<atlas>/<Sprite>" for a sprite). An address holds
/// nothing in memory; a handle made from it does.
class ResourceAddress : public Corvane::ISerializable, public Corvane::ISheetDeserializer {
public:
    static constexpr auto ASSET_BUNDLE_KEY = "assetBundle";
    static constexpr auto FILE_ADDRESS_KEY = "fileAddress";

    ResourceAddress() = default;
    ResourceAddress(std::string assetBundleID, std::string fileAddress);

    const std::string& AssetBundleID() const { return assetBundleID; }
    const std::string& FileAddress() const { return fileAddress; }
    bool IsEmpty() const { return fileAddress.empty(); }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;
    void DeserializeFromSheet(const KeyedRecord& row) override { Deserialize(row); }
    std::string ToString() const;

    bool operator==(const ResourceAddress& other) const {
        return assetBundleID == other.assetBundleID && fileAddress == other.fileAddress;
    }

private:
    std::string assetBundleID;
    std::string fileAddress;
};
