#pragma once

#include <memory>
#include <string>

#include "map/path/map_path_item.h"

class AbstractIngredientDisplay;
class LockData;
class Text;

/// A gate on the path, which opens once the player has won enough of the world's keys. Keys are counted, never spent.
class AbstractGateController : public MapPathItem {
public:
    static constexpr auto MAP_LOCK_FORMATTER = "{0}/{1}";
    static constexpr auto UNLOCK_TRIGGER = "Unlock";
    static constexpr auto LOCK_TRIGGER = "Locked";
    static constexpr auto INSTANT_UNLOCK_TRIGGER = "InstantUnlock";
    static constexpr auto INSTANT_LOCK_TRIGGER = "InstantLock";
    static constexpr auto UNLOCK_ANIMATION_COMPLETE = "UnlockComplete";

    enum class LockState { Unlocked, Locked };

    struct Parts {
        std::string lockID;
        Ref<Corvane::AnimatorDriver> animator;
        Ref<Text> lockLabel;
        Ref<MapPathReward> reward = {};
    };

    /// Also writes the key counter, which stays as it is from then on.
    virtual void InitializeLock(std::shared_ptr<LockData> record);

    const std::string& LockID() const { return lockID; }
    const std::shared_ptr<LockData>& Data() const { return data; }
    bool HasRequiredKeys() const;

    bool IsLocked() const override { return !HasRequiredKeys() || !IsReachable(); }
    void SetupItem(Ref<Canvas> canvas, bool isVisible) override;
    void PlayReachAnimations(Ref<MapCameraController> renderingCamera, Action onSetupComplete) override;

    void HandleTap() { OnMapGateSelected(this); }

    Event<Ref<AbstractGateController>> OnMapGateSelected;

protected:
    explicit AbstractGateController(Parts parts);

    /// Opens the gate, then brings out what lay hidden behind it, up to and including the next gate.
    Routine PlayUnlockAnimations(Ref<MapCameraController> renderingCamera) override;

private:
    void SetLockState(LockState state, bool instantSwap);

    std::string lockID;
    Ref<Text> lockLabel;
    std::shared_ptr<LockData> data;
    LockState currentState = LockState::Locked;
};

/// The plain key gate.
class MapLockController : public AbstractGateController {
public:
    explicit MapLockController(Parts parts) : AbstractGateController(std::move(parts)) {}
};

/// A key gate that shows off a dish that waits behind it.
class MapFoodGateController : public AbstractGateController {
public:
    MapFoodGateController(Parts parts, Ref<AbstractIngredientDisplay> gateFeaturedIngredientDisplay);

    void InitializeLock(std::shared_ptr<LockData> record) override;

private:
    Ref<AbstractIngredientDisplay> gateFeaturedIngredientDisplay;
};
