/*
 * Declares an achievement store with a map in memory, a sign-in flag and a flag for unsaved
 * changes.
 */
#pragma once

#include "engine/core/ordered.h"
#include "platform/game_services.h"

/// Keeps achievement progress in the data folder.
class LocalGameServices final : public IGameServices, public Tracked {
public:
    void Activate() override;
    void Authenticate(Callback<bool> onResult) override;
    bool IsAuthenticated() const override { return authenticated; }

    void LoadAchievements(Callback<const std::vector<PlatformAchievement>&> onLoaded) override;
    // Answers whether the player was signed in at the call, even when the value did not rise.
    void ReportProgress(const std::string& id, double percent, Callback<bool> onResult) override;
    void ShowAchievementsUI() override;

private:
    std::vector<PlatformAchievement> Achievements() const;
    void SaveIfChanged();

    // Percentages by achievement ID, empty until Activate or an accepted report fills it.
    OrderedMap<std::string, double> progress;
    bool authenticated = false;
    bool changed = false;
};
