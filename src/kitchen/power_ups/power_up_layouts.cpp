/*
 * Assembles the power-up tokens, pictures and gift panel from kit pieces and attaches the
 * components that run them. BuildToken makes the shared face and returns its parts; the two toggle
 * builders add their own controller, and the pause menu's also adds a running badge and a name.
 * Tokens come out without a power-up and wait for Populate, while the gift panel fills its
 * pictures as it is built.
 */
#include "kitchen/power_ups/power_up_layouts.h"

#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "content/power_ups/power_up_data.h"
#include "framework/widgets/press_and_hold.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/views/id_mapped_component.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

constexpr float TOKEN_SIZE = 168;

AbstractPowerUpToggle::Parts BuildToken(kit::Node token) {
    const auto toggle = token.Size(TOKEN_SIZE, TOKEN_SIZE)->AddComponent<PressAndHoldToggle>();
    // The visible pieces are children of this face rather than of the token, so they follow
    // whatever the feel does to it.
    const kit::Node face = kit::AddFeel(toggle, "sfx/toggle");

    const auto rays = kit::Sunburst(face, 290);
    const auto backing = kit::Picture(face, "Backing", "atlas_hud/Token_Backing").Fill();
    const auto glow = kit::Glow(face, 150);
    kit::Picture(face, "Rim", "atlas_hud/Token_Rim").Fill();
    const auto chosenRim = kit::Picture(face, "Chosen", "atlas_hud/Token_Rim_Chosen").Fill();
    // An anchor without a size of its own. AnimatedPowerUpDisplay creates the power-up's icon
    // under it, and the scale of 0.84 applies to that icon.
    const kit::Node icon = kit::Box(face, "Icon").Size(0, 0).CentredAt(kit::CENTRE, {0, 3}).Scaled(0.84f);
    const auto tick = kit::Icon(face, "Check", 64).Named("Tick").CentredAt(kit::TOP_LEFT, {26, -28}).Animated(kit::POP);
    // These three follow the toggle's state by themselves, so the toggle classes do not have to
    // switch them.
    for (const kit::Node shown : {rays, chosenRim, tick}) kit::ShowWhile(toggle, true, shown);

    const auto inset = kit::Picture(face, "Count", "atlas_hud/Token_Count").CentredAt(kit::BOTTOM_RIGHT, {-26, 28});
    const auto count = kit::Value(inset, "Amount", kit::OUTLINED_SMALL.Sized(34)).Fill({6, 4, 6, 6});
    const auto banner = kit::Badge(face, "Recommended", kit::Tone::Danger, "PowerUp_Recommended")
                            .CentredAt(kit::TOP, {0, 6})
                            .Animated(kit::BOB)
                            .Hidden();

    const auto tooltip = token->AddComponent<TooltipSelector>();
    toggle->OnLongPress.Add(tooltip, &TooltipSelector::HandleTooltipSelect);
    // The backing takes the backing colour, the count's inset its own colour and the glow the
    // highlight colour. The rays are in no list, so they keep the colour they were built with.
    const AbstractPowerUpDisplay::Tinted tinted{.backgroundColourizedItems = {backing},
                                                .powerUpNumberInsetColourizedItems = {inset},
                                                .highlightedItems = {glow}};
    return {.powerUpDisplay = token->AddComponent<AnimatedPowerUpDisplay>(tinted, icon),
            .powerUpCount = count,
            .powerUpToggle = toggle,
            .tooltipSelector = tooltip,
            .recommendedBanner = banner.Object()};
}

} // namespace

kit::Part<AnimatedPowerUpToggle> BuildPowerUpToggle(kit::Node parent, std::string name) {
    const kit::Node token = kit::Box(parent, std::move(name));
    // No id is passed on, so StartStep has nothing to populate; whoever builds the token must call
    // Populate.
    return token->AddComponent<AnimatedPowerUpToggle>(BuildToken(token));
}

kit::Part<PauseMenuPowerUpToggle> BuildPauseMenuPowerUpToggle(kit::Node parent, std::string name) {
    const kit::Node column = kit::Column(parent, std::move(name), {.spacing = 0}).Width(236);
    const kit::Node token = kit::Box(column, "Toggle");
    // The toggle control, tooltip and display sit on the inner token, while the controller goes on
    // the column, which also holds the name.
    const AbstractPowerUpToggle::Parts parts = BuildToken(token);
    // Passed on as the controller's checkmark, which its Refresh shows while the timer is active.
    const auto running =
        kit::Badge(token, "Running", kit::Tone::Go, "PowerUp_Running").CentredAt(kit::TOP, {0, -10}).Hidden();
    const auto label = kit::Value(column, "Name", kit::STRONG.Sized(28)).Height(44);
    return column->AddComponent<PauseMenuPowerUpToggle>(parts, running.Object(), label);
}

kit::Part<IconPowerUpDisplay> BuildPowerUpPicture(kit::Node parent, std::string name, float size) {
    const kit::Node root = kit::Box(parent, std::move(name)).Size(size, size);
    // The rays reach past the picture: a size of 200 gives 320. They are in bgGlowItems, so they
    // take the power-up's backing glow colour.
    const AbstractPowerUpDisplay::Tinted tinted{.bgGlowItems = {kit::Sunburst(root, size * 1.6f)}};
    return root->AddComponent<IconPowerUpDisplay>(tinted, kit::Picture(root, "Icon").Fill().Animated(kit::BOB));
}

kit::Part<PowerupPanel> BuildPowerupPanel(kit::Node parent) {
    const kit::Node root = kit::Box(parent, "PowerupPanel");
    const auto dialog = kit::Dialog(root, {.title = "PowerUp_Gift_Title", .width = 960, .tone = kit::Tone::Gold});
    // The panel has no buttons of its own; its owner closes it through ClosePowerupPanel.
    dialog.buttons.Hidden();

    const kit::Node row = kit::Row(dialog.body, "PowerUps");
    std::vector<Ref<IDMappedComponent>> displays;
    // Each known power-up gets a column up front, hidden and marked with its id.
    // PowerupPanel::SetupPowerups later shows those that match the gift, so opening the panel
    // builds nothing.
    for (const auto& [id, powerUp] : KitchenServices::Data().PowerUps()) {
        const kit::Node column = kit::Column(row, id, {.spacing = 8}).Width(250).Hidden();
        BuildPowerUpPicture(column, "Picture", 200)->InitializePowerUpDisplay(id);
        kit::Value(column, "Name", kit::STRONG.Sized(32), powerUp->DisplayName()).Height(84);
        displays.push_back(column->AddComponent<IDMappedComponent>(id));
    }
    kit::Sparkles(row, {700, 220});
    return root->AddComponent<PowerupPanel>(AddPopupAnimator(root), std::move(displays));
}
