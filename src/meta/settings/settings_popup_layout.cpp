/*
 * Builds the settings dialog with its three pages, which fill the same body and start hidden until
 * `SettingsPopup::UpdateUI` shows one of them. The widgets that the popup updates are gathered in
 * one `Parts`, and the popup is made from it. Link and back buttons come after that, because their
 * handlers are bound to the popup. The language page receives a template for its buttons instead
 * of the buttons themselves, as their number is known only when the page is populated.
 */
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "meta/settings/language_button.h"
#include "meta/settings/settings_popup.h"

namespace {

using Parts = SettingsPopup::Parts;

// Describes one button of the main page. The handler is a pointer to a member without arguments,
// so a single loop can bind every entry to the popup.
struct Link {
    const char* name;
    const char* key;
    const char* icon;
    kit::Tone tone;
    void (SettingsPopup::*handler)();
};

// The buttons appear in this order. A handler named here has to be a public member of
// `SettingsPopup`, as the table lies outside the class.
constexpr Link LINKS[] = {
    {"Button - Language", "Settings_Language", "Globe", kit::Tone::Teal, &SettingsPopup::HandleLanguageButton},
    {"Button - Achievements", "Tasks_Achievements", "Trophy", kit::Tone::Teal,
     &SettingsPopup::HandleShowAchievementButton},
    {"Button - Contact", "Settings_Contact", "Mail", kit::Tone::Quiet, &SettingsPopup::HandleContactButton},
    {"Button - Store", "Rating_Rate", "Star", kit::Tone::Quiet, &SettingsPopup::HandleStoreButton},
    {"Button - Credits", "Settings_Credits", "ChefHat", kit::Tone::Quiet, &SettingsPopup::HandleCreditsButton},
};

// Gives the pages the same area and animation, so that switching is only a matter of which one is
// active.
kit::Node SettingsPage(kit::Node body, std::string name) {
    return kit::Box(body, std::move(name)).Fill().Animated("settings_page").Hidden();
}

/// Returns the column for the links.
kit::Node BuildMainPage(kit::Node page, Parts& parts) {
    // The switches end at 55 percent of the width and the links start at 59 percent, which leaves
    // a gap of 4 percent. Change the two spans together.
    const kit::Node switches = kit::Box(page, "Switches").Span(kit::BOTTOM_LEFT, {0.55f, 1}).AsColumn({.spacing = 16});
    const kit::Node badge = kit::Box(switches, "Badge").Grow();
    // The inset of 44 equals the height of the version line at the bottom, which keeps the logo
    // clear of it.
    kit::Picture(badge, "Logo", "atlas_loading/Logo").Fill({40, 0, 40, 44});
    parts.versionField = kit::Value(badge, "Version", kit::CAPTION).Size(300, 44).At(kit::BOTTOM);
    parts.musicToggle = kit::SwitchRow(switches, "Music", "Music", "Settings_Music");
    parts.sfxToggle = kit::SwitchRow(switches, "Sound", "Sound", "Settings_Sound");
    parts.notificationToggle = kit::SwitchRow(switches, "Notifications", "Bell", "Settings_Notifications");
    // `SwitchRow` returns the toggle, but the whole row has to be hidden, so it is reached as the
    // toggle's parent. This relies on the toggle sitting directly beneath its row.
    parts.notificationRow = parts.notificationToggle->Object().Parent();
    return kit::Box(page, "Links").Span({0.59f, 0}, kit::TOP_RIGHT).AsColumn({.spacing = 13});
}

// Builds one language button on the given root. The gold card, its highlight and its check all
// hang from `chosen`, which is passed as the selected icon, so `LanguageLocalized` shows or hides
// them together.
Ref<LanguageButton> BuildLanguageButton(Ref<SceneObject> root) {
    const auto button = root->AddComponent<Button>();
    const kit::Node face = kit::AddFeel(button);
    kit::Card(face, "Card").Fill();
    const kit::Node chosen = kit::Card(face, "Chosen", kit::CardStyle::Gold).Fill();
    kit::Highlight(chosen);
    kit::Icon(chosen, "Check", 84).CentredAt(kit::TOP_RIGHT, {-24, -20}).Animated(kit::POP);
    const auto flag = kit::Picture(face, "Flag").Size(170, 140).At(kit::LEFT, {36, 4});
    // The flag starts at 36 and is 170 wide, so it ends at 206; the left inset of 220 starts the
    // name just past it.
    const auto name = kit::Value(face, "Name", kit::HEADING.Sized(52)).Fill({220, 20, 30, 28});

    const auto language = root->AddComponent<LanguageButton>(LanguageButton::Parts{flag, name, chosen});
    button->OnClick.Add(language, &LanguageButton::HandleButtonPressed);
    return language;
}

Ref<LanguagesButtonController> BuildLanguagesPage(kit::Node page) {
    page.AsColumn({.spacing = 12});
    kit::Label(page, "Settings_ChooseLanguage", kit::HEADING).Height(64);
    const auto grid = kit::ScrollGrid(page, "Languages", {540, 180}).Grow();
    // The buttons go into the content of the grid, the part that scrolls, and not into the grid
    // itself.
    return page->AddComponent<LanguagesButtonController>(Template<LanguageButton>("Language", BuildLanguageButton),
                                                         kit::ContentOf(grid));
}

void BuildCreditsPage(kit::Node page) {
    page.AsColumn({.spacing = 16});
    const kit::Node content = kit::Row(page, "Content", {.spacing = 32}).Grow();
    const kit::Node thanks = kit::Column(content, "Thanks", {.spacing = 8}).Width(440);
    kit::Picture(thanks, "Logo", "atlas_loading/Logo").Size(400, 140);
    kit::Picture(thanks, "Cloche", "atlas_rewards/Happy_Cloche").Size(340, 230).Animated(kit::BOB);
    kit::Label(thanks, "Credits_Thanks", kit::STRONG).Height(100);

    const kit::Node roll = kit::Column(content, "Roll", {.spacing = 12}).Width(600).Grow();
    // A credit key names the card and gives its main text, and with _Role added it gives the
    // smaller line above. A new entry such as Credits_Font therefore needs Credits_Font_Role in
    // the translations too.
    for (const auto& [icon, credit] :
         {std::pair{"ChefHat", "Credits_Game"}, {"Book", "Credits_Font"}, {"Music", "Credits_Music"}}) {
        const auto card = kit::Well(roll, credit).Height(156).AsRow({.padding = {24, 8}});
        kit::Icon(card, icon, 92);
        const kit::Node texts = kit::Column(card, "Texts", {.spacing = 0}).Width(400).Grow();
        kit::Label(texts, std::string(credit) + "_Role", kit::CAPTION.Left()).Height(42);
        kit::Label(texts, credit, kit::STRONG.Sized(34).Left()).Height(92);
    }
}

Ref<SettingsPopup> BuildSettingsPopup(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(
        root, {.title = "Settings_Title", .width = 1320, .height = 810, .tone = kit::Tone::Teal, .closeButton = true});
    // The buttons of this dialog sit on its pages, so the shared button row is not needed.
    dialog.buttons.Hidden();

    Parts parts;
    parts.mainPage = SettingsPage(dialog.body, "Main");
    // Writes the version field and the toggles into `parts` by reference. The returned column
    // stays empty until the popup exists to receive the presses.
    const kit::Node links = BuildMainPage(parts.mainPage, parts);
    parts.languagesPage = BuildLanguagesPage(SettingsPage(dialog.body, "Languages"));
    parts.creditPage = SettingsPage(dialog.body, "Credits");
    BuildCreditsPage(parts.creditPage);

    // `parts` has to be complete here: the popup holds its own copy, so a later change to this one
    // would not reach it.
    const auto popup = MakePopup<SettingsPopup>(root, parts);
    for (const Link& link : LINKS) {
        kit::Button(links, link.name, link.key, link.tone, link.icon)->OnClick.Add(popup, link.handler);
    }
    // The main page needs no way back. Both of these pages are columns that already have their
    // content, so the button is added as the last item.
    for (const kit::Node& page : {kit::Node(parts.languagesPage), kit::Node(parts.creditPage)}) {
        const auto back = kit::Button(page, "Button - Back", "Settings_Back", kit::Tone::Teal, "ArrowLeft").Width(360);
        back->OnClick.Add(popup, &SettingsPopup::HandleBackButton);
    }
    kit::ClosesPopup(dialog.close);
    return popup;
}

} // namespace

Template<SettingsPopup> SettingsPopupTemplate() {
    return {"Settings_Popup", BuildSettingsPopup};
}
