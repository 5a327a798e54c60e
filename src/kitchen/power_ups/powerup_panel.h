/*
 * Declares a panel whose open and close calls return at once and report back through callbacks
 * when the animation ends.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/animation/animator_driver.h"

class IDMappedComponent;
class PowerupReward;

/// A panel that presents a gift of power-ups, and grants them once it has opened.
class PowerupPanel : public Component {
public:
    using Rewards = std::vector<std::shared_ptr<PowerupReward>>;

    PowerupPanel(Ref<Corvane::AnimatorDriver> animator, std::vector<Ref<IDMappedComponent>> powerupDisplays)
        : animator(std::move(animator)), powerupDisplays(std::move(powerupDisplays)) {}

    void OpenPowerupPanel(Rewards rewards, Action onPanelOpened);
    void ClosePowerupPanel(Action onCloseComplete);
    // OpenPowerupPanel calls this itself; called alone, it changes what is shown without granting
    // anything.
    void SetupPowerups(Rewards rewards);
    void CleanupPowerupPanel() { powerupRewards.clear(); }

private:
    Ref<Corvane::AnimatorDriver> animator;
    std::vector<Ref<IDMappedComponent>> powerupDisplays;
    // Must stay filled until opening completes, since the grant reads it then.
    Rewards powerupRewards;
};
