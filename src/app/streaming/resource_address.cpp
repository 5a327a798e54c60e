/*
 * Holds a bundle's ID and a name inside that bundle, and converts the pair to and from a keyed
 * record. Writing and reading share two key constants, so changing one affects addresses that are
 * already stored.
 */
#include "app/streaming/resource_address.h"

#include "engine/core/format.h"
#include "engine/json/json_value.h"

ResourceAddress::ResourceAddress(std::string assetBundleID, std::string fileAddress)
    : assetBundleID(std::move(assetBundleID)), fileAddress(std::move(fileAddress)) {}

KeyedRecord ResourceAddress::Serialize() const {
    return {{ASSET_BUNDLE_KEY, assetBundleID}, {FILE_ADDRESS_KEY, fileAddress}};
}

void ResourceAddress::Deserialize(const KeyedRecord& record) {
    assetBundleID = record.Get<std::string>(ASSET_BUNDLE_KEY);
    fileAddress = record.Get<std::string>(FILE_ADDRESS_KEY);
}

std::string ResourceAddress::ToString() const {
    return Format("[ResourceAddress] BundleID: {0}, Asset Address: {1}", assetBundleID, fileAddress);
}
