#pragma once

#include <memory>

#include "engine/scene/component.h"

class ParticleSystem;
class Text;

namespace Corvane::inline Ads {
class PlacementReward;
}

/// Pays currency for each video watched, a few times in each cooldown, and counts down to the next views when there
/// are none. It refreshes whenever it is switched on.
class WatchAndEarnController : public Component {
public:
    static constexpr auto REWARD_DISPLAY_FORMATTER = "+<sprite name=\"{0}\">{1}";

    struct Parts {
        Ref<Text> avaliableWatchCounter;
        Ref<Text> rewardAmountDisplay;
        /// Lies over the watch button while there is nothing to watch, and holds the countdown.
        Ref<SceneObject> noVideosBacking;
        Ref<Text> timerWaitComponent;
        Ref<ParticleSystem> celebration;
    };

    explicit WatchAndEarnController(Parts parts) : parts(std::move(parts)) {}

    void HandleWatchButtonSelected();

    void EnableStep() override { UpdateUI(); }

private:
    void UpdateUI();
    void UpdateTimer();
    void HandleVideoReward(std::shared_ptr<const Corvane::PlacementReward> reward);
    void HandleVideoClosed();

    Parts parts;
    /// A reward that is still to be celebrated, once its video no longer covers the panel.
    bool hasEarned = false;
};
