#pragma once

#include <memory>
#include <string>

#include "framework/popups/animated_popup.h"

class Image;
class ITooltipData;
class ResourceAddress;
class Sprite;
class Text;

namespace Corvane::inline Popups {

/// The face of the tooltip: an icon, a title, and a body and a button that show only when they have a text.
class TooltipDisplay : public Component {
public:
    struct Parts {
        Ref<Image> titleIcon;
        Ref<Text> titleLabel;
        Ref<SceneObject> descriptionContainer;
        Ref<Text> bodyText;
        Ref<SceneObject> button;
        Ref<Text> buttonText;
    };

    explicit TooltipDisplay(Parts parts) : parts(std::move(parts)) {}

    void SetupDisplay(std::shared_ptr<const Sprite> icon, const std::string& title, const std::string& body,
                      const std::string& buttonText);
    void ClearDisplay() { SetupDisplay(nullptr, {}, {}, {}); }

private:
    Parts parts;
};

/// The game's one tooltip, `PopupManager::ToolTip()`. It opens over the popups without joining their stack.
class Tooltip : public Component {
public:
    enum class TooltipState { Closed, Opening, Open, Closing };

    Tooltip(Ref<AnimatedPopup> tooltipPopup, Ref<TooltipDisplay> tooltipDisplay, Ref<SceneObject> tooltipBacking);

    /// Replaces whatever it shows, in any state. The texts are translated already.
    void ShowTooltip(std::shared_ptr<const Sprite> sprite, const std::string& title, const std::string& body,
                     const std::string& buttonLabel = {}, Action onButtonPressed = {});
    void ShowTooltip(const ResourceAddress& spriteAddress, const std::string& title, const std::string& body,
                     const std::string& buttonLabel = {}, Action onButtonPressed = {});
    /// Ignored unless it is fully open.
    void CloseTooltip();
    void HandleTooltipButton();

    TooltipState State() const { return currentState; }

private:
    Routine OpenRoutine();
    Routine CloseRoutine();

    Ref<AnimatedPopup> tooltipPopup;
    Ref<TooltipDisplay> tooltipDisplay;
    Ref<SceneObject> tooltipBacking;
    Action onButtonSelected;
    TooltipState currentState = TooltipState::Closed;
    RoutineHandle transition;
};

/// Shows the tooltip of a rule or a power-up. Its owner binds `HandleTooltipSelect` to a tap.
class TooltipSelector : public Component {
public:
    explicit TooltipSelector(std::string tooltipDescriptionID = {}, std::shared_ptr<const Sprite> tooltipSprite = {});

    void Populate(const ITooltipData& tooltipData);
    void HandleTooltipSelect();

private:
    std::string tooltipDescriptionID;
    std::shared_ptr<const Sprite> tooltipSprite;
};

} // namespace Corvane::inline Popups

/// Builds the tooltip, closed, on the popup canvas.
Ref<Corvane::Tooltip> BuildTooltip(Ref<SceneObject> canvas);
