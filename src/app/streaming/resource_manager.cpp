/*
 * Finds assets that are asked for without a bundle, by way of tables read from one shipped JSON
 * file. Until Read has run, the sprite lists and world lists are empty, so Initialize comes before
 * any lookup. A sprite lookup goes from the list's name to its atlas addresses and from there to a
 * short-lived handle on each atlas, while a clip lookup skips the tables.
 */
#include "app/streaming/resource_manager.h"

#include "app/shipped_data.h"
#include "app/streaming/sprite_resource.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

void ResourceManager::Initialize() {
    ReadShippedData("resources.json", std::bind_front(&ResourceManager::Read, this));
}

void ResourceManager::Read(const KeyedRecord& resources) {
    defaultWorlds = DeserializeList<std::string>(resources, "defaultWorlds");
    defaultEventWorlds = DeserializeList<std::string>(resources, "defaultEventWorlds");
    for (const auto& [key, atlases] : resources.RecordAt("spriteLists")) {
        for (const JsonValue& atlas : atlases.AsList()) {
            // Appending keeps the atlases in the file's order, on which the precedence in
            // GetSprite rests.
            spriteResourceDictionary[key].push_back(CreateSerializedObject<ResourceAddress>(atlas.AsRecord()));
        }
    }
}

SpritePtr ResourceManager::GetSprite(const std::string& dictionaryID, const std::string& spriteID) const {
    const auto list = spriteResourceDictionary.find(dictionaryID);
    if (list == spriteResourceDictionary.end()) {
        Log::Error("Could not find sprite list for: {0}", dictionaryID);
        return nullptr;
    }

    // Of two sprites with one name, the later one counts.
    for (auto atlas = list->second.rbegin(); atlas != list->second.rend(); ++atlas) {
        // A miss in one atlas is no error yet, hence FindSprite and not GetSprite, which would log
        // for each atlas passed over. The temporary handle may go at once, because the sprite
        // holds a claim of its own.
        if (SpritePtr sprite = TextureResource(*atlas).FindSprite(spriteID)) return sprite;
    }
    Log::Error("Could not find sprite for: {0}", spriteID);
    return nullptr;
}

std::shared_ptr<const AudioClip> ResourceManager::GetAudioClip(const std::string& clipResourceURI) const {
    return Assets::TryFindClip(ToLower(clipResourceURI));
}
