/*
 * Resolves configuration keys to texts and tells listeners about them. New title data is split
 * into base keys and segment variants, matched to the player's segments and then announced. New
 * segments repeat only the matching, and announce just the keys whose variant changed.
 * Notifications go through the same lookup as callers use, so both see the player's own record
 * ahead of the title's.
 */
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "services/backend/pn_backend_controller.h"
#include "services/text_utils.h"

namespace {

// Divides a title key into name and segment: "price~vip" is the variant of "price" for the segment
// "vip".
constexpr std::string_view SEGMENT_SEPARATOR = "~";

// Copies the keys so that a loop can call listeners, which may add or remove entries, without
// relying on iterators into the map.
template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

} // namespace

std::optional<std::string> PNBackendController::GetConfigurationValue(std::string_view key) const {
    if (const auto own = backendPlayerReadOnlyData.find(key); own != backendPlayerReadOnlyData.end()) {
        return own->second.value;
    }
    // A title key can exist with no variant in force: if only "price~vip" was delivered, a player
    // outside that segment gets no value and the caller falls back to its default.
    if (const auto title = titleData.find(key); title != titleData.end() && title->second.HasValue()) {
        return title->second.GetValue();
    }
    return std::nullopt;
}

void PNBackendController::ReportUnusableValue(std::string_view key, const std::string& text,
                                              std::string_view why) const {
    // Lookups may run often, so each pairing of key and text is logged once. The same key with a
    // different unusable text is logged again.
    if (reportedValues.insert(Format("{0}={1}", key, text)).second) {
        PrintBackendError(Format("The value \"{0}\" of {1} {2}; using the default.", text, key, why));
    }
}

void PNBackendController::AddDataListener(const std::string& key, BackendDataListenerDelegate listener) {
    // The first listener of a key creates its event. Adding does not call the listener; it first
    // hears a value at the next notification.
    backendValueListeners[key].Add(std::move(listener));
}

void PNBackendController::RemoveDataListener(const std::string& key, const BackendDataListenerDelegate& listener) {
    auto found = backendValueListeners.find(key);
    if (found == backendValueListeners.end()) return;
    found.value().Remove(listener);
    // Dropping the empty event keeps `TriggerDataListeners` from visiting keys that nobody listens
    // to.
    if (found->second.IsEmpty()) backendValueListeners.erase(found);
}

void PNBackendController::ParseTitleData(const IBackendService::Texts& texts) {
    // Starting from nothing removes keys that the backend no longer sends.
    titleData.clear();
    for (const auto& [key, text] : texts) {
        const bool segmented = key.find(SEGMENT_SEPARATOR) != std::string::npos;
        // A key without the separator is paired with the empty segment id, the plain variant.
        // Empty parts are dropped, so "~vip" and "price~" both yield a single part and are skipped
        // below.
        const auto parts = segmented ? Split(key, SEGMENT_SEPARATOR, EmptyParts::Drop) : std::vector{key, {}};
        if (parts.size() < 2) {
            Log::Warning("Skipping the title key \"{0}\", which lacks a name or a segment.", key);
            continue;
        }
        // The first key with a given base creates the entry and the others join it: "price" and
        // "price~vip" become one value with two variants.
        titleData.try_emplace(parts[0], parts[0]).first.value().AddValue(parts[1], text);
    }
    // Fresh entries start on the plain variant, so segments are matched before all listeners are
    // called; the other order would announce plain values to players who have a variant.
    UpdateTitleDataWithPlayerSegments();
    TriggerDataListeners();
}

void PNBackendController::ParsePlayerSegments(const std::vector<std::string>& segmentIDs) {
    if (!currentPlayerInfo) return Log::Warning("Player segments arrived for no signed-in player.");
    currentPlayerInfo->UpdatePlayerSegments(segmentIDs);
    UpdateTitleDataWithPlayerSegments();
    // Raised for each accepted answer, even if the segments are the same as before.
    OnPlayerSegmentUpdate();
}

void PNBackendController::UpdateTitleDataWithPlayerSegments() {
    // Title data can come before the player has signed in; until then she is in no segment.
    static const std::vector<std::string> NO_SEGMENTS;
    const auto& segments = currentPlayerInfo ? currentPlayerInfo->PlayerSegmentIDs() : NO_SEGMENTS;
    for (const std::string& key : KeysOf(titleData)) {
        // Only a key whose variant has changed is announced.
        if (titleData.at(key).UpdateAvaliableSegments(segments)) NotifyListeners(key);
    }
    Save();
}

void PNBackendController::TriggerDataListeners() {
    for (const std::string& key : KeysOf(backendValueListeners)) NotifyListeners(key);
}

void PNBackendController::NotifyListeners(const std::string& key) {
    // A key without a value is passed over, so a listener is always handed a real text.
    if (const auto value = GetConfigurationValue(key)) ValueOr(backendValueListeners, key)(*value);
}

// Judges by the beginning of the text and does not parse it: "12abc" counts as a number, and " 5"
// with its leading space as a string. The words are matched in any letter case, and empty text
// counts as null.
PNBackendController::BackendObjectType PNBackendController::DetermineObjectType(std::string_view text) {
    if (text.empty() || EqualsIgnoreCase(text, "Null")) return BackendObjectType::Null;
    if (EqualsIgnoreCase(text, "True")) return BackendObjectType::True;
    if (EqualsIgnoreCase(text, "False")) return BackendObjectType::False;
    return TextUtils::StartsWithAny(text, "-0123456789") ? BackendObjectType::Number : BackendObjectType::String;
}
