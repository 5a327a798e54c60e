#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered.h"
#include "engine/draw/sprite.h"
#include "framework/core/service_locator.h"

#include "app/streaming/resource_address.h"

class AudioClip;

/// The service for assets that content names without a bundle: the sprites of a few named lists, sound clips, and the
/// files of the worlds. data/resources.json says where they are.
class ResourceManager : public Component {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"ResourceManager"};

    static constexpr auto GEM_SPRITE_KEY = "gemSprites";
    static constexpr auto KEEP_GOING_KEY = "keepGoingIcons";
    static constexpr auto PREBAKED_LANGUAGE_ICONS_KEY = "prebakedLanguageIcons";

    void Initialize();

    /// Logs an error and gives null for an unknown list or sprite.
    SpritePtr GetSprite(const std::string& dictionaryID, const std::string& spriteID) const;
    /// Null when there is no clip at that path, which may be written in any case.
    std::shared_ptr<const AudioClip> GetAudioClip(const std::string& clipResourceURI) const;

    /// The paths of the standard worlds' records under data/, in the order they are played.
    const std::vector<std::string>& DefaultWorlds() const { return defaultWorlds; }
    const std::vector<std::string>& DefaultEventWorlds() const { return defaultEventWorlds; }

private:
    void Read(const KeyedRecord& resources);

    /// Each list is the sprites of some atlases.
    OrderedMap<std::string, std::vector<ResourceAddress>> spriteResourceDictionary;
    std::vector<std::string> defaultWorlds;
    std::vector<std::string> defaultEventWorlds;
};
