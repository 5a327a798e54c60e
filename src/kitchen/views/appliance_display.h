#pragma once

#include "engine/core/event.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

class ApplianceData;
class Image;
class SpriteRenderer;
class SpriteResource;
class Text;

/// Shows a still picture of an appliance at one upgrade level, with its name where there is a title for it.
class AbstractApplianceDisplay : public Component {
public:
    explicit AbstractApplianceDisplay(Ref<Text> displayNameTitle) : displayNameTitle(std::move(displayNameTitle)) {}

    /// At the player's level. No record changes nothing.
    void DisplayAppliance(const std::shared_ptr<ApplianceData>& record);
    /// Leaves the title as it is.
    void DisplayAppliance(const std::shared_ptr<ApplianceData>& record, int64_t level);
    void ClearAppliance() { SetApplianceSpriteResource(nullptr); }

    const std::shared_ptr<SpriteResource>& ApplianceSpriteResource() const { return applianceSpriteResource; }
    void SetApplianceSpriteResource(std::shared_ptr<SpriteResource> resource);
    virtual SpritePtr DisplaySprite() const = 0;
    virtual void SetDisplaySprite(SpritePtr sprite) = 0;

    /// For a button's click.
    void HandleApplianceDisplaySelected() { OnApplianceDisplaySelected(*this); }
    Event<AbstractApplianceDisplay&> OnApplianceDisplaySelected;

private:
    Ref<Text> displayNameTitle;
    std::shared_ptr<SpriteResource> applianceSpriteResource;
};

/// An appliance in the world.
class ApplianceDisplay : public AbstractApplianceDisplay {
public:
    explicit ApplianceDisplay(Ref<SpriteRenderer> applianceSpriteRenderer, Ref<Text> displayNameTitle = {});

    SpritePtr DisplaySprite() const override;
    void SetDisplaySprite(SpritePtr sprite) override;

private:
    Ref<SpriteRenderer> applianceSpriteRenderer;
};

/// An appliance on a canvas.
class UIApplianceDisplay : public AbstractApplianceDisplay {
public:
    explicit UIApplianceDisplay(Ref<Image> applianceImage, Ref<Text> displayNameTitle = {});

    const Ref<Image>& ApplianceImage() const { return applianceImage; }
    SpritePtr DisplaySprite() const override;
    void SetDisplaySprite(SpritePtr sprite) override;

private:
    Ref<Image> applianceImage;
};
