#pragma once

#include <string>
#include <string_view>

namespace TextUtils {

/// XORs every UTF-16 unit with the key, so applying it twice gives the text back. It keeps the casual reader out
/// of a file, no more.
std::string XOREncryptDecrypt(std::string_view text, char16_t key);
bool StartsWithAny(std::string_view text, std::string_view characters);

} // namespace TextUtils
