#pragma once

#include <memory>
#include <string>

#include "app/popups/tooltip.h"
#include "engine/scene/component.h"

class AbstractPowerUpDisplay;
class KitchenController;
class PowerUpData;
class PowerUpTimer;
class Text;
class Toggle;

/// Chooses one power-up for use, and shows how many will be left. Switched on with none held, it offers more. Given an
/// id when it is made, it populates itself when it starts.
class AbstractPowerUpToggle : public Component {
public:
    static constexpr auto NEED_MORE_POWER_UPS_SYMBOL = "+";

    struct Parts {
        Ref<AbstractPowerUpDisplay> powerUpDisplay;
        Ref<Text> powerUpCount;
        Ref<Toggle> powerUpToggle;
        Ref<Corvane::TooltipSelector> tooltipSelector;
        Ref<SceneObject> recommendedBanner;
    };

    explicit AbstractPowerUpToggle(Parts parts, std::string powerUpID = {});

    /// Both replace the power-up that it stood for before.
    void Populate(const std::string& id);
    void Populate(const std::shared_ptr<PowerUpData>& powerUp);
    virtual void Cleanup();
    virtual void Refresh();
    /// Switches it off when the player has none.
    void ValidateToggleState();
    void SetRecommendedBanner(bool shown);

    bool IsOn() const;
    void SetIsOn(bool on);
    bool IsPopulated() const { return isPopulated; }
    const std::string& PowerUpID() const { return powerUpID; }
    const Ref<AbstractPowerUpDisplay>& PowerUpDisplay() const { return parts.powerUpDisplay; }
    const Ref<Text>& PowerUpCount() const { return parts.powerUpCount; }
    const Ref<Toggle>& PowerUpToggle() const { return parts.powerUpToggle; }

    void StartStep() override;

private:
    void OfferMore();
    void HandlePremiumStorePopupClosed();

    Parts parts;
    std::string powerUpID;
    Ref<Corvane::Popup> openOffer;
    bool isPopulated = false;
};

/// A power-up toggle whose icon moves while it is on.
class AnimatedPowerUpToggle : public AbstractPowerUpToggle {
public:
    using AbstractPowerUpToggle::AbstractPowerUpToggle;

    void Refresh() override;
};

/// A power-up toggle for the middle of a level. While its power-up runs it shows a tick and cannot be switched on.
class PauseMenuPowerUpToggle : public AnimatedPowerUpToggle {
public:
    PauseMenuPowerUpToggle(Parts parts, Ref<SceneObject> checkmark, Ref<Text> powerUpName);

    /// Call it after `Populate`.
    void SetKitchenController(KitchenController& kitchen);
    void Cleanup() override;
    void Refresh() override;

private:
    void LeaveTimer();

    Ref<SceneObject> checkmark;
    Ref<Text> powerUpName;
    Ref<PowerUpTimer> powerUpTimer;
};
