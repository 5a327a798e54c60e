#include "drive/tutorial_follower.h"

#include "content/rules/level_report.h"
#include "content/world/level_data.h"
#include "content/world/world_data.h"
#include "drive/driver.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/button.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "framework/popups/popup_manager.h"
#include "kitchen/popups/level_goals_popup.h"
#include "kitchen/popups/success_popup.h"
#include "progression/data_manager.h"
#include "progression/rewards/token_reward.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"
#include "tutorials/overlay/tutorial_highlight.h"
#include "tutorials/records/triggered_tutorial_data.h"
#include "tutorials/records/tutorial_segment.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;

namespace {

constexpr auto ACCEPT_BUTTON = "Button - Accept";
constexpr auto SUCCESS_CONTINUE_BUTTON = "Button - Continue";
/// Longer than a level takes to show its success, or the map what a level has unlocked, before the next ask.
constexpr double SECONDS_TO_BEGIN = 30;
constexpr double SECONDS_TO_RESUME = 1;

TutorialManager& Tutorials() {
    return *ServiceLocator::Get<TutorialManager>();
}

void SetFlags(const std::vector<std::string>& flags) {
    for (const std::string& flag : flags) ServiceLocator::Get<DataManager>()->SetPlayerFlag(flag);
}

/// What a popup with one thing to do, at the start and the end of a level, asks for.
std::optional<Vec2> TapAskedByPopup() {
    const auto popup = ServiceLocator::Get<PopupManager>()->GetCurrentPopup();
    if (popup.As<LevelGoalsPopup>()) {
        const auto targets = HitTest::Tappables();
        return targets.empty() ? std::nullopt : std::optional(targets.front().windowPoint);
    }
    if (!popup.As<SuccessPopup>()) return {};
    for (const auto& button : popup->Object().GetComponentsInChildren<Button>()) {
        if (button->Object().Name() == SUCCESS_CONTINUE_BUTTON) return HitTest::FindTapPoint(button->Object());
    }
    return {};
}

} // namespace

std::optional<Vec2> TutorialFollower::AskedTap() {
    if (!TutorialManager::InTutorial()) return TapAskedByPopup();
    const TutorialManager& tutorials = Tutorials();
    if (tutorials.DialogueBox()->OffersContinue()) {
        return HitTest::FindTapPoint(tutorials.DialogueBox()->ContinueButton()->Object());
    }
    const auto& pointedAt = tutorials.HighlightObject()->Subject();
    if (!pointedAt || !tutorials.Pointer()->Object().IsActiveInHierarchy()) return {};
    return HitTest::FindTapPoint(*pointedAt);
}

bool TutorialFollower::IsBeingLed() {
    if (!TutorialManager::InTutorial()) return TapAskedByPopup().has_value();
    const TutorialManager& tutorials = Tutorials();
    return tutorials.InputBlocker()->IsActiveSelf() || tutorials.HighlightObject()->IsOpen() ||
           tutorials.DialogueBox()->OffersContinue();
}

bool TutorialFollower::TapWhatIsAsked() {
    const auto point = AskedTap();
    if (!point) return false;
    driver.Tap(*point);
    if (afterEachTap) afterEachTap();
    return true;
}

int TutorialFollower::Follow(int mostTaps) {
    int taps = 0;
    while (taps < mostTaps && driver.WaitUntil(IsBeingLed, taps == 0 ? SECONDS_TO_BEGIN : SECONDS_TO_RESUME)) {
        if (!driver.WaitUntil([] { return AskedTap() || !IsBeingLed(); })) {
            throw CommandError("A tutorial blocks the screen and asks for nothing.");
        }
        // What is pointed at may still be sliding into place.
        driver.Wait(0.3);
        taps += TapWhatIsAsked();
    }
    return taps;
}

KeyedRecord TutorialRuns() {
    constexpr auto LOG = "analytics.jsonl";
    KeyedRecord started, ended;
    for (const std::string& file : {Format("{0}.1", LOG), std::string(LOG)}) {
        const auto text = Files::Read(Application::PersistentDataPath() + "/" + file).value_or("");
        for (const auto& line : Split(text, "\n", EmptyParts::Drop)) {
            const KeyedRecord entry = Json::ParseRecord(line);
            const std::string event = entry.Get<std::string>("event");
            KeyedRecord* counts = event == "TutorialStart" ? &started : event == "TutorialEnd" ? &ended : nullptr;
            if (!counts) continue;
            const auto id = entry.RecordAt("params").Get<std::string>("tutorial_id");
            counts->Set(id, counts->Get<int64_t>(id) + 1);
        }
    }
    JsonList unseen;
    const auto look = [&](const std::string& id) {
        if (!started.Contains(id)) unseen.emplace_back(id);
    };
    for (const auto& segment : Tutorials().KitchenTutorialSegments()) look(segment->ID());
    for (const auto& segment : Tutorials().MapTutorialSegments()) look(segment->ID());
    for (const auto& [id, triggered] : Tutorials().TriggeredTutorials()) look(id);
    return {{"started", started}, {"ended", ended}, {"unseen", unseen}};
}

void MarkTriggeredTutorialsDone() {
    for (const auto& [id, triggered] : Tutorials().TriggeredTutorials()) SetFlags(triggered->CompleteFlags());
}

/// The keys that a player who won the level has, which the gates of its world count, though no world is loaded yet.
/// Its coins are left out: scripts count on the balance that the map starts with.
void PayFirstWinKeys(const std::string& levelID) {
    const auto data = ServiceLocator::Get<DataManager>();
    const auto world = data->GetWorldForLevel(levelID);
    const auto level = world ? world->GetLevelByID(levelID) : nullptr;
    if (!level) return;
    for (const auto& reward : level->FirstCompleteRewards()) {
        if (const auto* token = dynamic_cast<const TokenReward*>(reward.get())) {
            const auto keys = TokenReward::GetInventoryKeyForToken(world->ID(), token->RewardTokenType());
            data->AddInventoryItems(keys, reward->GetRewardCountValue());
        }
    }
}

void MarkTutorialsDone() {
    MarkTriggeredTutorialsDone();
    for (const auto& segment : Tutorials().KitchenTutorialSegments()) SetFlags(segment->CompleteFlags());
    for (const auto& segment : Tutorials().MapTutorialSegments()) SetFlags(segment->CompleteFlags());
    for (const std::string& levelID : Tutorials().MaplessLevels()) {
        if (ServiceLocator::Get<DataManager>()->IsLevelComplete(levelID)) continue;
        ServiceLocator::Get<DataManager>()->SetLevelState(levelID, LevelCompleteState::Won);
        PayFirstWinKeys(levelID);
    }
}

void SkipTutorials(Driver& driver) {
    const auto started = [] { return !Tutorials().KitchenTutorialSegments().empty(); };
    if (!driver.WaitUntil([&] { return started() || driver.CanTap(ACCEPT_BUTTON); }))
        throw CommandError("The game does not start.");
    if (!started()) driver.Tap(ACCEPT_BUTTON);
    if (!driver.WaitUntil(started)) throw CommandError("The services do not start.");
    MarkTutorialsDone();
    ServiceLocator::Get<DataManager>()->RemovePlayerFlag(TutorialManager::DAILY_REWARD_KEY);

    const auto entered = [&] {
        return !driver.SceneName().empty() && !ServiceLocator::Get<NavigationSceneManager>()->IsLoadingScene();
    };
    if (!driver.WaitUntil(entered)) throw CommandError("No scene has been entered.");
}
