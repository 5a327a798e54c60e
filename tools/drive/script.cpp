#include "drive/script.h"

#include <map>

#include "drive/campaign.h"
#include "drive/driver.h"
#include "drive/level_player.h"
#include "drive/monkey.h"
#include "drive/tutorial_follower.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "framework/core/service_locator.h"
#include "progression/data_manager.h"

namespace {

/// One line of a script being carried out. Its arguments are taken from the left.
struct Call {
    std::string_view Word() {
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        rest = Trim(rest.substr(word.size()));
        return word;
    }

    /// Takes the next word only if it is this one.
    bool Takes(std::string_view word) { return Call(*this).Word() == word && !Word().empty(); }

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

void Play(Call& call) {
    using enum LevelPlayer::Effort;
    const auto effort = call.Takes("idle") ? Idle : call.Takes("casual") ? Casual : Good;
    LevelPlayer player(call.driver, effort);
    call.rest.empty() ? call.print(player.PlayToResult()) : player.PlayFor(call.Number());
}

void RunCampaign(Call& call) {
    std::optional<int> levels;
    if (!call.Takes("all")) levels = TruncateTo<int>(call.Number());
    const bool thrifty = call.Takes("thrifty");
    call.print(Campaign(call.driver, call.print, thrifty).Run(levels));
}

void Type(Call& call) {
    if (!Input::Get().HasFocus()) throw CommandError("No field is being edited.");
    Input::Get().TypeText(std::string(call.Rest()));
    call.driver.RunFrames();
}

void Follow(Call& call) {
    TutorialFollower follower(call.driver);
    const int taps = call.rest.empty() ? follower.Follow() : follower.Follow(TruncateTo<int>(call.Number()));
    if (taps == 0) throw CommandError("No tutorial asks for anything.");
}

void RunMonkey(Call& call) {
    const double taps = call.Number();
    if (taps < 1) throw CommandError("Expected a number of taps.");
    call.print(Monkey(call.driver).Play(TruncateTo<int>(taps)));
}

void Level(Call& call) {
    const std::string levelID(call.Word());
    std::vector<std::string> powerUps;
    while (!call.rest.empty()) powerUps.emplace_back(call.Word());
    EnterLevel(call.driver, levelID, std::move(powerUps));
}

DataManager& PlayerState(Call& call) {
    if (!call.driver.WaitUntil([&] { return !call.driver.SceneName().empty(); })) {
        throw CommandError("The game has not started.");
    }
    return *Corvane::ServiceLocator::Get<DataManager>();
}

void Flag(Call& call) {
    while (!call.rest.empty()) PlayerState(call).SetPlayerFlag(std::string(call.Word()));
}

void Give(Call& call) {
    const std::string itemID(call.Word());
    PlayerState(call).ModifyInventoryItemCount(itemID, TruncateTo<int64_t>(call.Number()));
}

void Analytics(Call& call) {
    for (const KeyedRecord& event : call.driver.AnalyticsEvents(call.Word())) call.print(event);
}

const std::map<std::string_view, void (*)(Call&)> COMMANDS = {
    {"wait", [](Call& call) { call.driver.Wait(call.Number()); }},
    {"until", [](Call& call) { call.driver.WaitUntilTappable(call.Rest()); }},
    {"skip", [](Call& call) { call.driver.Skip(call.Number()); }},
    {"tap", Tap},
    {"hold", Hold},
    {"drag", Drag},
    {"type", Type},
    {"network", Network},
    {"play", Play},
    {"follow", Follow},
    {"campaign", RunCampaign},
    {"monkey", RunMonkey},
    {"skip-tutorials", [](Call& call) { SkipTutorials(call.driver); }},
    {"tutorials", [](Call& call) { call.print(TutorialRuns()); }},
    {"level", Level},
    {"flag", Flag},
    {"give", Give},
    {"pause", [](Call& call) { call.driver.SetPaused(true); }},
    {"resume", [](Call& call) { call.driver.SetPaused(false); }},
    {"shot", [](Call& call) { call.driver.SaveScreenshot(std::string(call.Rest())); }},
    {"dump", [](Call& call) { call.print(call.driver.Dump()); }},
    {"switches", [](Call& call) { call.print(call.driver.Switches()); }},
    {"stats", [](Call& call) { call.print(call.driver.Stats()); }},
    {"analytics", Analytics},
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
