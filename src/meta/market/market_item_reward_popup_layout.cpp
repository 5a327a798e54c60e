/*
 * Builds the delivery popup: a sideways list for the parcels, and a button that claims them all.
 * The list starts without parcels; the popup receives a parcel template for each kind of item and
 * instantiates them into the list when it is given its items.
 */
#include "app/popups/popup_template.h"
#include "app/ui_kit/kit.h"
#include "kitchen/views/appliance_display.h"
#include "kitchen/views/ingredient_display.h"
#include "meta/market/market_item_reward_popup.h"

namespace {

/// An item that rises out of its parcel.
template <class Display>
Template<Display> ParcelTemplate() {
    return {"Parcel", [](Ref<SceneObject> root) {
                kit::Node(root).Size(300, 420).Animated("market_parcel");
                kit::Sunburst(root, 360).CentredAt(kit::TOP, {0, -170});
                // Back, item and front are added in this order so that the item sits between the
                // two halves of the parcel.
                kit::Picture(root, "Back", "atlas_market/Parcel_Back").At(kit::BOTTOM, {0, 56});
                const auto picture = kit::Picture(root, "Picture").Size(200, 200).At(kit::TOP, {0, -36});
                kit::Picture(root, "Front", "atlas_market/Parcel_Front").At(kit::BOTTOM, {0, 56});
                kit::Sparkles(root, {240, 300});
                kit::StarBurst(root);
                const auto name = kit::Value(root, "Name").Size(290, 54).At(kit::BOTTOM);
                // The name is passed along with the picture, unlike in a market place, because
                // here the item display itself writes the name.
                return root->AddComponent<Display>(picture, name);
            }};
}

Ref<MarketItemRewardPopup> Build(Ref<SceneObject> root) {
    const auto dialog = kit::Dialog(root, {.title = "Market_Delivered_Title", .width = 1140, .tone = kit::Tone::Go});
    const auto parcels = kit::ScrollList(dialog.body, "Parcels", Axis::Horizontal, {.spacing = 0, .padding = {30, 0}});
    // Parcels are 420 high, so this leaves 20 to spare.
    parcels.Height(440);
    kit::Paragraph(dialog.body, "Market_Delivered_Body");
    kit::Picture(dialog.panel, "Van", "atlas_market/Van").CentredAt(kit::BOTTOM_LEFT, {130, 86}).Animated("market_van");
    const auto claim = kit::Button(dialog.buttons, "Button - Claim", "Market_Claim").Width(380);

    // The display area is the list's content, not the list itself, so that added parcels scroll
    // with it.
    const auto popup = MakePopup<MarketItemRewardPopup>(
        root, MarketItemRewardPopup::Parts{.applianceDisplayTemplate = ParcelTemplate<UIApplianceDisplay>(),
                                           .ingredientDisplayTemplate = ParcelTemplate<UIIngredientDisplay>(),
                                           .marketItemRewardDisplayArea = kit::ContentOf(parcels)});
    // One press claims every parcel, so the parcels need no buttons of their own.
    claim->OnClick.Add(popup, &MarketItemRewardPopup::Claim);
    return popup;
}

} // namespace

Template<MarketItemRewardPopup> MarketItemRewardPopupTemplate() {
    return {"Market_Delivery", Build};
}
