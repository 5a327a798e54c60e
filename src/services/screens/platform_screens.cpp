/*
 * Implements the platform's screen interface with overlays built from the UI kit. Each screen goes
 * through OpenOverlay, which makes a root with its own canvas and dimmed backdrop, and is taken
 * down by a button wired with Dismisses. Answers travel back through the callbacks that the caller
 * passed in. InstallPlatformScreens has to run before the platform services can find these
 * screens.
 */
#include "services/screens/platform_screens.h"

#include "app/audio/audio_manager.h"
#include "app/overlay_order.h"
#include "app/ui_kit/kit.h"
#include "content/core/translation.h"
#include "content/goals/achievement_data.h"
#include "engine/core/format.h"
#include "engine/ui/canvas.h"
#include "platform/platform_screens.h"
#include "progression/data_manager.h"
#include "progression/goals/achievement_instance.h"
#include "services/screens/house_clip.h"

namespace {

// The layouts passed in capture their caller's arguments by reference, so they must run before
// this returns. Whatever a button needs later has to be copied, as the handlers below do.
void OpenOverlay(std::string name, const std::function<void(kit::Node)>& layOut) {
    BuildObject(std::move(name), {}, [&](Ref<SceneObject> root) {
        // A scene change would otherwise take the overlay away before its button had reported
        // back.
        root->SurviveSceneLoads();
        root->AddComponent<Canvas>(CanvasMode::Overlay, OverlayOrder::PLATFORM_SCREENS);
        kit::Backdrop(root, "Dim");
        layOut(root);
    });
}

void SpringOpen(const kit::DialogParts& dialog) {
    dialog.panel.Animated(kit::POP);
    PlaySFX("sfx/popup_open");
}

/// Only the first press counts, however many come in one frame.
void Dismisses(Ref<Button> button, Ref<SceneObject> overlay, Action then = {}) {
    // The overlay is marked for destruction before the callback runs, so a callback that leads to
    // another press of this button finds it doomed and cannot answer twice.
    button->OnClick.Add(overlay, [overlay, then] {
        if (overlay->IsDoomed()) return;
        overlay->Destroy();
        then();
    });
}

// The percentage runs from 0 to 100, and a row takes the Done style from 100 on.
void AddAchievementRow(kit::Node list, const std::string& id, const AbstractGoalData& goal, double percent) {
    auto row = kit::Card(list, id, percent >= 100 ? kit::CardStyle::Done : kit::CardStyle::Plain)
                   .AsRow({.padding = {16, 12, 24, 18}});
    const auto medallion = kit::Medallion(row, "Medallion", 112);
    const auto icon = kit::Icon(medallion, "Trophy", 72).CentredAt(kit::CENTRE);
    // The trophy remains for a goal without an icon of its own.
    if (goal.GoalIcon()) kit::Show(icon, *goal.GoalIcon());
    auto texts = kit::Column(row, "Texts", {.spacing = 0}).Width(480).Grow();
    // The name and the description are patterns, and the target amount fills the placeholder in
    // either.
    kit::Value(texts, "Name", kit::STRONG.Left(),
               Format(goal.DisplayName(), TranslateNumber(goal.TargetAmount(), "n0")));
    kit::Value(texts, "Goal", kit::CAPTION.Left(),
               Format(goal.Description(), TranslateNumber(goal.TargetAmount(), "n0")));
    auto bar = kit::Bar(row, "Progress", kit::Tone::Gold).Size(260, 56);
    bar->SetFill(float(percent / 100));
    // Rounds down so that an unfinished goal does not read as complete: 99.6 gives 99, shown as
    // 99%. The added 0.001 makes up for floating-point error, so 28.9999 still counts as 29.
    bar->SetText(TranslateNumber(std::floor(percent + 0.001) / 100, "P0"));
}

class GameScreens final : public IPlatformScreens {
public:
    // The two callbacks are independent: onWatched follows the last slide, and onClosed follows
    // the close button, whether or not the clip has ended.
    void ShowClip(Action onWatched, Action onClosed) override {
        OpenOverlay("HouseClip", [&](kit::Node root) {
            const auto clip = LayOutHouseClip(root);
            clip->OnWatched.Add(onWatched);
            Dismisses(clip->CloseButton(), root, onClosed);
        });
    }

    // Both buttons go through Dismisses, and the overlay has no other way out here, so the caller
    // gets one answer: false for Cancel, true for Confirm.
    void ConfirmPurchase(const std::string& title, const std::string& price, Callback<bool> onAnswer) override {
        OpenOverlay("StoreConfirmation", [&](kit::Node root) {
            auto dialog = kit::Dialog(root, {.title = "LocalStore_Title", .tone = kit::Tone::Teal});
            SpringOpen(dialog);
            // Low enough that its ribbon stays clear of the title of the shop it covers.
            auto stage = kit::Box(dialog.body, "Stage").Height(130);
            kit::Sunburst(stage, 270, kit::SKY);
            kit::Icon(stage, "Shop", 128).CentredAt(kit::CENTRE).Animated(kit::BOB);
            auto card = kit::Card(dialog.body, "Product").AsRow({.padding = 28});
            kit::Value(card, "Name", kit::HEADING.Left(), title).Grow();
            kit::Value(card, "Price", kit::HEADING, price);
            kit::Paragraph(dialog.body, "LocalStore_Body");
            Dismisses(kit::Button(dialog.buttons, "Button - Cancel", "LocalStore_Cancel", kit::Tone::Quiet), root,
                      Action::Unowned([onAnswer] { onAnswer(false); }));
            Dismisses(kit::Button(dialog.buttons, "Button - Confirm", "LocalStore_Buy"), root,
                      Action::Unowned([onAnswer] { onAnswer(true); }));
        });
    }

    // The game's own achievements decide the rows. One that the platform has not reported appears
    // at 0 percent, and a reported id that the game does not know gets no row.
    void ShowAchievements(const std::vector<PlatformAchievement>& reported) override {
        OpenOverlay("PlatformAchievements", [&](kit::Node root) {
            auto dialog = kit::Dialog(root, {.title = "LocalAchievements_Title",
                                             .width = 1360,
                                             .height = 920,
                                             .tone = kit::Tone::Teal,
                                             .closeButton = true});
            SpringOpen(dialog);
            dialog.buttons.Hidden();
            auto well = kit::Well(dialog.body, "Well").Grow();
            auto list =
                kit::ScrollList(well, "List", Axis::Vertical, {.spacing = 12, .padding = {8, 8, 24, 8}}).Fill(8);
            for (const auto& achievement : Corvane::ServiceLocator::Get<DataManager>()->GetAchievements()) {
                const AchievementData& record = *achievement->GetAchievementData();
                // Reports carry the store's id, so the match is on PlayStoreID, while the row is
                // named after the game's own ID.
                const auto found = std::ranges::find(reported, record.PlayStoreID(), &PlatformAchievement::id);
                AddAchievementRow(kit::ContentOf(list), record.ID(), *achievement->GoalData(),
                                  found == reported.end() ? 0 : found->percentCompleted);
            }
            Dismisses(dialog.close, root);
        });
    }
};

} // namespace

// Screens that are already installed stay, so a second call changes nothing.
void InstallPlatformScreens() {
    if (!Platform::Get().screens) Platform::Get().screens = std::make_shared<GameScreens>();
}
