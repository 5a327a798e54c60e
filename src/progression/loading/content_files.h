#pragma once

#include <functional>
#include <string>

class KeyedRecord;

/// The files under assets/data that the data manager reads. The worlds are listed in resources.json.
namespace ContentFiles {

inline constexpr auto STATIC_DATA = "static_data.json";
inline constexpr auto CUSTOMERS = "customers.json";
inline constexpr auto CUSTOMIZATION = "customization.json";
inline constexpr auto OFFERS = "offers.json";
inline constexpr auto TASKS = "tasks.json";
inline constexpr auto ACHIEVEMENTS = "achievements.json";
inline constexpr auto PRODUCTS = "products.json";
inline constexpr auto SHOPS = "shops.json";
inline constexpr auto EVENTS = "events.json";

/// Hands the file's object to the reader. A file that cannot be read stops the game, and this throws, so that
/// nothing that depends on the file is started.
void Read(const std::string& file, const std::function<void(const KeyedRecord&)>& reader);

} // namespace ContentFiles
