#pragma once

#include <string>

#include "check/place.h"

class ItemReward;
class ResourceAddress;

// Each of these reports, at the place, a name that leads nowhere.

void ExpectText(const Place& place, const std::string& key);
/// "<atlas>/<Sprite>", in whichever bundle.
void ExpectSprite(const Place& place, const std::string& name);
void ExpectInlineIcon(const Place& place, const std::string& name);
void ExpectSound(const Place& place, const std::string& path);
/// A sprite, prefab or JSON file that the address's own bundle holds.
void ExpectAsset(const Place& place, const ResourceAddress& address);
/// As `ExpectAsset`, for a JSON file, which it gives; empty when there is none.
KeyedRecord ExpectBundleFile(const Place& place, const ResourceAddress& address);
void ExpectCurrency(const Place& place, const std::string& id);
void ExpectPowerUp(const Place& place, const std::string& id);
/// These two may belong to any world.
void ExpectIngredient(const Place& place, const std::string& id);
void ExpectLevel(const Place& place, const std::string& id);
void ExpectWorld(const Place& place, const std::string& id);
/// A reward that can be granted and is worth something.
void ExpectReward(const Place& place, const ItemReward* reward);
