#include "engine/text/line_breaks.h"

#include <string_view>

namespace {

constexpr std::u32string_view NEVER_FIRST =
    U"!?:;,.%)]}»…‥、。，．・：；！？％）］｝」』】〉》〕ー〜～々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NEVER_LAST = U"([{«（［｛「『【〈《〔";

bool IsJapanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef);
}

bool IsKatakana(char32_t code) {
    return code >= U'ァ' && code <= U'ー' && code != U'・';
}

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

} // namespace

bool IsBreakingSpace(char32_t code) {
    return code == U' ' || code == U'\u3000' || code == U'\u200b';
}

bool MayBreakBefore(std::span<const RichCharacter> text, size_t index) {
    if (index == 0) return false;
    const char32_t previous = text[index - 1].code, next = text[index].code;
    if (IsBreakingSpace(next) || NEVER_FIRST.find(next) != NEVER_FIRST.npos) return false;
    if (previous == RichCharacter::SPRITE || NEVER_LAST.find(previous) != NEVER_LAST.npos) return false;
    if (IsBreakingSpace(previous))
        return !(index > 1 && text[index - 2].code == RichCharacter::SPRITE && IsDigit(next));
    if (previous == U'-') return !IsDigit(next);
    // A loan word, or a number and its counter, reads badly when it is split.
    if ((IsKatakana(previous) && IsKatakana(next)) || IsDigit(previous)) return false;
    return IsJapanese(previous) || IsJapanese(next);
}
