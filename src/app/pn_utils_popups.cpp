/*
 * Opens the shared message, store and rating popups, and hands links to the device. The message
 * functions translate their keys and meet in one helper, which opens a popup by id and fills it
 * in. Opening may yield no popup: a message or the store is then dropped, while the rating
 * question goes straight to its callback so that the caller can carry on.
 */
#include "app/pn_constants.h"
#include "app/pn_utils.h"
#include "app/popups/generic_popup.h"
#include "framework/popups/popup_manager.h"
#include "meta/settings/rating_popup.h"
#include "meta/store/premium_store_popup.h"
#include "platform/device.h"
#include "progression/clock/date_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace PNUtils {

namespace {

constexpr auto OK_LOCKEY = "UI_Message_40";
constexpr auto ERROR_POPUP_TITLE_LOCKEY = "UI_Message_21";
constexpr auto NO_AD_BODY_LOCKEY = "UI_Message_22";
constexpr auto COMING_SOON_TITLE_LOCKEY = "PlayerMessage_36";
constexpr auto COMING_SOON_BODY_LOCKEY = "UI_Message_30";
constexpr auto NO_LINK_BODY_LOCKEY = "Link_Missing";

std::string Translate(const std::string& key) {
    return ServiceLocator::Get<DataManager>()->GetTranslation(key);
}

template <class T>
Ref<T> Open(std::string_view popupID) {
    return ServiceLocator::Get<PopupManager>()->CreateAndDisplayPopup<T>(popupID);
}

void ShowMessage(std::string_view popupID, const std::string& title, const std::string& body) {
    // No callback is passed, so the single button just closes the popup.
    if (const auto popup = Open<GenericPopup>(popupID)) popup->Initialize(title, body, Translate(OK_LOCKEY));
}

// Due when ratings are enabled, the player has not rated yet and the cooldown is over. Asked at
// 1,000 with a cooldown of 500, the player can be asked again from 1,500 on.
bool IsRatingDue(const DataManager& data) {
    return data.HasPlayerFlag(PNConstants::ENABLE_RATING_FLAG) && !data.HasPlayerFlag(PNConstants::PLAYER_DID_RATE) &&
           DateUtils::UnixTime() >= data.LastRatingPromptTime() + data.RatingPromptCooldownTime();
}

} // namespace

void ShowInfoPopupPopup(const std::string& title, const std::string& body) {
    ShowMessage(PNConstants::STANDARD_POPUP_ID, title, body);
}

void ShowErrorPopup(const std::string& body) {
    ShowMessage(PNConstants::ERROR_POPUP_ID, Translate(ERROR_POPUP_TITLE_LOCKEY), body);
}

void ShowComingSoonPopup() {
    ShowInfoPopupPopup(Translate(COMING_SOON_TITLE_LOCKEY), Translate(COMING_SOON_BODY_LOCKEY));
}

void HandleVideoError(const std::string&) {
    ShowErrorPopup(Translate(NO_AD_BODY_LOCKEY));
}

void OpenPremiumStore(PremiumStoreState state) {
    if (const auto store = Open<PremiumStorePopup>(PremiumStorePopup::PREMIUM_STORE_POPUP_ID))
        store->SetStoreState(state);
}

void AskForRating(Action onRatingClear) {
    const Ref<DataManager> data = ServiceLocator::Get<DataManager>();
    const Ref<RatingPopup> popup = IsRatingDue(*data) ? Open<RatingPopup>(RatingPopup::POPUP_ID) : nullptr;
    // Covers both a question that is not due and a popup that did not open. Neither touches the
    // prompt time, so a failed opening does not start the cooldown.
    if (!popup) return onRatingClear();

    // Captures by value because it runs after this function has returned. The flag is set before
    // the callback, which therefore already sees the player as having rated.
    const auto onRated = [data, onRatingClear] {
        data->SetPlayerFlag(PNConstants::PLAYER_DID_RATE);
        onRatingClear();
    };
    popup->Initialize({data, onRated}, onRatingClear);
    // Counted from the showing and not from the answer, so a player who declines is also left
    // alone for the cooldown.
    data->SetLastRatingPromptTime(DateUtils::UnixTime());
    data->Save();
}

void OpenLink(const std::string& url) {
    // A failure to open is logged by the device; the player stays where they were.
    if (url.empty()) return ShowErrorPopup(Translate(NO_LINK_BODY_LOCKEY));
    Platform::Get().device->OpenURL(url);
}

} // namespace PNUtils
