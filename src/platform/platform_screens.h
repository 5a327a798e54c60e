#pragma once

#include <string>
#include <vector>

#include "platform/game_services.h"

/// The screens that a phone's services would lay over the game. The local services have them drawn by the game.
class IPlatformScreens {
public:
    virtual ~IPlatformScreens() = default;

    /// Plays the house clip. `onWatched` comes at its end, unless the player closes it before that.
    virtual void ShowClip(Action onWatched, Action onClosed) = 0;
    virtual void ConfirmPurchase(const std::string& title, const std::string& price, Callback<bool> onAnswer) = 0;
    virtual void ShowAchievements(const std::vector<PlatformAchievement>& achievements) = 0;
};
