#pragma once

#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"
#include "engine/json/json_value.h"

class ResourceAddress;
class SceneObject;

// Reading the descriptions in a world's bundles.

/// A missing file is logged and reads as empty.
KeyedRecord LoadBundleRecord(const ResourceAddress& address);
/// Turns an empty object into a copy of the prefab. Throws when there is no such prefab.
void BuildPrefab(const ResourceAddress& address, SceneObject& root);

/// The sprite named under the key; none when the key is absent.
SpritePtr SpriteAt(const KeyedRecord& record, std::string_view key);
/// The two numbers under the key, as they are written.
Vec2 PairAt(const KeyedRecord& record, std::string_view key, Vec2 fallback = Vec2(0));
