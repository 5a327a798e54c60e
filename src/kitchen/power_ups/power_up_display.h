#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/animation/animator_driver.h"

class Graphic;
class Image;
class PowerUpData;

/// Shows one power-up, and gives the graphics around it that power-up's colours.
class AbstractPowerUpDisplay : public Component {
public:
    using Graphics = std::vector<Ref<Graphic>>;
    struct Tinted {
        Graphics backgroundColourizedItems = {};
        Graphics bgGlowItems = {};
        Graphics powerUpNumberInsetColourizedItems = {};
        Graphics highlightedItems = {};
    };

    explicit AbstractPowerUpDisplay(Tinted tinted) : tinted(std::move(tinted)) {}

    /// Replaces the power-up that it showed before.
    void InitializePowerUpDisplay(const std::string& id);
    void CleanupDisplay();
    /// The colours are put on again at the end of the frame.
    void SetDirty() { isDirty = true; }

    const std::string& PowerUpID() const { return powerUpID; }
    const std::shared_ptr<PowerUpData>& PowerUp() const { return powerUp; }

    void LateStep() override;

private:
    virtual void ShowIcon(const PowerUpData& record) = 0;
    virtual void RemoveIcon() = 0;
    void RefreshVisuals();

    Tinted tinted;
    std::string powerUpID;
    std::shared_ptr<PowerUpData> powerUp;
    bool isDirty = false;
};

/// A power-up as an icon that comes alive while it is chosen.
class AnimatedPowerUpDisplay : public AbstractPowerUpDisplay {
public:
    AnimatedPowerUpDisplay(Tinted tinted, Ref<SceneObject> animatorDriverParent)
        : AbstractPowerUpDisplay(std::move(tinted)), animatorDriverParent(std::move(animatorDriverParent)) {}

    void SetAnimation(bool on);

    /// An animator forgets its parameters while it is off.
    void EnableStep() override { SetAnimation(animated); }

private:
    void ShowIcon(const PowerUpData& record) override;
    void RemoveIcon() override;

    Ref<SceneObject> animatorDriverParent;
    Ref<Corvane::AnimatorDriver> powerupAnimation;
    bool animated = false;
};

/// A power-up as a still, glowing picture.
class IconPowerUpDisplay : public AbstractPowerUpDisplay {
public:
    IconPowerUpDisplay(Tinted tinted, Ref<Image> powerUpIcon)
        : AbstractPowerUpDisplay(std::move(tinted)), powerUpIcon(std::move(powerUpIcon)) {}

private:
    void ShowIcon(const PowerUpData& record) override;
    void RemoveIcon() override;

    Ref<Image> powerUpIcon;
};
