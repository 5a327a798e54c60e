#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"

class AudioClip;
class Prefab;
struct AnimatorData;
struct SkeletonData;

/// The packed assets, by name. Each is loaded at its first use, from whichever bundle holds it, and is shared from
/// then on. It stays while anyone holds it, and until the next release of unused assets after that.
namespace Assets {

/// Whether the folder is one that the packer has filled.
bool ArePackedIn(const std::string& folder);

/// These four log an error and give none for what is missing or damaged. A sprite's name is "<atlas>/<Sprite>".
SpritePtr FindSprite(std::string_view name);
std::shared_ptr<const AnimatorData> FindAnimator(std::string_view name);
std::shared_ptr<const SkeletonData> FindSkeleton(std::string_view name);
std::shared_ptr<const Prefab> FindPrefab(std::string_view name);

/// These three give none, without a word, for what is missing.
SpritePtr TryFindSprite(std::string_view name);
/// A clip by its path, as in "sfx/coin", which is also its name.
std::shared_ptr<const AudioClip> TryFindClip(std::string_view path);
/// A file of assets/data, as in "worlds/diner.json".
std::optional<std::string> ReadData(std::string_view path);
/// The names of the files in a folder of assets/data, sorted; none when there is no such folder.
std::vector<std::string> ListData(std::string_view folder);

/// Tells the text renderer where the translation tables and the inline icons are. Call it once in each run.
void SupplyText();

int LoadedBundleCount();

} // namespace Assets
