/*
 * Builds the dialogs for buying a market item and for waiting on its delivery. Both share a dialog
 * frame and a before-and-after comparison, whose types depend on the item's kind. Each builder
 * first creates the nodes, then passes them to the popup as Parts, and last binds the buttons to
 * the popup's handlers. The two public functions wrap these builders in templates, so nothing is
 * laid out until a template is built.
 */
#include "app/popups/popup_template.h"
#include "kitchen/views/appliance_display.h"
#include "kitchen/views/ingredient_display.h"
#include "meta/displays/display_layouts.h"
#include "meta/market/market_item_purchase_popup.h"
#include "meta/market/market_item_timer_popup.h"
#include "meta/market/market_layouts.h"
#include "meta/market/upgrade_details_display.h"

namespace market {

namespace {

/// An item at one level.
struct LevelCard {
    // Compare adds the item display to this picture's own object and also passes it the picture to
    // draw on.
    Ref<Image> picture;
    Ref<CountBar> stars;
    Ref<Text> value;
};

// Lays out both halves of the comparison with the same sizes and positions, so that they line up;
// the upgraded one differs in its name, its style and its effects. The returned references are
// filled in later by the details display.
LevelCard AddLevelCard(kit::Node parent, Kind kind, bool upgraded) {
    const auto style = upgraded ? kit::CardStyle::Gold : kit::CardStyle::Plain;
    const kit::Node card = kit::Card(parent, upgraded ? "After" : "Before", style).Size(350, 400);
    const kit::Node stage = kit::Box(card, "Stage").Size(200, 200).At(kit::TOP, {0, -22});
    if (upgraded) kit::Sunburst(stage, 300);
    const auto picture = kit::Picture(stage, "Picture").Size(200, 200);
    if (upgraded) {
        picture.Animated(kit::BOB);
        kit::Sparkles(stage, {240, 180});
    }
    const auto stars = kit::Counter(card, "Stars", "Star", MOST_STARS, 54).At(kit::TOP, {0, -222});

    // Appliances are compared by cooking time and ingredients by worth, so the caption and the
    // icon must change together with the kind.
    const bool appliance = kind == Kind::Appliance;
    kit::Label(card, appliance ? "Market_CookTime" : "Market_Worth", kit::CAPTION)
        .Size(310, 40)
        .At(kit::BOTTOM, {0, 82});
    const kit::Node line = kit::Row(card, "Value", {.spacing = 8}).Height(60).At(kit::BOTTOM, {0, 24});
    kit::Icon(line, appliance ? "Timer" : "Soft", 54);
    return {picture, stars, kit::Label(line, "", kit::HEADING)};
}

// The two kinds differ in their types but not in their wiring, so one template serves both.
// Details::Parts has to accept stars and value for the old level, then stars and value for the new
// one.
template <class Details, class Display>
Ref<AbstractMarketItemUpgradeDetailsDisplay> Compare(kit::Node row, const LevelCard& before, const LevelCard& after) {
    // Before must come ahead of after in the parts and in the displays alike. Both cards have the
    // same types, so swapping them would still compile and show the upgrade backwards.
    return row->AddComponent<Details>(typename Details::Parts{before.stars, before.value, after.stars, after.value},
                                      before.picture->Object().AddComponent<Display>(before.picture),
                                      after.picture->Object().AddComponent<Display>(after.picture));
}

Ref<AbstractMarketItemUpgradeDetailsDisplay> UpgradeDetails(kit::Node parent, Kind kind) {
    const kit::Node row = kit::Row(parent, "Details");
    const LevelCard before = AddLevelCard(row, kind, false);
    kit::Icon(row, "ArrowRight", 96).Animated(kit::PULSE);
    const LevelCard after = AddLevelCard(row, kind, true);
    // The details class and the item display are chosen as a pair. AddLevelCard makes its own
    // choice from the same kind, so a further kind would need a branch in both places.
    if (kind == Kind::Appliance) return Compare<ApplianceUpgradeDetailsDisplay, UIApplianceDisplay>(row, before, after);
    return Compare<IngredientUpgradeDetailsDisplay, UIIngredientDisplay>(row, before, after);
}

// No title is set here, because the name of the item isn't known yet; both popups receive
// dialog.title and write the name into it.
kit::DialogParts ItemDialog(kit::Node root, kit::Tone tone) {
    const auto dialog = kit::Dialog(root, {.width = 1000, .tone = tone, .closeButton = true});
    kit::ClosesPopup(dialog.close);
    return dialog;
}

/// A button with a caption over a row, which is returned.
kit::Node PriceLine(kit::Part<Button> button) {
    // The button's own label gives way to the row, which can hold several nodes side by side, such
    // as two amounts with a plus between them.
    kit::LabelOf(button).Hidden();
    return kit::Row(kit::FaceOf(button), "Price", {.spacing = 12}).Height(56);
}

// Fills the parts that turn on the split price. DisplayPrice takes that route when both difference
// displays are set, and DisplaySplitPrice then uses the plus and the shortcut without checking
// them, so all four have to be set together.
void AddSplitPrice(MarketItemPurchasePopup::Parts& parts, const kit::DialogParts& dialog, kit::Node facts) {
    kit::Spacer(facts, 24);
    kit::Label(facts, "Market_Price", kit::BODY).Height(64);
    // The full price goes among the facts because the button shows the two amounts it is split
    // into.
    parts.currencyDisplay = displays::Amount(facts, "Full Price", kit::STRONG, 52);
    kit::Label(dialog.body, "Market_Shortfall", kit::CAPTION);

    const auto watch = kit::Button(dialog.buttons, "Button - Watch", "Market_Watch", kit::Tone::Premium, "Video");
    // Kept as a plain node because the popup just shows or hides it; BuildPurchase fetches the
    // Button from it again to bind the press.
    parts.watchAndEarnShortcut = kit::Node(watch.Size(400, 140));

    const auto buy = kit::PriceButton(dialog.buttons, "Button - Buy", "Market_Buy").Width(440);
    const kit::Node price = PriceLine(buy);
    parts.softCurrencyDifferenceDisplay = displays::Amount(price, "Coins", kit::OUTLINED, 52);
    parts.currencyPlusDisplay = kit::Node(kit::Value(price, "Plus", kit::OUTLINED, "+"));
    parts.hardCurrencyDifferenceDisplay = displays::Amount(price, "Gems", kit::OUTLINED, 52);
    parts.purchaseButton = buy;
}

Ref<MarketItemPurchasePopup> BuildPurchase(Ref<SceneObject> root, Kind kind, Payment payment) {
    const auto dialog = ItemDialog(root, kit::Tone::Teal);
    MarketItemPurchasePopup::Parts parts;
    parts.marketItemName = dialog.title;
    parts.marketItemUpgradeDetailsDisplay = UpgradeDetails(dialog.body, kind);

    const kit::Node facts = kit::Well(dialog.body, "Facts").AsRow({.spacing = 14, .padding = {24, 12}});
    kit::Icon(facts, "Truck", 72);
    kit::Label(facts, "Market_DeliveryTime", kit::BODY).Height(64);
    parts.deliveryTimeText = kit::Value(facts, "Delivery Time").Height(64);

    // Both branches must set currencyDisplay and purchaseButton, which are used without a check
    // whatever the payment.
    if (payment == Payment::Split) {
        AddSplitPrice(parts, dialog, facts);
    } else {
        const auto buy = kit::PriceButton(dialog.buttons, "Button - Buy", "Market_Buy").Width(400);
        parts.currencyDisplay = displays::AsPrice(kit::LabelOf(buy));
        parts.purchaseButton = buy;
    }

    // The popup's constructor takes Parts by value, so every part has to be set before this call;
    // a later change to the local copy wouldn't reach the popup.
    const auto popup = MakePopup<MarketItemPurchasePopup>(root, parts);
    parts.purchaseButton->OnClick.Add(popup, &MarketItemPurchasePopup::HandleMarketUpgradeButtonPressed);
    // Null unless AddSplitPrice ran, so the plain variant binds no second handler.
    if (const auto watch = parts.watchAndEarnShortcut) {
        watch->GetComponent<Button>()->OnClick.Add(popup, &MarketItemPurchasePopup::HandleWatchAndEarnButtonPressed);
    }
    return popup;
}

// Returns the countdown alone, since the road and its van need no updates from the popup.
Ref<TimeConversionDisplay> Road(kit::Node parent) {
    const kit::Node road = kit::Picture(parent, "Road", "atlas_market/Road").Height(150);
    kit::Picture(road, "Van", "atlas_market/Van").Size(216, 144).At(kit::LEFT, {90, 6}).Animated("market_van");
    return displays::AsCountdown(kit::Pill(road, "Countdown", "Timer", 320).At(kit::RIGHT, {-60, 0}));
}

Ref<MarketItemTimerPopup> BuildTimer(Ref<SceneObject> root, Kind kind) {
    const auto dialog = ItemDialog(root, kit::Tone::Premium);
    const auto details = UpgradeDetails(dialog.body, kind);
    const auto countdown = Road(dialog.body);

    const auto speedUp = kit::PriceButton(dialog.buttons, "Button - Speed Up", "Market_SpeedUp", kit::Tone::Premium);
    // This button shows the time that a video saves instead of a price, so its label is replaced
    // by an icon and a text that DisplayMarketItem fills.
    const kit::Node saving = PriceLine(speedUp.Width(420));
    kit::Icon(saving, "Video", 56);
    const auto savedTime = kit::Value(saving, "Saved Time", kit::OUTLINED).Height(56);
    const auto instant = kit::PriceButton(dialog.buttons, "Button - Deliver", "Market_DeliverNow").Width(420);

    const auto popup = MakePopup<MarketItemTimerPopup>(
        root, MarketItemTimerPopup::Parts{.marketItemTitleText = dialog.title,
                                          .instantDeliveryCostDisplay = displays::AsPrice(kit::LabelOf(instant)),
                                          .speedUpText = savedTime,
                                          .speedUpButton = speedUp,
                                          .remainingTimeDisplay = countdown,
                                          .marketItemUpgradeDetailsDisplay = details});
    // No check is needed at binding time: the popup shows or hides the speed-up button on each
    // update, and instant delivery tests the delivery when pressed.
    speedUp->OnClick.Add(popup, &MarketItemTimerPopup::SpeedUpButtonPressed);
    instant->OnClick.Add(popup, &MarketItemTimerPopup::InstantDeliveryButtonPressed);
    return popup;
}

} // namespace

Template<MarketItemPurchasePopup> PurchasePopupTemplate(Kind kind, Payment payment) {
    // The name depends on the payment alone, while the kind reaches the builder through the
    // capture. Capturing by value matters, as the builder can run after this function has
    // returned.
    return {payment == Payment::Split ? "Market_Purchase_Premium" : "Market_Purchase",
            [=](Ref<SceneObject> root) { return BuildPurchase(root, kind, payment); }};
}

Template<MarketItemTimerPopup> TimerPopupTemplate(Kind kind) {
    return {"Market_Timer", [=](Ref<SceneObject> root) { return BuildTimer(root, kind); }};
}

} // namespace market
