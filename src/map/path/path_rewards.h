#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/animation/animator_driver.h"

class Image;
class ItemReward;
class WorldEventData;

/// Something that hangs on a path item and is revealed when the player reaches that.
class MapPathReward : public Component {
public:
    /// Calls back when the reveal has finished; after an instant one, at once.
    virtual void RevealPathReward(bool instantReveal, Action onPathRewardRevealed = {}) = 0;
};

/// The present on a node. It opens into the gift box.
class SmallPresentReward : public MapPathReward {
public:
    static constexpr auto OPEN_ANIMATION = "Open";
    static constexpr auto INSTANT_OFF_ANIMATION = "InstantOff";
    static constexpr auto OPEN_ANIMATION_COMPLETE = "OpenComplete";
    static constexpr auto LOCKED_PRESENT_TOOLTIP_ID = "lockedPresent";

    enum class PresentState { Locked, Unlocking, Unlocked };

    SmallPresentReward(Ref<Corvane::AnimatorDriver> presentAnimation, Ref<Image> rewardIcon);

    void InitializeReward(std::shared_ptr<ItemReward> contents);
    void RevealPathReward(bool instantReveal, Action onPathRewardRevealed) override;
    void HandleTap();

    /// Raised in the frame in which the player gets the reward, before the gift box closes.
    Event<> OnRewardApplied;

private:
    void OpenGiftBox();
    void FinishReveal();

    Ref<Corvane::AnimatorDriver> presentAnimation;
    Ref<Image> rewardIcon;
    std::shared_ptr<ItemReward> reward;
    PresentState currentState = PresentState::Locked;
    Action onRevealed;
};

/// A reward that is no more than an animation, after which a kind may do more.
class AnimatedPathReward : public MapPathReward {
public:
    static constexpr auto INSTANT_REVEAL_TRIGGER = "InstantOn";
    static constexpr auto REVEAL_TRIGGER = "FadeOn";
    static constexpr auto REVEAL_ANIMATION_COMPLETE_FLAG = "RevealComplete";

    explicit AnimatedPathReward(Ref<Corvane::AnimatorDriver> rewardAnimation);

    void RevealPathReward(bool instantReveal, Action onPathRewardRevealed) override;

private:
    Ref<Corvane::AnimatorDriver> rewardAnimation;
};

/// The truck that drives up when a gate opens.
class TruckUnlockReward : public AnimatedPathReward {
public:
    using AnimatedPathReward::AnimatedPathReward;

    void RevealPathReward(bool instantReveal, Action onPathRewardRevealed) override;
};

/// What waits behind the last lock of an event's map. Its reveal ends in the event's completion popup.
class EventReward : public AnimatedPathReward {
public:
    using AnimatedPathReward::AnimatedPathReward;

    void InitializeEventReward(std::shared_ptr<WorldEventData> event) { eventData = std::move(event); }
    void RevealPathReward(bool instantReveal, Action onPathRewardRevealed) override;

private:
    void ShowCompletePopup();

    std::shared_ptr<WorldEventData> eventData;
    Action pathRewardRevealComplete;
};
