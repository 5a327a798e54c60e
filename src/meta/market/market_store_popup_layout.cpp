/*
 * Builds the market's screen and wires it to MarketStorePopup. Build lays out a hall that holds
 * both cabinets and the counter, and the tween from Slide moves the whole hall sideways to bring
 * one cabinet into view. Cabinet returns a list without its button and dot, which AddSwitch fills
 * in, so both must have run before the lists are handed to the popup. The first picture has to
 * agree with the popup's initial state, the ingredients.
 */
#include "app/pn_constants.h"
#include "app/popups/popup_template.h"
#include "engine/animation/easing.h"
#include "engine/animation/skeleton_graphic.h"
#include "meta/displays/display_layouts.h"
#include "meta/market/market_item_purchase_popup.h"
#include "meta/market/market_item_timer_popup.h"
#include "meta/market/market_layouts.h"
#include "meta/market/market_store_popup.h"

using namespace market;

namespace {

// The hall is a cabinet of ingredients, the keeper's counter and a cabinet of appliances, side by side. The screen
// shows the counter and one cabinet.
constexpr float CABINET_WIDTH = 1420;
// Counted from the hall's middle to a cabinet's. Half a cabinet is 710, so its near edge is at
// 236, which leaves 36 beside a counter 400 wide.
constexpr float CABINET_OFFSET = 946;
// How far the hall moves either way. At 740 the ingredients' middle comes to 740 - 946 = -206 and
// the counter's to 740; at -740 the picture is mirrored, with the appliances.
constexpr float SLIDE = 740;
constexpr int ROWS_PER_SHELF = 4;
// Two shelves of four make 8 rows to a list. PopulateMarketItemDisplays shows no more items than
// there are rows, so a longer list needs more of them here.
constexpr int SHELVES = 2;
constexpr float SHELF_PITCH = 392;

/// Stands in the shade behind the items, so that a shelf with few of them is not bare.
void Clutter(kit::Node plank, Kind kind, int shelf) {
    const std::array<std::string_view, 2> sprites{
        kind == Kind::Appliance ? "atlas_market/Pots" : "atlas_market/Jars",
        kind == Kind::Appliance ? "atlas_market/Crockery" : "atlas_market/Sacks"};
    const kit::Node line = kit::Row(plank, "Clutter", {.spacing = 88}).At(kit::BOTTOM, {0, 64});
    for (int i = 0; i < ROWS_PER_SHELF; ++i) {
        // Adding the shelf shifts the pattern by one, so that the two shelves do not start with
        // the same sprite.
        kit::Picture(line, "Prop", sprites[(i + shelf) % 2])->SetColour(kit::WHITE.WithAlpha(0.55f));
    }
}

MarketStorePopup::ItemList Cabinet(kit::Node hall, Kind kind) {
    const bool appliances = kind == Kind::Appliance;
    const kit::Node cabinet = kit::Surface(hall, appliances ? "Appliances" : "Ingredients",
                                           appliances ? "atlas_market/Cabinet_Steel" : "atlas_market/Cabinet_Wood");
    cabinet.Size(CABINET_WIDTH, 872).CentredAt(kit::CENTRE, {appliances ? CABINET_OFFSET : -CABINET_OFFSET, 0});

    MarketStorePopup::ItemList list{.cabinet = cabinet.Object()};
    for (int shelf = 0; shelf < SHELVES; ++shelf) {
        // The shelves start 52 and 444 below the cabinet's top, and their planks 290 further down,
        // at 342 and 734.
        const float top = 52 + SHELF_PITCH * static_cast<float>(shelf);
        const kit::Node plank = kit::Surface(cabinet, "Plank", "atlas_market/Plank");
        Clutter(plank.Size(CABINET_WIDTH + 24, 72).At(kit::TOP, {0, -top - 290}), kind, shelf);
        const kit::Node line = kit::Row(cabinet, "Shelf", {.spacing = 12}).At(kit::TOP, {0, -top});
        for (int i = 0; i < ROWS_PER_SHELF; ++i) {
            list.rows.push_back(ItemRow(line, "Item " + std::to_string(list.rows.size() + 1), kind));
        }
    }
    list.purchasePopup = PurchasePopupTemplate(kind, Payment::Coins);
    list.premiumPurchasePopup = PurchasePopupTemplate(kind, Payment::Split);
    list.timerPopup = TimerPopupTemplate(kind);
    return list;
}

kit::Node Counter(kit::Node hall) {
    const kit::Node stall = kit::Box(hall, "Counter").Size(400, 872);
    kit::Picture(stall, "Garland", "atlas_market/Garland").At(kit::TOP, {0, 10});
    const kit::Node keeper = kit::Box(stall, "Keeper").CentredAt(kit::BOTTOM, {0, 290}).Scaled(0.66f);
    keeper->AddComponent<SkeletonGraphic>("mentor")->GetSkeleton().SetAnimation(0, "Idle", true);
    kit::Picture(stall, "Front", "atlas_market/Counter").At(kit::BOTTOM, {0, -8});
    return stall;
}

void AddSwitch(MarketStorePopup::ItemList& list, kit::Node counter, std::string name, std::string key,
               std::string_view arrow) {
    const auto button = kit::Button(counter, std::move(name), std::move(key), kit::Tone::Gold, arrow);
    // Both buttons get the same place, as EnterState shows only one of them at a time.
    list.switchButton = button.Width(368).At(kit::BOTTOM, {0, 84});
    // Sits on the button, so the dot of the list in view disappears with it. It stays hidden until
    // PopulateMarketItems finds advice that the player can afford.
    list.notificationIcon = kit::Node(kit::NotificationDot(kit::FaceOf(button)).Hidden());
}

Ref<Corvane::TweenPosition> Slide(kit::Node hall) {
    const Corvane::TweenSettings settings{
        .tweenLength = 0.45f, .tweenCurve = [](float time) { return Ease(Easing::Smooth, time); }, .useRealTime = true};
    // SetMarketState plays towards the end for the appliances, so the two positions cannot be
    // swapped here alone.
    const auto slide = hall->AddComponent<Corvane::TweenPosition>(settings, Vec2(SLIDE, 0), Vec2(-SLIDE, 0));
    slide->SetTweenToStart();
    return slide;
}

Ref<MarketStorePopup> Build(Ref<SceneObject> root) {
    const auto page = kit::Page(root, {.title = "Market_Title"});
    const auto gems = displays::BalanceButton(page.header, "Gems", PNConstants::HARD_CURRENCY_ID, 290);
    displays::BalancePill(page.header, "Coins", PNConstants::SOFT_CURRENCY_ID);
    kit::ClosesPopup(page.close);

    const kit::Node hall = kit::Box(page.body, "Hall").Size(0, 860);
    kit::Tiles(hall, "Floor", "atlas_market/Floor").Size(5400, 420).At(kit::BOTTOM, {0, -300});
    auto ingredients = Cabinet(hall, Kind::Ingredient);
    auto appliances = Cabinet(hall, Kind::Appliance);
    const kit::Node counter = Counter(hall);
    AddSwitch(appliances, counter, "Button - Appliances", "Market_Appliances", "ArrowRight");
    AddSwitch(ingredients, counter, "Button - Ingredients", "Market_Ingredients", "ArrowLeft");
    // Matches the state that the popup begins in, since EnterState may not run before the first
    // switch.
    ingredients.switchButton->Object().SetActive(false);

    AddPopupAnimator(root, "shop_page");
    const auto popup = root->AddComponent<MarketStorePopup>(ingredients, appliances, Slide(hall));
    appliances.switchButton->OnClick.Add(popup, &MarketStorePopup::SetStateToAppliance);
    ingredients.switchButton->OnClick.Add(popup, &MarketStorePopup::SetStateToIngredient);
    gems->OnClick.Add(popup, &MarketStorePopup::HandlePremiumCurrencyIconSelected);
    return popup;
}

} // namespace

Template<MarketStorePopup> MarketStorePopupTemplate() {
    return {"Store_Market", Build};
}
