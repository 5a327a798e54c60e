#pragma once

#include "app/pn_constants.h"
#include "app/startup/pn_service_locator.h"
#include "content/world/world_data.h"
#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/text/text.h"
#include "meta/market/market_item_reward_popup.h"
#include "meta/market/market_store_popup.h"
#include "services/screens/platform_screens.h"
#include "support/services_fixture.h"

/// The shops under the driver's finger, over the real services but with no scene behind them. The whole diner has been
/// seen.
class ShopFixture : public ServicesFixture {
public:
    using IDs = std::vector<std::string>;
    /// Coins, then gems.
    using Purse = std::pair<int64_t, int64_t>;

    /// Quits the present run first, so a second call reads what the first one saved.
    void Start(int width = 1280, int height = 720) {
        const int64_t now = game ? START_TIME + int64_t(game->GameSeconds()) : START_TIME;
        game.reset();
        StopEngine();
        game.emplace(Driver::Options{.setup = setup, .now = now, .width = width, .height = height, .start = Boot});
        game->Wait(3);
        Data().LoadWorld("diner");
        game->RunFrames(5);
        Data().DetermineSeenItems(Data().CurrentWorld()->WorldNodes());
    }

    static Purse Balance() {
        return {Data().GetCurrencyValue("soft_currency"), Data().GetCurrencyValue("hard_currency")};
    }

    static void SetBalance(int64_t coins, int64_t gems) {
        Data().SetCurrency("soft_currency", coins);
        Data().SetCurrency("hard_currency", gems);
    }

    template <class T>
    Ref<T> Open(const Template<T>& popupTemplate) {
        const auto popup = Popups().CreateAndDisplayPopup(popupTemplate);
        game->Wait(1);
        return popup;
    }

    /// As the map does when a delivery arrives.
    void OpenDeliveries() {
        Popups()
            .CreateAndDisplayPopup(MarketItemRewardPopupTemplate())
            ->DisplayMarketItem(Data().GetReadyMarketItemConvertersFromCurrentWorld());
        game->Wait(1);
    }

    /// Taps, and lets whatever that opens or closes come to rest.
    void Tap(std::string_view path) {
        game->WaitUntilTappable(path);
        game->Tap(path);
        game->Wait(1);
    }

    /// Empty when no such text is showing.
    std::string TextAt(std::string_view path) const { return game->TextAt(path); }

    /// Each report of gems spent, as "area details cost".
    IDs GemReports() const {
        IDs reports;
        for (const auto& event : AnalyticsEvents("premium_currency_purchase")) {
            reports.push_back(Format("{0} {1} {2}", event.Get<std::string>("gem_sink_category"),
                                     event.Get<std::string>("product_details"), event.Get<int64_t>("gem_cost")));
        }
        return reports;
    }

    std::optional<Driver> game;

private:
    static Corvane::PopupManager& Popups() { return *Corvane::ServiceLocator::Get<Corvane::PopupManager>(); }

    static void Boot() {
        (void)Files::Write(PNConstants::PRIVACY_POLICY_FILE_PATH(), PNConstants::ACCEPT_PRIVACY_POLICY_FILE_CONTENT);
        Assets::SupplyText();
        InstallPlatformScreens();
        SceneObject::Create("Services")->AddComponent<PNServiceLocator>();
    }
};
