#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class Image;
class ItemReward;
class Text;

/// The picture and the amount of one reward.
class RewardDisplay : public Component {
public:
    struct Parts {
        Ref<Image> iconImage;
        Ref<Text> amountDisplay;
    };

    explicit RewardDisplay(Parts parts) : parts(std::move(parts)) {}

    void DisplayReward(std::shared_ptr<ItemReward> reward, bool isDoubled);
    /// Explains the reward in the tooltip.
    void HandleRewardSelected();

private:
    Parts parts;
    std::shared_ptr<ItemReward> displayedReward;
};

/// One day of the daily reward's week.
class DailyRewardDisplay : public RewardDisplay {
public:
    enum class DailyRewardWeekLocations { Today, Tomorrow, AnotherDay };

    /// What is shown only at one location, and the mark of a collected day.
    struct Looks {
        std::vector<Ref<SceneObject>> todayDisplay;
        std::vector<Ref<SceneObject>> tomorrowDisplay;
        std::vector<Ref<SceneObject>> standardDisplay;
        Ref<SceneObject> checkmark;
    };

    DailyRewardDisplay(Parts parts, Looks looks) : RewardDisplay(std::move(parts)), looks(std::move(looks)) {}

    /// Only today's reward shows the doubling.
    void SetupDailyRewardCell(std::shared_ptr<ItemReward> reward, DailyRewardWeekLocations location, bool isGathered,
                              bool isDoubled);

private:
    Looks looks;
};
