/*
 * Rates the place before a character by looking at it and at most two characters back. The bans
 * come first, then spaces and hyphens, and last the Japanese rules, so an earlier test overrides a
 * later one.
 */
#include "engine/text/line_breaks.h"

#include <string_view>

namespace {

constexpr std::u32string_view NEVER_FIRST =
    U"!?:;,.%)]}»…‥、。，．・：；！？％）］｝」』】〉》〕ー〜～々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NEVER_LAST = U"([{«（［｛「『【〈《〔";

bool IsJapanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

bool IsHiragana(char32_t code) {
    return code >= U'ぁ' && code <= U'ゖ';
}

bool IsIn(std::u32string_view set, char32_t code) {
    return set.find(code) != set.npos;
}

/// A guess without a dictionary: a phrase is a stem in another script and then its hiragana, perhaps with an
/// honorific in front.
bool StartsJapanesePhrase(char32_t previous, char32_t next) {
    constexpr std::u32string_view HONORIFICS = U"おご";
    if (IsIn(U"、。・：！？を", previous) || IsIn(NEVER_LAST, next)) return true;
    // In 私は猫 the place before 猫 is good, as は ends a phrase, but お茶 stays together if it can.
    return IsHiragana(previous) && !IsIn(HONORIFICS, previous) && (!IsHiragana(next) || IsIn(HONORIFICS, next));
}

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

} // namespace

bool IsBreakingSpace(char32_t code) {
    return code == U' ' || code == U'\u3000' || code == U'\u200b';
}

LineBreak LineBreakBefore(std::span<const RichCharacter> text, size_t index) {
    using enum LineBreak;
    if (index == 0) return Never;
    const char32_t previous = text[index - 1].code, next = text[index].code;
    // In a run of spaces only the place after the last can be a break.
    if (IsBreakingSpace(next) || IsIn(NEVER_FIRST, next) || IsIn(NEVER_LAST, previous)) return Never;
    if (previous == RichCharacter::SPRITE) return Never;
    if (IsBreakingSpace(previous)) {
        // A sprite, a space and a digit part only if they must; index > 1 guards the look two
        // back.
        return index > 1 && text[index - 2].code == RichCharacter::SPRITE && IsDigit(next) ? IfNeeded : Good;
    }
    // Keeps -5 whole, while well-known may part after its hyphen.
    if (previous == U'-') return IsDigit(next) ? Never : Good;
    if (!IsJapanese(previous) && !IsJapanese(next)) return Never;
    return StartsJapanesePhrase(previous, next) ? Good : IfNeeded;
}
