/*
 * Stands in for the device, the network and the social service on a desktop. The identifier is
 * looked for in memory, then in its file, and is made only if both are empty. Pings and the social
 * start are answered by posted steps that consult the platform's faults.
 */
#include "platform/local/local_device.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_files.h"

std::string LocalDevice::UniqueIdentifier() {
    constexpr std::string_view FILE_NAME = "device_id";
    // Trim takes off the line break that is written after the identifier below. A file with
    // nothing but blanks counts as missing.
    if (identifier.empty()) identifier = Trim(Files::Read(LocalFiles::PathOf(FILE_NAME)).value_or(""));
    if (identifier.empty()) {
        // A generator of its own, so that a first start draws the same game as any other.
        RandomGenerator generator(~Engine::Current().Setup().seed);
        // Drawn in a statement of its own, because C++ does not fix the order in which two calls
        // among the arguments would run.
        const uint64_t high = generator.Next();
        // Each half is padded to 16 hex digits, so the identifier always has 32: a half of 255
        // becomes 00000000000000ff.
        identifier = fmt::format("{:016x}{:016x}", high, generator.Next());
        LocalFiles::Write(FILE_NAME, identifier + "\n");
    }
    return identifier;
}

bool IsOpenableAddress(std::string_view url) {
    const bool known = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // The character is taken as unsigned, since bytes from 0x80 up could otherwise be negative and
    // count as control characters.
    return known && std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool LocalDevice::OpenURL(const std::string& url) {
    if (!IsOpenableAddress(url)) {
        Log::Warning("Not opening \"{0}\": it is not a web or mail address.", url);
        return false;
    }
    // SDL runs the desktop's opener itself with the address as its one argument: no command line is made from it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {0}: {1}", url, SDL_GetError());
    return false;
}

std::shared_ptr<const Ping> LocalNetwork::StartPing(const std::string&) {
    auto ping = std::make_shared<Ping>();
    // The step holds a share of the ping, so it can write to it even if the caller has let go by
    // then.
    Engine::Post(Action::Unowned([ping] { *ping = {.isDone = true, .answered = !Platform::Get().faults.networkOff}; }));
    return ping;
}

void LocalSocial::Initialize(Action onComplete, Callback<bool>) {
    Engine::Post({this, [this, onComplete] {
                      // onComplete runs after a failure too, so the caller has to ask
                      // IsInitialized how it went.
                      initialized = !Platform::Get().faults.socialFails;
                      onComplete();
                  }});
}

void LocalSocial::ActivateApp() {
    LocalFiles::AppendLine(LocalAnalytics::LOG_FILE, {{"social", "app_activated"}});
}
