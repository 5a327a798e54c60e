/*
 * Follows every reference in the data files and the bundled text files to the asset, sound, sprite
 * or text it names. CheckValue and CheckRecord call each other down through nested lists and
 * records until CheckName chooses a lookup for a string, or a record proves to be a resource
 * address. The manifest leads to the bundles: its text entries are parsed and walked the same way,
 * while the bundles under its dependencies are searched for sound events. What is wrong goes to
 * the Findings passed in.
 */
#include <algorithm>

#include "app/streaming/resource_address.h"
#include "check/checks.h"
#include "check/expectations.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/packed_paths.h"
#include "engine/core/strings.h"
#include "framework/serialization/serialization_utils.h"

// References are known by their shape or by the name of their field, so a new data file is covered as it stands.

namespace {

constexpr std::array TEXT_KEY_FIELDS = {"displayName", "displayPlural", "description", "title",
                                        "subtitle",    "body",          "button",      "message",
                                        "singular",    "plural",        "tips",        "keepGoingCaption"};
/// These addresses name templates that are built in code, or whole atlases.
constexpr std::array NON_ASSET_FIELDS = {"shopDisplay", "worldIntroPopup", "navigationPopup", "worldCompletePopup",
                                         "spriteLists"};

bool IsOneOf(std::string_view field, const auto& fields) {
    return std::ranges::find(fields, field) != fields.end();
}

// The field is tested before the shape, so a "title" holding "sfx/pop" is looked up as text and
// not as a sound. A name that fits no case passes without a finding.
void CheckName(const Place& place, std::string_view field, const std::string& name) {
    if (name.empty()) return;
    if (IsOneOf(field, TEXT_KEY_FIELDS)) {
        ExpectText(place, name);
    } else if (field == "inlineIcon") {
        ExpectInlineIcon(place, name);
    } else if (name.starts_with("sfx/") || name.starts_with("music/")) {
        // The prefix counts in any letter case, but the slash is required: "Atlas_Food/bun" is
        // looked up as a sprite, a bare "Atlas_Food" is not.
        ExpectSound(place, name);
    } else if (ToLower(name).starts_with("atlas_") && name.find('/') != std::string::npos) {
        ExpectSprite(place, name);
    }
}

void CheckRecord(const Place& place, const KeyedRecord& record);

void CheckValue(const Place& place, std::string_view field, const JsonValue& value) {
    if (value.IsText()) {
        CheckName(place, field, value.As<std::string>());
    } else if (value.IsList()) {
        // Elements keep the field of their list, so each string in "tips" is checked as a text
        // key.
        for (const JsonValue& element : value.AsList()) CheckValue(place, field, element);
    } else if (value.IsRecord()) {
        const auto id = value.AsRecord().Get<std::string>("id");
        CheckRecord(id.empty() ? place : place.Within(id), value.AsRecord());
    }
}

void CheckRecord(const Place& place, const KeyedRecord& record) {
    // An address is checked as a whole, and its own fields are not walked.
    if (record.Contains(ResourceAddress::FILE_ADDRESS_KEY)) {
        return ExpectAsset(place, Corvane::SerializationUtils::CreateSerializedObject<ResourceAddress>(record));
    }
    for (const auto& [field, value] : record) {
        // Skipping a field skips everything nested under it.
        if (!IsOneOf(field, NON_ASSET_FIELDS)) CheckValue(place, field, value);
    }
}

void CheckBundleFiles(Findings& findings, const KeyedRecord& manifest) {
    for (const auto& [name, bundleID] : manifest.RecordAt("index").RecordAt(EnumName(AssetKind::Text))) {
        const Place place = Place(findings, PackedPaths::Bundle(bundleID.As<std::string>())).Within(name);
        const auto bundle = AssetBundle::Load(bundleID.As<std::string>());
        const auto text = bundle ? bundle->LoadText(name) : std::nullopt;
        // Only a text that was read is parsed, so the optional is not dereferenced when empty. The
        // empty field name leaves a top-level string to be judged by shape alone.
        if (place.Expect(text.has_value(), "cannot be read"))
            place.Attempt([&] { CheckValue(place, "", Json::Parse(*text)); });
    }
}

/// Animators name their sounds in events, as in "0.2:PlaySFX(sfx/pop)".
void CheckSoundEvents(const Place& place, const JsonValue& value) {
    if (value.IsRecord()) {
        for (const auto& [field, inner] : value.AsRecord()) CheckSoundEvents(place, inner);
    } else if (value.IsList()) {
        for (const JsonValue& element : value.AsList()) CheckSoundEvents(place, element);
    } else if (value.IsText()) {
        const std::vector<std::string> parts = Split(value.As<std::string>(), "()");
        // Splitting at the brackets puts a sound right after its call: "0.2:PlaySFX(sfx/pop)"
        // gives "0.2:PlaySFX", then "sfx/pop". The loop starts at 1 because each part is judged by
        // the one before it.
        for (size_t i = 1; i < parts.size(); ++i) {
            if (parts[i - 1].ends_with(":PlaySFX") || parts[i - 1].ends_with(":StopSFX")) ExpectSound(place, parts[i]);
        }
    }
}

void CheckBundles(Findings& findings, const KeyedRecord& manifest) {
    CheckBundleFiles(findings, manifest);
    for (const auto& [bundleID, dependencies] : manifest.RecordAt("dependencies")) {
        CheckFile(findings, PackedPaths::Bundle(bundleID), CheckSoundEvents);
    }
}

} // namespace

void CheckReferences(Findings& findings) {
    for (const std::string& path : JsonFilesIn("data")) CheckFile(findings, path, CheckRecord);
    CheckFile(findings, PackedPaths::Manifest(),
              [&](const Place&, const KeyedRecord& manifest) { CheckBundles(findings, manifest); });
}
