/*
 * Answers backend requests from JSON files. Reading requests go through Answer, which posts a step
 * that checks for an outage, runs the given reader and calls one of the two callbacks. Sending
 * requests go through Record, which appends a line to the events file. The files are read afresh
 * for each answer, so an edit shows up at the next request. Malformed JSON is thrown as a
 * JsonError by the readers and reaches the caller as error text.
 */
#include "platform/local/local_backend.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "platform/local/local_files.h"

namespace {

constexpr std::string_view TITLE_FILE = "backend/title_data.json";
constexpr std::string_view PLAYER_FILE = "backend/player.json";
constexpr std::string_view EVENTS_FILE = "backend/events.jsonl";

/// Why no request gets through just now, if that is so.
std::optional<std::string> Outage() {
    const PlatformFaults& faults = Platform::Get().faults;
    // With both faults on, the network's message is the one reported.
    if (faults.networkOff) return "The network is off.";
    if (faults.backendFails) return "The service is unavailable.";
    return std::nullopt;
}

KeyedRecord ReadFile(std::string_view name) {
    auto text = Files::Read(LocalFiles::PathOf(name));
    // The shipped copy is used only when the data folder gives no text. The two are not merged, so
    // a file in the data folder replaces the shipped one as a whole.
    if (!text) text = Files::Read(Format("{0}/data/{1}", Application::StreamingAssetsPath(), name));
    try {
        // With neither copy present the result is an empty record, not an error.
        return Json::ParseRecord(text.value_or("{}"));
    } catch (const JsonError& error) {
        // Thrown again with the file's name in front, since this text is what the caller's onError
        // receives.
        throw JsonError(Format("{0} is malformed: {1}", name, error.what()));
    }
}

/// Values travel as text. Whoever edits the files may leave the quotes off a number or a list.
std::string AsText(const JsonValue& value) {
    // Text passes unchanged and anything else is written as JSON, so 5 and "5" in the file both
    // arrive as the text 5.
    return value.IsText() ? value.As<std::string>() : Json::Write(value);
}

IBackendService::Texts ReadTitleData() {
    IBackendService::Texts texts;
    for (const auto& [key, value] : ReadFile(TITLE_FILE)) texts[key] = AsText(value);
    return texts;
}

IBackendService::ReadOnlyData ReadPlayerData() {
    const KeyedRecord player = ReadFile(PLAYER_FILE);
    IBackendService::ReadOnlyData data{.version = player.Get<uint32_t>("dataVersion")};
    for (const auto& [key, value] : player.RecordAt("readOnlyData")) {
        // The files hold no time for each value, so this is the time of reading and differs from
        // one request to the next.
        data.records[key] = {.value = AsText(value), .lastUpdated = Time::DeviceClock().UnixSeconds()};
    }
    return data;
}

IBackendService::CombinedInfo ReadCombinedInfo() {
    return {ReadTitleData(), ReadPlayerData()};
}

} // namespace

template <class Result, class Serve>
void LocalBackend::Answer(Callback<const Result&> onResult, ErrorCallback onError, Serve serve) {
    Engine::Post({this, [=] {
                      // Checked when the posted step runs, so a fault switched on after the
                      // request was made still stops it.
                      if (const auto outage = Outage()) return onError(*outage);
                      Result result;
                      try {
                          // Only the reading is inside the try. A JsonError thrown by the caller's
                          // onResult is not caught here, so it cannot set off onError as well.
                          result = serve();
                      } catch (const JsonError& error) {
                          return onError(error.what());
                      }
                      onResult(result);
                  }});
}

void LocalBackend::Login(const LoginRequest& request, Callback<const LoginResult&> onResult, ErrorCallback onError) {
    // Only the first 16 characters of the ID count: "0123456789abcdef0123" gives
    // "local-0123456789abcdef". A shorter ID is used whole, and IDs that agree in those characters
    // share a player.
    Answer(onResult, onError, [this, playerID = "local-" + request.id.substr(0, 16)] {
        LoginResult result{playerID, {playerID, "player"}, ReadCombinedInfo()};
        // Reached only once both files have been read, so a login that fails on a damaged file
        // does not set the flag.
        loggedIn = true;
        return result;
    });
}

void LocalBackend::GetCombinedInfo(const std::string&, Callback<const CombinedInfo&> onResult, ErrorCallback onError) {
    Answer(onResult, onError, ReadCombinedInfo);
}

void LocalBackend::GetTitleData(Callback<const Texts&> onResult, ErrorCallback onError) {
    Answer(onResult, onError, ReadTitleData);
}

void LocalBackend::GetPlayerSegments(Callback<const std::vector<std::string>&> onResult, ErrorCallback onError) {
    Answer(onResult, onError, [] { return ReadFile(PLAYER_FILE).Get<std::vector<std::string>>("segments"); });
}

// The known version is ignored and the records are sent in full each time, which the interface
// allows.
void LocalBackend::GetReadOnlyData(const std::string&, std::optional<uint32_t>, Callback<const ReadOnlyData&> onResult,
                                   ErrorCallback onError) {
    Answer(onResult, onError, ReadPlayerData);
}

void LocalBackend::WritePlayerEvent(const std::string& name, const KeyedRecord& body, ErrorCallback onError) {
    Record({{"event", name}, {"params", body}}, onError);
}

void LocalBackend::UpdateUserData(const Texts& entries, const std::vector<std::string>& keysToRemove,
                                  ErrorCallback onError) {
    Record({{"userData", entries}, {"removed", keysToRemove}}, onError);
}

// Unlike Answer, this tests for an outage during the call itself and posts only the error. Success
// calls nothing back, and a failed write is logged by LocalFiles without reaching onError.
void LocalBackend::Record(const KeyedRecord& line, ErrorCallback onError) {
    if (const auto outage = Outage()) return Engine::Post({this, [=] { onError(*outage); }});
    LocalFiles::AppendLine(EVENTS_FILE, line);
}
