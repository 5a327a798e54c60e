/*
 * Declares achievement progress as a platform keeps it, with results handed to callbacks instead
 * of being returned.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "platform/platform.h"

struct PlatformAchievement {
    std::string id;
    // Runs from 0 to 100, not from 0 to 1.
    double percentCompleted = 0;
};

/// The platform's own record of the player's achievements.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual void Activate() = 0;
    virtual void Authenticate(Callback<bool> onResult) = 0;
    virtual bool IsAuthenticated() const = 0;

    virtual void LoadAchievements(Callback<const std::vector<PlatformAchievement>&> onLoaded) = 0;
    /// Progress never goes down.
    virtual void ReportProgress(const std::string& id, double percent, Callback<bool> onResult = {}) = 0;
    // Returns nothing, so a caller does not learn here whether a screen appeared.
    virtual void ShowAchievementsUI() = 0;
};
