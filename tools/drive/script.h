#pragma once

#include <functional>
#include <string_view>

class Driver;
class KeyedRecord;

/// Takes each line that a command prints.
using ScriptOutput = std::function<void(const KeyedRecord&)>;

/// Carries out one line of a script; docs/driver.md lists the commands. An empty line, or one that starts with "#",
/// does nothing. Throws `CommandError`.
void RunScriptLine(Driver& driver, std::string_view line, const ScriptOutput& print);
