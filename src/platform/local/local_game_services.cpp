/*
 * Keeps the progress of achievements in memory and copies it to a JSON file. Activate loads the
 * file, ReportProgress raises values once the player is signed in, and a posted step saves them
 * and answers the caller. Lists are built when the posted step runs, so they include progress
 * reported up to then.
 */
#include "platform/local/local_game_services.h"

#include "engine/core/engine.h"
#include "platform/local/local_files.h"
#include "platform/platform_screens.h"

namespace {

constexpr std::string_view FILE_NAME = "achievements.json";

} // namespace

void LocalGameServices::Activate() {
    LocalFiles::Read(FILE_NAME, [this](const KeyedRecord& file) {
        // Values from the file are brought into range, so 120 is taken as 100 and -5 as 0.
        for (const auto& [id, percent] : file) progress[id] = std::clamp(percent.As<double>(), 0.0, 100.0);
    });
}

void LocalGameServices::Authenticate(Callback<bool> onResult) {
    Engine::Post({this, [this, onResult] {
                      authenticated = !Platform::Get().faults.signInFails;
                      onResult(authenticated);
                  }});
}

void LocalGameServices::LoadAchievements(Callback<const std::vector<PlatformAchievement>&> onLoaded) {
    Engine::Post({this, [this, onLoaded] { onLoaded(Achievements()); }});
}

void LocalGameServices::ReportProgress(const std::string& id, double percent, Callback<bool> onResult) {
    percent = std::min(percent, 100.0);
    // Only a higher value counts: after 60, a report of 40 changes nothing, while 130 is cut to
    // 100 and stored.
    if (authenticated && percent > ValueOr(progress, id)) {
        progress[id] = percent;
        changed = true;
    }
    // `accepted` is copied at the call, so signing in before the step runs does not turn a refused
    // report into an accepted one.
    Engine::Post({this, [this, onResult, accepted = authenticated] {
                      // When several reports come before the first step runs, that step writes
                      // them all and the later ones find nothing to save.
                      SaveIfChanged();
                      onResult(accepted);
                  }});
}

void LocalGameServices::ShowAchievementsUI() {
    Engine::Post({this, [this] {
                      if (const auto screens = Platform::Get().screens) screens->ShowAchievements(Achievements());
                  }});
}

std::vector<PlatformAchievement> LocalGameServices::Achievements() const {
    std::vector<PlatformAchievement> achievements;
    for (const auto& [id, percent] : progress) achievements.push_back({id, percent});
    return achievements;
}

void LocalGameServices::SaveIfChanged() {
    // The flag is cleared before the write, so a write that fails is not tried again until
    // progress rises once more.
    if (std::exchange(changed, false)) LocalFiles::Write(FILE_NAME, Json::WritePretty(progress));
}
