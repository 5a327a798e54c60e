/*
 * Turns an appliance record into a sprite and a title. Both DisplayAppliance calls end in
 * SetApplianceSpriteResource, which hands the sprite to the subclass: one draws it with a
 * SpriteRenderer, the other with an Image.
 */
#include "kitchen/views/appliance_display.h"

#include "app/streaming/sprite_resource.h"
#include "content/market/appliance_data.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

void AbstractApplianceDisplay::DisplayAppliance(const std::shared_ptr<ApplianceData>& record) {
    if (!record) return;
    // The title is optional, and both subclasses leave it out by default.
    if (displayNameTitle) displayNameTitle->SetText(record->DisplayName());
    DisplayAppliance(record, record->UpgradeLevel());
}

void AbstractApplianceDisplay::DisplayAppliance(const std::shared_ptr<ApplianceData>& record, int64_t level) {
    if (!record) return;
    SetApplianceSpriteResource(
        std::make_shared<SpriteResource>(record->GetApplianceLevelData(level)->ApplianceSpriteAddress()));
}

// The new sprite is set before the old resource is let go, so the display does not depend on a
// resource that has just been released. It also has to be read before the move empties the
// pointer. Null clears the picture.
void AbstractApplianceDisplay::SetApplianceSpriteResource(std::shared_ptr<SpriteResource> resource) {
    SetDisplaySprite(resource ? resource->Get() : nullptr);
    applianceSpriteResource = std::move(resource);
}

ApplianceDisplay::ApplianceDisplay(Ref<SpriteRenderer> applianceSpriteRenderer, Ref<Text> displayNameTitle)
    : AbstractApplianceDisplay(std::move(displayNameTitle)),
      applianceSpriteRenderer(std::move(applianceSpriteRenderer)) {}

SpritePtr ApplianceDisplay::DisplaySprite() const {
    return applianceSpriteRenderer->GetSprite();
}

void ApplianceDisplay::SetDisplaySprite(SpritePtr sprite) {
    applianceSpriteRenderer->SetSprite(std::move(sprite));
}

UIApplianceDisplay::UIApplianceDisplay(Ref<Image> applianceImage, Ref<Text> displayNameTitle)
    : AbstractApplianceDisplay(std::move(displayNameTitle)), applianceImage(std::move(applianceImage)) {}

SpritePtr UIApplianceDisplay::DisplaySprite() const {
    return applianceImage->GetSprite();
}

void UIApplianceDisplay::SetDisplaySprite(SpritePtr sprite) {
    applianceImage->SetSprite(std::move(sprite));
}
