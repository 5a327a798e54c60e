/*
 * Builds the tooltip's objects and wires them to its logic. The root holds a backing that catches
 * taps and a sheet with the dimming and the card, both hidden at first. The Tooltip component goes
 * on the root, which is not hidden, while the popup that it animates is the sheet.
 */
#include "app/popups/popup_template.h"
#include "app/popups/tooltip.h"
#include "app/ui_kit/kit.h"

using namespace Corvane;

Ref<Tooltip> BuildTooltip(Ref<SceneObject> canvas) {
    const auto root = kit::Box(canvas, "Tooltip").Fill();
    const auto backing = kit::Box(root, "Backing").Fill().Hidden();
    const auto sheet = kit::Box(root, "Sheet").Hidden();
    // The dimming lies over the backing, so it must not take the taps meant for it.
    kit::Backdrop(sheet, "Dim", kit::DIM.WithAlpha(0.4f))->SetRaycastTarget(false);

    // The card lets taps through to the backing, so a tap anywhere but on the button dismisses it.
    const auto card =
        kit::Card(sheet, "Panel").Width(820).CentredAt(kit::CENTRE).AsColumn({.padding = {40, 36, 40, 44}});
    const auto heading = kit::Column(card, "Heading", {.spacing = 8});
    const auto icon = kit::Picture(heading, "Picture").Size(170, 170);
    const auto title = kit::Value(heading, "Title", kit::HEADING);
    const auto description = kit::Well(card, "Description").AsColumn({.padding = {32, 24}});
    const auto body = kit::Value(description, "Body", kit::BODY);
    // This row, not the button inside it, is what the display switches off when there is no label.
    const auto buttons = kit::Row(card, "Buttons");
    const auto button = kit::Button(buttons, "Button - Tooltip", {});

    const auto display = card.Object().AddComponent<TooltipDisplay>(TooltipDisplay::Parts{
        .titleIcon = icon,
        .titleLabel = title,
        .descriptionContainer = description.Object(),
        .bodyText = body,
        .button = buttons,
        .buttonText = kit::LabelOf(button),
    });
    // The usual animation springs a child named "Panel", so the card under the sheet has to keep
    // that name.
    const auto tooltip = root->AddComponent<Tooltip>(MakePopup<AnimatedPopup>(sheet), display, backing);
    backing->AddComponent<Button>()->OnClick.Add(tooltip, &Tooltip::CloseTooltip);
    button->OnClick.Add(tooltip, &Tooltip::HandleTooltipButton);
    return tooltip;
}
