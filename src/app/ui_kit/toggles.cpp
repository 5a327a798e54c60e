/*
 * Builds the kit's switches, tabs and choice cards on a shared base: a box with a Toggle and the
 * feel that AddFeel gives it, made by AddToggle. Artwork goes on the toggle's face, and it follows
 * the state through OnLookChanged, by way of an animator for switches and ShowWhile for tabs and
 * cards. A tab bar has to exist before its tabs, because each tab takes its group from the bar.
 */
#include "app/ui_kit/toggles.h"

#include "app/ui_kit/buttons.h"
#include "app/ui_kit/labels.h"
#include "app/ui_kit/pictures.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "framework/animation/animator_driver.h"

namespace kit {

namespace {

/// Keeps a switch's animator in step with its toggle. An animator forgets its parameters while it is off.
class SwitchLook : public Component {
public:
    SwitchLook(Ref<Toggle> toggle, Ref<Corvane::AnimatorDriver> animator) : toggle(toggle), animator(animator) {
        // Later changes arrive through this subscription, while the state at the time of enabling
        // is written by EnableStep.
        toggle->OnLookChanged.Add(this, &SwitchLook::Refresh);
    }

    void EnableStep() override { Refresh(); }

private:
    void Refresh() { animator->SetBoolean("Toggle_State", toggle->IsOn()); }

    Ref<Toggle> toggle;
    Ref<Corvane::AnimatorDriver> animator;
};

Part<Toggle> AddToggle(Node parent, std::string name, std::string sound, bool on = false) {
    const Ref<Toggle> toggle = Box(parent, std::move(name))->AddComponent<Toggle>(on);
    AddFeel(toggle, std::move(sound));
    return toggle;
}

} // namespace

Part<Toggle> Switch(Node parent, std::string name, bool on) {
    const auto toggle = AddToggle(parent, std::move(name), "sfx/toggle", on).Size(168, 96);
    const Node face = FaceOf(toggle);
    Picture(face, "Off", "atlas_ui/Switch_Off");
    Picture(face, "On", "atlas_ui/Switch_On");
    Picture(face, "Knob", "atlas_ui/Knob");
    toggle.Object().AddComponent<SwitchLook>(toggle, Corvane::AddAnimator(toggle.Object(), "ui_switch"));
    return toggle;
}

Part<Toggle> SwitchRow(Node parent, std::string name, std::string_view icon, std::string key) {
    const Node row = Well(parent, name + " Row").AsRow({.padding = {28, 10, 20, 6}});
    Icon(row, icon, 72);
    // The label grows to take up the spare width, which pushes the switch to the right end of the
    // row.
    Label(row, std::move(key), STRONG.Sized(40).Left()).Height(96).Grow();
    return Switch(row, std::move(name));
}

Node TabBar(Node parent, std::string name) {
    const Node bar = Row(parent, std::move(name), {.spacing = 12});
    bar->AddComponent<ToggleGroup>();
    return bar;
}

Part<Toggle> Tab(Node bar, std::string name, std::string key, std::string_view icon) {
    const auto tab = AddToggle(bar, std::move(name), "sfx/tab").Height(96).AsRow({.spacing = 0});
    // The bar must be one from TabBar, which puts the ToggleGroup on it.
    tab->SetGroup(bar->GetComponent<ToggleGroup>());
    tab.Object().GetComponent<ContentSizeFitter>()->SetLimits({240, 0});

    // The face is the row's only member, so that the tab is as wide as what is on it.
    const Node face = FaceOf(tab);
    face->GetComponent<LayoutElement>()->SetSettings({.flexible = 1});
    face.Height(96).AsRow({.spacing = 12, .padding = {32, 0, 32, 4}});
    Surface(face, "Off", "atlas_ui/Tab_Off").Fill();
    // Only the On surface is shown and hidden. The Off surface stays active the whole time.
    ShowWhile(tab, true, Surface(face, "On", "atlas_ui/Tab_On").Fill());
    if (!icon.empty()) Icon(face, icon, 64);
    Label(face, std::move(key), OUTLINED.Sized(38)).Height(76);
    return tab;
}

Part<Toggle> ChoiceCard(Node parent, std::string name) {
    const auto toggle = AddToggle(parent, std::move(name), "sfx/toggle");
    const Node face = FaceOf(toggle);
    Card(face, "Card").Fill();
    const Node chosen = Card(face, "Chosen", CardStyle::Gold).Fill();
    Highlight(chosen);
    Picture(chosen, "Tick", "atlas_icons/Icon_Check").Size(60, 60).CentredAt(TOP_LEFT, {12, -10});
    ShowWhile(toggle, true, chosen);
    return toggle;
}

void ShowWhile(Ref<Toggle> toggle, bool on, Node shown) {
    // With `on` true and the toggle off, the comparison is false and the object is hidden; with
    // `on` false it would be shown. The captures are copies, as the lambda outlives this call.
    const auto refresh = [=] { shown->SetActive(toggle->IsOn() == on); };
    toggle->OnLookChanged.Add(shown, refresh);
    // Sets the starting state, so that the object is right before the first change.
    refresh();
}

} // namespace kit
