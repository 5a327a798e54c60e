#include "drive/script.h"

#include <map>

#include "drive/driver.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace {

/// One line of a script being carried out. Its arguments are taken from the left.
struct Call {
    std::string_view Word() {
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        rest = Trim(rest.substr(word.size()));
        return word;
    }

    double Number() {
        const std::string_view word = Word();
        const auto number = ParseNumber<double>(word);
        if (!number || std::abs(*number) > 1e10) throw CommandError(Format("Expected a number, not \"{0}\".", word));
        return *number;
    }

    Vec2 Point() {
        const double x = Number();
        return {x, Number()};
    }

    std::string_view Rest() {
        if (rest.empty()) throw CommandError("An argument is missing.");
        return std::exchange(rest, {});
    }

    bool RestIsPoint() const {
        const auto words = Split(rest, " \t", EmptyParts::Drop);
        return words.size() == 2 && ParseNumber<double>(words[0]) && ParseNumber<double>(words[1]);
    }

    Driver& driver;
    const ScriptOutput& print;
    std::string_view rest;
};

void Tap(Call& call) {
    call.RestIsPoint() ? call.driver.Tap(call.Point()) : call.driver.Tap(call.Rest());
}

void Hold(Call& call) {
    const double seconds = call.Number();
    call.driver.Hold(seconds, call.Rest());
}

void Drag(Call& call) {
    const Vec2 from = call.Point();
    call.driver.Drag(from, call.Point());
}

void Network(Call& call) {
    const std::string_view state = call.Word();
    if (state != "on" && state != "off") throw CommandError("Expected on or off.");
    call.driver.SetNetwork(state == "on");
}

const std::map<std::string_view, void (*)(Call&)> COMMANDS = {
    {"wait", [](Call& call) { call.driver.Wait(call.Number()); }},
    {"until", [](Call& call) { call.driver.WaitUntilTappable(call.Rest()); }},
    {"skip", [](Call& call) { call.driver.Skip(call.Number()); }},
    {"tap", Tap},
    {"hold", Hold},
    {"drag", Drag},
    {"network", Network},
    {"pause", [](Call& call) { call.driver.SetPaused(true); }},
    {"resume", [](Call& call) { call.driver.SetPaused(false); }},
    {"shot", [](Call& call) { call.driver.SaveScreenshot(std::string(call.Rest())); }},
    {"dump", [](Call& call) { call.print(call.driver.Dump()); }},
    {"stats", [](Call& call) { call.print(call.driver.Stats()); }},
};

} // namespace

void RunScriptLine(Driver& driver, std::string_view line, const ScriptOutput& print) {
    Call call{driver, print, Trim(line)};
    if (call.rest.empty() || call.rest.starts_with('#')) return;
    const std::string_view name = call.Word();
    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end()) throw CommandError(Format("There is no command \"{0}\".", name));
    command->second(call);
    if (!call.rest.empty()) throw CommandError(Format("\"{0}\" is more than {1} takes.", call.rest, name));
}
