#pragma once

#include <memory>

#include "content/core/entity_data.h"

class Sprite;

/// The texts of one tooltip. Read from content it holds localization keys, under the id of the thing it explains;
/// built in code it holds texts that are ready to show.
class TooltipDescription : public EntityData {
public:
    TooltipDescription() = default;
    explicit TooltipDescription(const EntityData& entity);
    TooltipDescription(std::string title, std::string body, std::string buttonLabel = {});

    /// Keys are translated; texts that are ready to show are shown as they are.
    std::string Title() const;
    std::string Body() const;
    std::string ButtonLabel() const;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

private:
    std::string title;
    std::string body;
    std::string buttonLabel;
    bool readyToShow = false;
};

/// Something that the shared tooltip can explain.
class ITooltipData {
public:
    virtual ~ITooltipData() = default;

    virtual std::string GetTooltipDescriptionID() const = 0;
    virtual std::shared_ptr<const Sprite> GetTooltipSprite() const = 0;
};
