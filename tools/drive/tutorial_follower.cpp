#include "drive/tutorial_follower.h"

#include "content/rules/level_report.h"
#include "content/world/level_data.h"
#include "content/world/world_data.h"
#include "drive/driver.h"
#include "engine/ui/controls/button.h"
#include "framework/navigation/navigation_scene_manager.h"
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
/// Longer than the map takes to show what a level has unlocked, before its tutorials start.
constexpr double SECONDS_TO_BEGIN = 10;
constexpr double SECONDS_TO_RESUME = 1;

TutorialManager& Tutorials() {
    return *ServiceLocator::Get<TutorialManager>();
}

void SetFlags(const std::vector<std::string>& flags) {
    for (const std::string& flag : flags) ServiceLocator::Get<DataManager>()->SetPlayerFlag(flag);
}

} // namespace

std::optional<Vec2> TutorialFollower::AskedTap() {
    if (!TutorialManager::InTutorial()) return {};
    const TutorialManager& tutorials = Tutorials();
    if (tutorials.DialogueBox()->OffersContinue()) {
        return HitTest::FindTapPoint(tutorials.DialogueBox()->ContinueButton()->Object());
    }
    const auto& pointedAt = tutorials.HighlightObject()->Subject();
    if (!pointedAt || !tutorials.Pointer()->Object().IsActiveInHierarchy()) return {};
    return HitTest::FindTapPoint(*pointedAt);
}

bool TutorialFollower::IsBeingLed() {
    if (!TutorialManager::InTutorial()) return false;
    const TutorialManager& tutorials = Tutorials();
    return tutorials.InputBlocker()->IsActiveSelf() || tutorials.HighlightObject()->IsOpen() ||
           tutorials.DialogueBox()->OffersContinue();
}

bool TutorialFollower::TapWhatIsAsked() {
    const auto point = AskedTap();
    if (point) driver.Tap(*point);
    return point.has_value();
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
