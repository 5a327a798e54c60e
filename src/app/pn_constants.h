#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/streaming/resource_address.h"

/// The ids, keys, formats and limits that more than one part of the game needs.
namespace PNConstants {

// Scenes, loading screens and popups
inline constexpr auto MAP_SCENE_NAME = "MapScene";
inline constexpr auto KITCHEN_SCENE_NAME = "KitchenScene";
/// Loaded at start-up and kept for the whole run.
inline constexpr std::array STATIC_SCENES{"Static"};
inline constexpr auto DEFAULT_LOADING_SCREEN = "Transition_FadeToBlack";
inline constexpr auto PATTERN_LOADING_SCREEN = "Transition_Pattern";
inline constexpr auto SPLASH_LOADING_SCREEN = "Transition_Splash";
inline constexpr auto STANDARD_POPUP_ID = "Generic_Popup";
inline constexpr auto ERROR_POPUP_ID = "Generic_Popup";

// Files and links
inline constexpr auto PATH_SEPARATOR = "/";
inline constexpr auto ACCEPT_PRIVACY_POLICY_FILE_CONTENT = R"({"acceptedPrivacyPolicy":true})";
/// The player has accepted the privacy terms exactly when this file exists.
std::string PRIVACY_POLICY_FILE_PATH();
/// The two links are settings, and may be empty. Open them with `PNUtils::OpenLink`.
std::string STORE_PAGE_PATH();
std::string SUPPORT_URL();

// Currencies, items and placements
inline constexpr auto SOFT_CURRENCY_ID = "soft_currency";
inline constexpr auto HARD_CURRENCY_ID = "hard_currency";
inline constexpr auto PLAYER_LIVES_KEY = "lives";
inline constexpr auto PLAYER_CANDY_KEY = "candy";
inline constexpr auto CANDY_MACHINE_KEY = "candyMachine";
inline constexpr auto PLAYER_REPLAY_TOKEN_KEY = "replayTokens";
inline constexpr int REPLAY_TOKEN_MAX = 3;
inline constexpr auto WATCH_AND_EARN_PLACEMENT_ID = "WatchAndEarn";
/// Only old save files know this one.
inline constexpr auto FEATURED_BUNDLE_KEY = "starterbundle1";

// Player flags, metrics and time stamps
inline constexpr auto FAILED_LEVEL_FLAG = "hasFailedLevel";
inline constexpr auto TRASH_CAN_COST_ENBALED_FLAG = "TrashEnabled";
inline constexpr auto ENABLE_RATING_FLAG = "EnableRatings";
inline constexpr auto PLAYER_DID_RATE = "PlayerDidRate";
inline constexpr auto HAS_DONE_UNLOCK_FORMATTER = "HasUnlocked_{0}";
inline constexpr auto HAS_SHOWN_COMING_SOON_FORMATTER = "HasSeenComingSoonForFinalLevel_{0}";
inline constexpr auto INFINITE_LIVES_TIMESTAMP = "infiniteLives";
inline constexpr auto KEY_COLLECTION_METRIC = "CollectedKeys";
inline constexpr auto GATE_UNLOCK_METRIC = "UnlockedGates";
inline constexpr auto WORLD_UNLOCK_METRIC = "UnlockedWorlds";
inline constexpr auto UPGRADE_APPLIANCE_METRIC = "UpgradedAppliance";
inline constexpr auto UPGRADE_INGREDIENT_METRIC = "UpgradedIngredient";

// Number formats and format texts
inline constexpr auto NUMBER_FORMATTER = "n0";
inline constexpr auto CURRENCY_FORMATTER = "n0";
inline constexpr auto UPGRADE_BONUS_FORMATTER = "P0";
inline constexpr auto TEXT_INLINE_SPRITE = "<sprite name=\"{0}\">";
// The split prices and the seconds are words as well as patterns: each is the English text and also the key of its
// translation, so every language can say "or" and write the unit in its own way.
inline constexpr auto SPLIT_PRICE_FORMATTER = "{0} or {1} + {2}";
inline constexpr auto SPLIT_PRICE_GEM_ONLY_FORMATTER = "{0} or {1}";
inline constexpr auto POSITIVE_CHANGE_FORMATTER = "+{0}";
inline constexpr auto GOAL_FORMATTER = "{0} {1}";
inline constexpr auto PROGRESS_FORMATTER = "{0}/{1}";
inline constexpr auto READYMADE_APPLIANCE_UPGRADE_BONUS_FORMATTER = "{0}s";
inline constexpr auto TIP_FORMATTER_KEY = "UI_Tip_Formatter";

// Icons
inline constexpr auto CUSTOMER_ICON = "Icon_Customer";
inline const ResourceAddress KEY_ICON_RESOURCE{"common", "atlas_nodes/Level_Icon_Key"};
inline const ResourceAddress PRESENT_ICON_RESOURCE{"common", "atlas_nodes/Icon_GiftBox"};

// The tokens of a level's order queue
inline constexpr auto CUSTOMER_WILDCARD_SYMBOL = "*";
inline constexpr auto CUSTOMER_REPEAT_SYMBOL = "+";

// Limits and defaults
inline constexpr int MAX_HELD_ITEM_COUNT = 2;
inline constexpr int RECIPE_MAX_INPUT_COUNT = 4;
inline constexpr int LEVELS_PER_NODE = 3;
inline constexpr int MAX_ENQUEUED_WALK_TARGET_INSTANCES = 2;
inline constexpr int DAILY_TASKS_PER_DAY = 3;
inline constexpr float DEFAULT_MUSIC_FADE = 1;
inline constexpr float DEFAULT_ORDER_REWARD = 10;
inline constexpr float INITIAL_FEVER = 0;
inline constexpr int64_t DEFAULT_RECOMMENDED_APPLIANCE_COUNT = 1;
inline constexpr int64_t DEFAULT_RECOMMENDED_INGREDIENT_AMOUNT = 2;

} // namespace PNConstants
