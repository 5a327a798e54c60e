/*
 * Leads the player through the daily reward as a coroutine: it opens the popup, explains it, and
 * waits for a tap on each of two claim buttons before the last line. It ends at once if no reward
 * is available.
 */
#include "tutorials/special/daily_reward_tutorial.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "framework/popups/popup_controller.h"
#include "meta/daily_reward/gift_box_popup.h"
#include "progression/data_manager.h"
#include "tutorials/overlay/tutorial_dialogue_box.h"

namespace {

constexpr auto DAILY_REWARD_CLAIM_BUTTON_PATH = "Daily_Reward_Popup(Clone)/Content/Claim/Buttons/Button - Claim";
constexpr auto GIFTBOX_REWARD_CLAIM_BUTTON_PATH = "Popup_GiftBoxReward(Clone)/Buttons/Button - Claim";

} // namespace

Routine DailyRewardTutorial::Script() {
    if (!Data().IsDailyRewardAvaliable()) co_return;

    StandBy();
    dailyRewardController->OpenPopup();
    co_await Raised(Popups().OnPopupOpened);
    co_await Explain(INITIAL_DIALOGUE);

    TMan().CloseDialogue();
    co_await Claim(DAILY_REWARD_CLAIM_BUTTON_PATH);
    Ref<GiftBoxPopup> giftBox;
    co_await Opened(&giftBox);
    co_await Claim(GIFTBOX_REWARD_CLAIM_BUTTON_PATH);
    // The tap alone is not enough; the last line waits until the data show the reward as taken.
    co_await WaitUntil([] { return !Data().IsDailyRewardAvaliable(); });
    co_await Explain(FINAL_DIALOGUE);

    Event<> faded;
    // The callback refers to the local event, so it is tied to this scope, which is declared later
    // and therefore destroyed first.
    const HandlerScope waiting;
    TMan().DialogueBox()->Close({&waiting, [&faded] { faded(); }});
    co_await Raised(faded);
    LetGo();
    Data().HandleDailyRewardCollected();
}

Routine DailyRewardTutorial::Claim(std::string buttonPath) {
    const auto object = Scenes::Get().Find(buttonPath);
    const auto button = object ? object->GetComponent<Button>() : nullptr;
    // Ends this step only; the script goes on to its next wait.
    if (!button) co_return Log::Error("There is no claim button at {0}.", buttonPath);
    co_await Clicked(*button, Scale(CLAIM_BUTTON_SCALE));
}
