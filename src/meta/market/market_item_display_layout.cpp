/*
 * Builds a market place as one tappable object and returns its display component through the
 * shared base class. ItemRow lays out the face, collects the nodes that change into Parts, then
 * adds the component for the requested kind. The nodes start in a neutral state, and
 * DisplayMarketItem must run before the place shows an item's price, level or countdown.
 */
#include "kitchen/views/appliance_display.h"
#include "kitchen/views/ingredient_display.h"
#include "meta/displays/display_layouts.h"
#include "meta/market/market_item_display.h"
#include "meta/market/market_layouts.h"

namespace market {

namespace {

/// The tag on the shelf's edge, which says what a tap will do.
kit::Node Tag(kit::Node face, std::string name, kit::Tone tone, std::string_view icon, std::string key = {}) {
    const kit::Node tag = kit::Surface(face, std::move(name), kit::TonedSprite("Button", tone));
    // All four tags share this spot at the bottom, so they start hidden and DisplayMarketItem
    // reveals the one that applies.
    tag.Size(272, 96).At(kit::BOTTOM).Hidden();
    kit::Icon(tag, icon, 56).At(kit::LEFT, {18, 8});
    // Just the maxed tag passes a key of its own; ItemRow turns the labels of the others into
    // price or countdown displays.
    kit::Label(tag, std::move(key), kit::OUTLINED.Sized(38)).Fill({74, 6, 18, 22});
    return tag;
}

kit::Node Recommendation(kit::Node face) {
    const kit::Node banner = kit::Box(face, "Recommendation").Fill().Hidden();
    kit::Sunburst(banner, 290).CentredAt(kit::TOP, {0, -164});
    const auto rosette = kit::Picture(banner, "Rosette", "atlas_market/Rosette");
    rosette.CentredAt(kit::TOP_RIGHT, {-34, -122}).Animated(kit::WIGGLE);
    return banner;
}

} // namespace

Ref<AbstractMarketItemDisplay> ItemRow(kit::Node parent, std::string name, Kind kind) {
    const auto button = kit::Tappable(parent, std::move(name)).Size(ROW_SIZE.x, ROW_SIZE.y);
    const kit::Node face = kit::FaceOf(button);
    kit::Picture(face, "Alcove", "atlas_market/Alcove").At(kit::TOP);

    AbstractMarketItemDisplay::Parts parts;
    parts.recommendationBanner = Recommendation(face);
    const auto picture = kit::Picture(face, "Picture").Size(176, 176).CentredAt(kit::TOP, {0, -158});
    parts.loadingIcon = kit::Node(kit::Picture(picture, "Loading", "atlas_ui/Spinner"));
    parts.name = kit::Value(face, "Name", kit::STRONG.Sized(32)).Size(252, 50).At(kit::TOP, {0, -20});
    parts.currentUpgradeLevel = kit::Counter(face, "Stars", "Star", MOST_STARS, 46).At(kit::BOTTOM, {0, 94});

    parts.buyButton = Tag(face, "Buy", kit::Tone::Teal, "Unlock");
    parts.upgradeButton = Tag(face, "Upgrade", kit::Tone::Go, "ArrowUp");
    parts.speedUpButton = Tag(face, "Speed Up", kit::Tone::Premium, "Truck");
    parts.maxedGraphic = Tag(face, "Maxed", kit::Tone::Gold, "Trophy", "Market_Maxed");
    // The buy and upgrade tags have separate labels, so each needs its own price display;
    // DisplayMarketItem writes the same cost to both.
    parts.currencyDisplays = {displays::AsPrice(kit::LabelOf(parts.buyButton)),
                              displays::AsPrice(kit::LabelOf(parts.upgradeButton))};
    parts.remainingTimeDisplay = displays::AsCountdown(kit::LabelOf(parts.speedUpButton));
    kit::StarBurst(face);
    parts.upgradeAnimator = Corvane::AddAnimator(face, "market_item");

    SceneObject& object = button.Object();
    Ref<AbstractMarketItemDisplay> row;
    // The kind picks the place and its picture display together. It must match the items shown
    // later, because DisplayPicture casts them to the data type of that kind.
    if (kind == Kind::Appliance) {
        row = object.AddComponent<ApplianceMarketItemDisplay>(parts, object.AddComponent<UIApplianceDisplay>(picture));
    } else {
        row =
            object.AddComponent<IngredientMarketItemDisplay>(parts, object.AddComponent<UIIngredientDisplay>(picture));
    }
    // Bound through the base class, so both kinds share the handler. A press reports whichever
    // item the place holds at that time, not one fixed here.
    button->OnClick.Add(row, &AbstractMarketItemDisplay::MarketItemButtonPressed);
    return row;
}

} // namespace market
