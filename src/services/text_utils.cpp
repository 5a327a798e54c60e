/*
 * Masks text by XOR and tests a text's first character against a set.
 */
#include "services/text_utils.h"

#include "engine/core/strings.h"

std::string TextUtils::XOREncryptDecrypt(std::string_view text, char16_t key) {
    std::u16string units = ToUtf16(text);
    for (char16_t& unit : units) unit ^= key;
    return ToUtf8(units);
}

// Empty text gives false, since front() needs a character.
bool TextUtils::StartsWithAny(std::string_view text, std::string_view characters) {
    return !text.empty() && characters.find(text.front()) != std::string_view::npos;
}
