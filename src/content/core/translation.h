#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"

/// The key's text in the current language, or the key itself when there is none.
std::string Translate(const std::string& key);
/// As `Translate`, and a miss logs a warning made from the format, with the key as {0} and its owner's id as {1}.
std::string TranslateOrWarn(const std::string& key, std::string_view warningFormat, const std::string& ownerID);
/// The translated tip, inside the wording that introduces every tip.
std::string TranslateTip(const std::string& key);

/// How the current language writes numbers on screen. Saves, analytics and logs keep the default symbols.
NumberSymbols LanguageNumberSymbols();
/// The number in a style of `FormatNumber`, as the current language writes it.
std::string TranslateNumber(const FormatArgument& number, std::string_view style = {});
