/*
 * Fits the kitchen scene to one world. Dress loads the arrangement record from the kitchen bundle,
 * hangs the room's pictures, rebuilds the props, and then places the stations and the chef. Each
 * kind of station has its own placing function, and all of them go through Place, which sets the
 * tap box, the figure, the drawing order and the chef's foot target. Positions in the record are
 * picture pixels and pass through ToWorld before use.
 */
#include "kitchen/scene/kitchen_stage.h"

#include "app/streaming/sprite_resource.h"
#include "content/world/world_data.h"
#include "engine/draw/screen.h"
#include "engine/draw/sorting_group.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/collider.h"
#include "engine/ui/rect_transform.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/look/bundle_records.h"
#include "kitchen/look/kitchen_order.h"
#include "kitchen/scene/kitchen_setup_data.h"
#include "kitchen/stations/appliance_slot.h"
#include "kitchen/stations/customer_slot.h"
#include "kitchen/stations/holding_tray.h"
#include "kitchen/stations/ingredient_slot.h"
#include "kitchen/stations/trash_can.h"
#include "progression/data_manager.h"

namespace {

// In world units.
constexpr Vec2 SMALLEST_TAP_BOX{1.3f, 1.3f};
// Seats use this fixed size and do not read a "size" from their place.
constexpr Vec2 SEAT_TAP_BOX{2.0f, 3.4f};
/// A seat's box reaches this far down over the counter.
constexpr float COUNTER_DEPTH = 0.7f;
constexpr Vec2 TRAY_SURFACE{0, 0.75f};
constexpr Vec2 TRASH_RIM{0, 1.18f};

/// From pixels of the 1920x1080 picture, counted from its top left.
Vec2 ToWorld(Vec2 pixel) {
    // The origin moves to the middle of the picture and y turns to point up. Pixel (960, 540)
    // becomes (0, 0), and pixel (960, 0) lies 540 / PIXELS_PER_UNIT above it.
    return Vec2(pixel.x - Screen::REFERENCE_WIDTH / 2, Screen::REFERENCE_HEIGHT / 2 - pixel.y) / PIXELS_PER_UNIT;
}

// A place without the key uses its "at" point instead, so "foot", "output" and the like can be
// left out.
Vec2 PointAt(const KeyedRecord& place, std::string_view key) {
    return ToWorld(PairAt(place, key, PairAt(place, "at")));
}

// The minimum holds for each axis by itself: a size that comes to 0.9 by 2.5 units becomes 1.3 by
// 2.5.
Vec2 TapSize(const KeyedRecord& place) {
    return glm::max(PairAt(place, "size") / PIXELS_PER_UNIT, SMALLEST_TAP_BOX);
}

// The base is the middle of the lower edge. Base (2, 1) with size (1.4, 2) gives a box centred on
// (2, 2) that spans y from 1 to 3.
Rect BoxOn(Vec2 base, Vec2 size) {
    return Rect::FromCentre(base + Vec2(0, size.y / 2), size);
}

// The root sits at the centre of the tap box, so the collider's own box is centred on zero. The
// figure is positioned after the root and stands at "at", wherever the box's centre is. The rays
// are sorted one step below the figure to stay behind it.
void Place(KitchenItemSlot& station, const KeyedRecord& place, Rect tapBox, int sortingOrder) {
    SceneObject& root = station.Object();
    root.SetPosition(tapBox.Centre());
    root.GetComponent<Collider2D>()->SetBox(Rect::FromCentre(Vec2(0), tapBox.Size()));
    root.Find("Rays")->GetComponent<SpriteRenderer>()->SetSortingOrder(sortingOrder - 1);
    RectTransform::Of(*root.Find("UI")).SetSize(tapBox.Size() * PIXELS_PER_UNIT);
    station.Figure()->SetPosition(PointAt(place, "at"));
    station.Figure()->SetLocalScale(Vec2(place.Get("scale", 1.0f)));
    station.Figure()->GetComponent<SortingGroup>()->SetSortingOrder(sortingOrder);
    station.SetChefFootTarget(PointAt(place, "foot"), place.Get("facing", ChefDirection::Down));
}

// The drawing order follows the height of the base, not the centre of the box, so a tall station
// sorts by where it stands.
void Stand(KitchenItemSlot& station, const KeyedRecord& place) {
    const Vec2 base = PointAt(place, "at");
    Place(station, place, BoxOn(base, TapSize(place)), KitchenOrder::StandingAt(base.y));
}

void SetPicture(KitchenItemSlot& station, std::string_view part, SpritePtr sprite) {
    station.Figure()->Find(part)->GetComponent<SpriteRenderer>()->SetSprite(std::move(sprite));
}

void PlaceAppliance(KitchenItemSlot& station, const KeyedRecord& place) {
    Stand(station, place);
    // These are children of the root, so they are set after Stand has moved it. Before that, they
    // would be carried along and end up elsewhere.
    station.Object().Find("UI/Output")->SetPosition(PointAt(place, "output"));
    station.Object().Find("UI/Bars")->SetPosition(PointAt(place, "bar"));
}

// Here "at" is the middle of the item, not its foot, and all wares share one drawing order.
void PlaceStock(KitchenItemSlot& station, const KeyedRecord& place) {
    Place(station, place, Rect::FromCentre(PointAt(place, "at"), TapSize(place)), KitchenOrder::WARES);
}

// Only the tap box is lowered; the figure still stands at "at". With "at" at y = 1 the box spans y
// from 0.3 to 3.7.
void PlaceSeat(KitchenItemSlot& station, const KeyedRecord& place) {
    Place(station, place, BoxOn(PointAt(place, "at") - Vec2(0, COUNTER_DEPTH), SEAT_TAP_BOX), KitchenOrder::CUSTOMERS);
    station.Object().Find("UI/Bubble")->SetPosition(PointAt(place, "bubble"));
}

void PlaceTray(KitchenItemSlot& station, const KeyedRecord& place) {
    Stand(station, place);
    SetPicture(station, "Body", SpriteAt(place, "sprite"));
    station.Object().Find("UI/Output")->SetPosition(PointAt(place, "at") + TRAY_SURFACE);
}

void PlaceTrash(KitchenItemSlot& station, const KeyedRecord& place) {
    Stand(station, place);
    SetPicture(station, "Body", SpriteAt(place, "sprite"));
    SetPicture(station, "Lid", SpriteAt(place, "lid"));
    // A local position, so the lid keeps to the rim when the figure is scaled.
    station.Figure()->Find("Lid")->SetLocalPosition(TRASH_RIM);
}

// Station i takes place i. With five stations and three places, 0 to 2 are switched on and placed,
// and 3 and 4 are switched off. Places beyond the last station are ignored.
template <class Slot>
void PlaceAll(const std::vector<Ref<Slot>>& stations, const JsonList& places,
              void (*place)(KitchenItemSlot&, const KeyedRecord&)) {
    for (size_t i = 0; i < stations.size(); ++i) {
        stations[i]->Object().SetActive(i < places.size());
        if (i < places.size()) place(*stations[i], places[i].AsRecord());
    }
}

void PlaceChef(ChefController& chef, const KeyedRecord& place) {
    auto edges = place.Get<std::vector<float>>("bounds");
    // Keeps the four reads below within range when the list is short; the added edges are zero.
    edges.resize(4);
    // The edges are left, top, right and bottom in pixels. As y turns over, the lower corner takes
    // the bottom edge and the upper corner the top: 100, 600, 1800, 1000 gives the corners (100,
    // 1000) and (1800, 600) before conversion.
    const Rect floor{ToWorld({edges[0], edges[3]}), ToWorld({edges[2], edges[1]})};
    chef.SetPerspective(floor, place.Get("minScale", 1.0f), place.Get("maxScale", 1.0f));
    chef.Object().SetPosition(PointAt(place, "start"));
    chef.SetFacing(ChefDirection::Down);
}

} // namespace

void KitchenStage::Dress(const KitchenSetupData& setup, const KitchenParts& parts) {
    // For a world with the ID "w1" this is the record "w1_arrangement" in the bundle "w1_kitchen".
    const KeyedRecord arrangement = LoadBundleRecord({setup.KitchenBundleID(), setup.World()->ID() + "_arrangement"});
    ShowRoom(setup, arrangement);
    ShowProps(arrangement);
    PlaceAll(parts.applianceSlots, arrangement.ListAt("appliances"), PlaceAppliance);
    PlaceAll(parts.fridgeIngredientSlots, arrangement.ListAt("fridge"), PlaceStock);
    PlaceAll(parts.shelfIngredientSlots, arrangement.ListAt("shelf"), PlaceStock);
    PlaceAll(parts.customerSlots, arrangement.ListAt("seats"), PlaceSeat);
    PlaceTray(*parts.holdingTray, arrangement.RecordAt("tray"));
    PlaceTrash(*parts.trash, arrangement.RecordAt("trash"));
    PlaceChef(*parts.chef, arrangement.RecordAt("chef"));
}

void KitchenStage::ShowRoom(const KitchenSetupData& setup, const KeyedRecord& arrangement) {
    layers.outsideImage->SetSprite(setup.OutsideSprite());
    layers.kitchenBackImage->SetSprite(setup.BackgroundSprite());
    layers.kitchenFrontImage->SetSprite(setup.ForegroundSprite());
    const auto door = setup.World()->WorldKitchenDoor().value_or(KitchenServices::Data().DefaultKitchenDoor());
    layers.doorSprite->SetSprite(SpriteResource(door));
    layers.doorSprite->Object().SetPosition(PointAt(arrangement.RecordAt("door"), "at"));
}

void KitchenStage::ShowProps(const KeyedRecord& arrangement) {
    // Props are made anew on each call, so without this those of the last level would stay among
    // the new ones.
    for (const auto& old : layers.props->Children()) old->Destroy();
    for (const JsonValue& entry : arrangement.ListAt("props")) {
        const Vec2 foot = PointAt(entry.AsRecord(), "at");
        const auto prop = layers.props->AddChild("Prop");
        prop->SetPosition(foot);
        // The same ordering rule as for standing stations, so props and stations overlap according
        // to their feet.
        prop->AddComponent<SpriteRenderer>(SpriteAt(entry.AsRecord(), "sprite"), KitchenOrder::StandingAt(foot.y));
    }
}
