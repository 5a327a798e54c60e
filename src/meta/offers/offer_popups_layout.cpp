/*
 * Builds the widget trees of three offer popups and joins each tree to its popup component. A
 * builder makes the dialog, fills its body and button row, and creates the popup with references
 * to the widgets whose text is written later. Handlers that belong to a popup are connected after
 * that, since they are bound to the finished object. The template functions at the end pair a name
 * with a builder.
 */
#include "app/popups/popup_template.h"
#include "meta/displays/display_layouts.h"
#include "meta/offers/bundle_offer_popup.h"
#include "meta/offers/get_more_lives_popup.h"
#include "meta/offers/shop_offer_popup.h"
#include "meta/store/shop_displayer.h"

namespace {

/// A picture that bobs before turning rays.
kit::Node Showpiece(kit::Node parent, std::string_view sprite, Colour rays) {
    // The stage has a fixed height and is returned, so that a caller can place its own pieces
    // around the picture.
    const kit::Node stage = kit::Box(parent, "Stage").Height(340);
    kit::Sunburst(stage, 500, rays);
    kit::Picture(stage, "Picture", sprite).Animated(kit::BOB);
    kit::Sparkles(stage, {480, 280});
    return stage;
}

// The dialog gets no title here, because the text depends on what the shop sells: its label goes
// into the parts and `ShopOfferPopup::DisplayShop` fills it.
Ref<ShopOfferPopup> BuildShopOffer(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.width = 1260, .tone = kit::Tone::Premium, .closeButton = true});
    const kit::Node products = kit::Row(dialog.body, "Products").Height(640);
    kit::Label(dialog.buttons, "Offer_YouHave");
    const auto gems = kit::Pill(dialog.buttons, "Gems", "Hard");

    kit::ClosesPopup(dialog.close);
    // The products row both carries the `ShopDisplayer` component and is handed to it. The gem
    // label is only passed on here, and `OnPopupWillOpen` writes the balance into it.
    return MakePopup<ShopOfferPopup>(
        root, ShopOfferPopup::Parts{.title = dialog.title,
                                    .premiumGemsCounter = kit::LabelOf(gems),
                                    .shopDisplayer = products->AddComponent<ShopDisplayer>(products)});
}

Ref<BundleOfferPopup> BuildBundleOffer(Ref<SceneObject> root) {
    const auto dialog =
        kit::Dialog(root, {.title = "Offer_Bundle_Title", .width = 960, .tone = kit::Tone::Gold, .closeButton = true});
    const kit::Node stage = Showpiece(dialog.body, "atlas_gems/Bundle_Starter", kit::GOLD);
    // `side` mirrors the two icons: NoBurn lands at x -280 with a rotation of 10, DoubleCoins at x
    // 280 with -10. The name is also part of the sprite path, as in
    // Atlas_Powerups/Icon_NoBurn_Glow, so renaming an entry changes which picture is asked for.
    for (const auto& [name, side] : {std::pair{"NoBurn", -1.0f}, std::pair{"DoubleCoins", 1.0f}}) {
        const auto icon = kit::Picture(stage, name, std::string("Atlas_Powerups/Icon_") + name + "_Glow");
        icon.Size(210, 210).CentredAt(kit::CENTRE, {side * 280, -30}).Rotated(side * -10).Animated(kit::PULSE);
    }
    kit::Paragraph(dialog.body, "Offer_Bundle_Body");
    const auto visit = kit::Button(dialog.buttons, "Button - Store", "Offer_Bundle_Visit", kit::Tone::Go, "Shop");

    // This popup takes no widget references, since its title, body and pictures are all settled
    // above.
    const auto popup = MakePopup<BundleOfferPopup>(root);
    visit->OnClick.Add(popup, &BundleOfferPopup::OpenPremiumStore);
    kit::ClosesPopup(dialog.close);
    return popup;
}

Ref<GetMoreLivesPopup> BuildLivesOffer(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.width = 860, .tone = kit::Tone::Pink, .closeButton = true});
    const kit::Node stage = Showpiece(dialog.body, "atlas_market/Lives", kit::PINK);
    const auto amount = kit::Value(stage, "Amount", kit::DISPLAY).Size(220, 140).CentredAt(kit::CENTRE, {220, -90});
    const auto pitch = kit::Value(dialog.body, "Pitch", kit::BODY);

    const kit::Node owned = kit::Row(dialog.body, "Owned");
    kit::Label(owned, "Offer_YouHave");
    const auto lives = kit::Pill(owned, "Lives", "Life", 190);
    const auto buy = kit::PriceButton(dialog.buttons, "Button - Buy", "Market_Buy").Width(380);

    // The title, amount, pitch, life count and price have no text yet. They go in as references
    // for the popup to fill, which is why the dialog above is made without a title.
    const auto popup = MakePopup<GetMoreLivesPopup>(
        root, GetMoreLivesPopup::Parts{.displayName = dialog.title,
                                       .purchaseAmountLabels = {amount},
                                       .moreLivesSmall = kit::LabelOf(lives),
                                       .moreLivesSalesPitch = pitch,
                                       .currencyCost = displays::AsPrice(kit::LabelOf(buy))});
    buy->OnClick.Add(popup, &GetMoreLivesPopup::PurchaseMoreLives);
    kit::ClosesPopup(dialog.close);
    return popup;
}

} // namespace

Template<ShopOfferPopup> ShopOfferPopupTemplate() {
    return {"Offer_Shop", BuildShopOffer};
}

Template<BundleOfferPopup> BundleOfferPopupTemplate() {
    return {"Offer_Bundle", BuildBundleOffer};
}

Template<GetMoreLivesPopup> GetMoreLivesPopupTemplate() {
    return {"Offer_Lives", BuildLivesOffer};
}
