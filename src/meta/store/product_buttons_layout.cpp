/*
 * Builds the scenes of the three kinds of product button and finds the builder for a given name.
 * Each builder starts with Card, adds its own pictures, then lays labels and badges over them, and
 * ends with Finish, which adds the button component and connects the tap. A ProductCard travels
 * through these steps and gathers the parts that the kinds have in common. Parts that a kind does
 * not have stay empty in it.
 */
#include "framework/effects/particle_effects.h"
#include "meta/displays/display_layouts.h"
#include "meta/store/payout_display.h"
#include "meta/store/product_buttons.h"
#include "meta/store/shop_badge_controller.h"

namespace {

/// What the three kinds of product share. The whole card is the button; its price only looks like one.
struct ProductCard {
    kit::Part<Button> button;
    // Parent of all that is seen on the card, so that the picture, labels and badges belong to the
    // tappable button.
    kit::Node face;
    kit::Part<Text> price;
    // Filled step by step by Card, AddLabels, AddBadges and the builder itself.
    AbstractPremiumProductButton::SharedParts shared;
};

// Gives the root its fixed size and lets the button fill it, so the whole card can be tapped.
ProductCard Card(kit::Node root, Vec2 size, kit::CardStyle style) {
    ProductCard card;
    card.button = kit::Tappable(root.Size(size.x, size.y), "Button - Buy").Fill();
    card.face = kit::FaceOf(card.button);
    kit::Card(card.face, "Card", style).Fill();
    // The animator is on the button's object, not on the root, which holds the product component.
    card.shared.purchaseResultAnimators = {Corvane::AddAnimator(card.button.Object(), "store_product")};
    return card;
}

/// Goes over the card's pictures.
void AddLabels(ProductCard& card, float width, kit::Tone priceTone) {
    // Leaves 20 free on each side: a card of 320 gets a name 280 wide, and one of 404 gets 364.
    card.shared.displayName = kit::Value(card.face, "Name", kit::STRONG).Size(width - 40, 56).At(kit::TOP, {0, -36});
    const auto price = kit::Surface(card.face, "Price", kit::TonedSprite("Button", priceTone));
    price.Size(width - 48, 108).At(kit::BOTTOM, {0, 26});
    // Empty until the button displays a product and writes the price here.
    card.price = kit::Label(price, "", kit::OUTLINED).Fill({20, 8, 20, 24});

    const auto sticker = kit::Sticker(card.face, "Discount").Size(124, 124).At(kit::TOP_RIGHT, {10, -84});
    card.shared.discountSticker = &sticker.Object();
    card.shared.discount = kit::LabelOf(sticker);
}

// Without a multiplier its two parts stay empty, and ShopBadgeController checks for that before it
// uses them.
void AddBadges(ProductCard& card, bool withMultiplier) {
    const kit::Node badges = kit::Box(card.face, "Badges").Fill();
    // Every badge is centred on the same point at the top of the card, so two that are visible
    // would cover each other.
    const auto badge = [&](std::string name, kit::Tone tone, std::string key) {
        return kit::Node(kit::Badge(badges, std::move(name), tone, std::move(key)).CentredAt(kit::TOP, {0, -2}));
    };
    ShopBadgeController::Parts parts;
    if (withMultiplier) {
        // The one badge that is not hidden at the start. Its text is empty until
        // SetValueMultiplier writes it.
        parts.valueMultiplierBadge = badge("Value", kit::Tone::Premium, "");
        parts.valueMultiplierText = kit::LabelOf(parts.valueMultiplierBadge);
    }
    parts.minBuyBadge = badge("Min Buy", kit::Tone::Teal, "Store_MinBuy").Hidden();
    parts.bestDealBadge = badge("Best Deal", kit::Tone::Danger, "Store_BestDeal").Hidden();
    parts.mostPopularBadge = badge("Most Popular", kit::Tone::Pink, "Store_MostPopular").Hidden();
    // The controller is on the box that holds the badges, so DisplayBadge can switch on that box
    // along with the badge.
    card.shared.shopBadgeController = badges->AddComponent<ShopBadgeController>(parts);
}

// The shared parts are copied into the component here, so a part added to the card afterwards
// would not reach the button. That is why each builder calls this last.
template <class T>
Ref<T> Finish(kit::Node root, const ProductCard& card, typename T::Parts parts) {
    const auto product = root->AddComponent<T>(card.shared, std::move(parts));
    card.button->OnClick.Add(product, &T::HandleProductButtonPressed);
    return product;
}

// A square area for the main picture, with rays behind it that reach 50 further than its size. The
// offset is given as a distance down from the top edge, hence the minus sign: 86 becomes -86.
kit::Node Stage(kit::Node face, float height, float top, Colour rays) {
    const kit::Node stage = kit::Box(face, "Stage").Size(height, height).At(kit::TOP, {0, -top});
    kit::Sunburst(stage, height + 50, rays);
    return stage;
}

/// A small picture with a number under it.
struct Token {
    kit::Part<Image> picture;
    kit::Part<Text> amount;
};

// Without a sprite name the picture waits for a PayoutDisplay to set it. At 96 it is 10 wider than
// the token, so it reaches a little past its sides.
Token AddToken(kit::Node root, std::string_view sprite = {}) {
    root.Size(86, 112);
    return {kit::Picture(root, "Picture", sprite).Size(96, 96).At(kit::TOP, {0, 4}),
            kit::Value(root, "Amount", kit::OUTLINED_SMALL).Size(86, 42).At(kit::BOTTOM)};
}

// The builder runs for each instance, so every item in a bundle gets its own token with its own
// display.
Template<PayoutDisplay> PayoutTemplate() {
    return {"Payout", [](Ref<SceneObject> root) {
                const Token token = AddToken(root);
                return root->AddComponent<PayoutDisplay>(token.picture, std::vector<Ref<Text>>{token.amount});
            }};
}

Ref<BundleProductButton> BuildBundle(Ref<SceneObject> root) {
    constexpr Vec2 SIZE{404, 660};
    ProductCard card = Card(root, SIZE, kit::CardStyle::Teal);
    const kit::Node stage = Stage(card.face, 250, 86, kit::WHITE);
    const auto picture = kit::Picture(stage, "Picture").Size(266, 250).Animated(kit::BOB);
    // Holds both the highlight and the timer, so the button can show or hide the featured look by
    // switching one object.
    const kit::Node featured = kit::Box(card.face, "Featured").Fill();
    kit::Highlight(featured);
    const auto timer = kit::Pill(featured, "Timer", "Timer", 330).Scaled(0.75f).CentredAt(kit::TOP, {0, -294});

    const auto gems = displays::Amount(card.face, "Gems", kit::TITLE, 68).Height(72).At(kit::TOP, {0, -322});
    // By their widths alone, four tokens of 86 with gaps of 2 take 4 * 86 + 3 * 2 = 350 of the 372
    // here, while a fifth would need 438.
    const kit::Node extras = kit::Well(card.face, "Extras").Size(372, 128).At(kit::BOTTOM, {0, 140});
    extras.AsRow({.spacing = 2});
    // Made along with the card, so it stands in the row before the payouts, which the button adds
    // when it displays a product.
    card.shared.infiniteLives = kit::Box(extras, "Infinite Lives");
    const Token lives = AddToken(card.shared.infiniteLives, "atlas_icons/Icon_InfiniteLife");
    lives.picture.Scaled(0.8f);
    card.shared.infiniteLivesText = lives.amount;

    AddLabels(card, SIZE.x, kit::Tone::Go);
    AddBadges(card, true);
    // The amount is passed both as a display and as its label, because the button first shows the
    // amount and then rewrites the text.
    return Finish<BundleProductButton>(root, card,
                                       {.picture = picture,
                                        .payoutTemplate = PayoutTemplate(),
                                        .productDisplayArea = extras,
                                        .currencyDisplay = gems,
                                        .currencyText = kit::LabelOf(gems),
                                        .costDisplay = card.price,
                                        .featuredLook = featured,
                                        .availabilityTimer = kit::LabelOf(timer)});
}

Ref<GemProductButton> BuildGemPack(Ref<SceneObject> root) {
    constexpr Vec2 SIZE{320, 620};
    // The card has no row of items, no featured look and no multiplier badge, as its button shows
    // just one currency payout.
    ProductCard card = Card(root, SIZE, kit::CardStyle::Premium);
    const kit::Node stage = Stage(card.face, 270, 110, kit::WHITE);
    const auto picture = kit::Picture(stage, "Picture").Size(288, 270).Animated(kit::BOB);
    kit::Sparkles(stage, {220, 200});
    const auto gems = displays::Amount(card.face, "Gems", kit::TITLE, 72).Height(80).At(kit::BOTTOM, {0, 148});
    AddLabels(card, SIZE.x, kit::Tone::Go);
    AddBadges(card, false);
    return Finish<GemProductButton>(
        root, card,
        {.gemImage = picture, .currencyDisplay = gems, .currencyText = kit::LabelOf(gems), .costDisplay = card.price});
}

Ref<ItemProductButton> BuildItemPack(Ref<SceneObject> root) {
    constexpr Vec2 SIZE{320, 620};
    ProductCard card = Card(root, SIZE, kit::CardStyle::Plain);
    const kit::Node stage = Stage(card.face, 250, 104, kit::GOLD);
    const auto picture = kit::Picture(stage, "Picture").Size(250, 250).Animated(kit::BOB);
    const auto badge = kit::Badge(stage, "Amount", kit::Tone::Teal).Scaled(1.5f).CentredAt({0.12f, 0.16f});
    const auto amount = kit::LabelOf(badge);
    // The same component as in a bundle's small tokens, here joined to the large picture and the
    // badge, so one call to DisplayPayout fills both.
    const auto payout = stage->AddComponent<PayoutDisplay>(picture, std::vector<Ref<Text>>{amount});
    // Only this kind of card has a description; the others leave that shared part empty.
    card.shared.description =
        kit::Value(card.face, "Description", kit::CAPTION.Sized(28)).Size(SIZE.x - 40, 118).At(kit::BOTTOM, {0, 140});
    AddLabels(card, SIZE.x, kit::Tone::Gold);
    AddBadges(card, false);
    const auto celebration =
        stage->AddComponent<SimpleParticleEffect>(std::vector<Ref<ParticleSystem>>{kit::StarBurst(stage)});
    // The price label becomes a currency display, since this button shows its cost as a currency
    // amount and not as ready text.
    return Finish<ItemProductButton>(
        root, card,
        {.productDisplay = payout, .costDisplay = displays::AsPrice(card.price), .purchaseCelebration = celebration});
}

} // namespace

// The match is exact, including case. Any other name, the empty one included, gives an empty
// template, which the caller must check before instantiating it.
Template<AbstractPremiumProductButton> FindProductButtonTemplate(std::string_view name) {
    if (name == "BundleProductButton") return {std::string(name), BuildBundle};
    if (name == "GemProductButton") return {std::string(name), BuildGemPack};
    if (name == "ItemProductButton") return {std::string(name), BuildItemPack};
    return {};
}
