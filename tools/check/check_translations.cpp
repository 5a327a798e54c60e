/*
 * Compares the language files under text with the one for the default language, key by key and in
 * both directions. The originals are copied out first, since every later comparison needs them.
 * CheckText then holds each translation to the placeholders and tags of its original, looks up its
 * icons and tries it as a format pattern.
 */
#include <algorithm>
#include <regex>
#include <set>

#include "check/checks.h"
#include "check/expectations.h"
#include "engine/assets/packed_paths.h"
#include "engine/text/localization.h"

namespace {

// Gives the first group of each match as a set, so order and repeats do not count: "{0} {1} {0}"
// equals "{1} {0}".
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

/// Tags may move within a sentence, but each must be there as often as in English.
std::vector<std::string> TagsOf(const std::string& text) {
    static const std::regex TAG("(<[^<>]*>)");
    std::vector<std::string> tags(std::sregex_token_iterator(text.begin(), text.end(), TAG, 1),
                                  std::sregex_token_iterator());
    // Sorting drops the order but keeps repeats, so a tag used twice must appear twice.
    std::ranges::sort(tags);
    return tags;
}

void CheckText(const Place& place, const std::string& text, const std::string& original) {
    // The format is captured with the number, so "{0:N0}" and "{0}" count as different.
    static const std::regex PLACEHOLDER(R"(\{(\d+(?::[^}]*)?)\})");
    // A brace ends the match, so an icon whose name is filled in later, as in "{0}", is not looked
    // up.
    static const std::regex INLINE_ICON(R"re(<sprite name="([^"{]*)">)re");
    place.Expect(!text.empty(), "is empty");
    place.Expect(Matches(text, PLACEHOLDER) == Matches(original, PLACEHOLDER),
                 "has other placeholders than in English");
    place.Expect(TagsOf(text) == TagsOf(original), "has other tags than in English");
    for (const std::string& icon : Matches(text, INLINE_ICON)) ExpectInlineIcon(place, icon);
    // A malformed pattern is logged as an error.
    place.Attempt([&] { Format(text, 0, 1, 2, 3); });
}

void CheckLanguage(const Place& place, const KeyedRecord& texts, const KeyedRecord& originals) {
    for (const auto& [key, original] : originals) {
        const Place textPlace = place.Within(key);
        // A missing key gives one finding and is not compared as if it were an empty text.
        if (!textPlace.Expect(texts.Contains(key), "is not translated")) continue;
        CheckText(textPlace, texts.Get<std::string>(key), original.As<std::string>());
    }
    for (const auto& [key, text] : texts) place.Within(key).Expect(originals.Contains(key), "is not there in English");
}

} // namespace

void CheckTranslations(Findings& findings) {
    KeyedRecord originals;
    CheckFile(findings, PackedPaths::Translations(Localization::DEFAULT_LANGUAGE_CODE),
              [&](const Place&, const KeyedRecord& texts) { originals = texts; });
    for (const std::string& path : JsonFilesIn("text")) {
        CheckFile(findings, path,
                  [&](const Place& place, const KeyedRecord& texts) { CheckLanguage(place, texts, originals); });
    }
}
