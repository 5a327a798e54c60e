/*
 * Assembles five kinds of station out of scene objects, pictures and components. Each public
 * builder makes a "UI" sheet under the given root and any displays that go on it, has BuildStation
 * add the collider, figure, rays, sparkles, animator and queue badges, and then adds the slot
 * component, which takes the finished parts in its constructor. The order of creation matters,
 * because what is added to a sheet later lies over what is already there. The sprite renderers
 * under the figures start without a picture.
 */
#include "kitchen/stations/station_layouts.h"

#include "app/pn_constants.h"
#include "engine/assets/assets.h"
#include "engine/draw/sorting_group.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/collider.h"
#include "engine/ui/image.h"
#include "framework/widgets/displays.h"
#include "kitchen/customers/customer_order_display.h"
#include "kitchen/customers/customer_view.h"
#include "kitchen/effects/seat_effects.h"
#include "kitchen/look/kitchen_order.h"
#include "kitchen/look/kitchen_particles.h"
#include "kitchen/look/station_pieces.h"
#include "kitchen/stations/appliance_slot.h"
#include "kitchen/stations/customer_slot.h"
#include "kitchen/stations/holding_tray.h"
#include "kitchen/stations/ingredient_slot.h"
#include "kitchen/stations/trash_can.h"
#include "kitchen/stations/walk_target_queue_display.h"
#include "kitchen/views/appliance_ui_controller.h"
#include "kitchen/views/currency_text_fx_controller.h"

using namespace Corvane;
using namespace StationPieces;

namespace {

constexpr Colour GOLD = Colour::Hex(0xffcf3f);
// One above the order of the station's UI, so that particles given this order are drawn in front
// of it.
constexpr int OVER_UI = KitchenOrder::STATION_UI + 1;

// The badges stand in a column, each 46 above the one before: the first three are at heights 40,
// 86 and 132. The loop includes its upper bound, so a limit of 3 would give 4 badges.
std::vector<Ref<WalkTargetQueueDisplay>> BuildQueueBadges(Ref<SceneObject> ui) {
    std::vector<Ref<WalkTargetQueueDisplay>> badges;
    for (int i = 0; i <= PNConstants::MAX_ENQUEUED_WALK_TARGET_INSTANCES; ++i) {
        SceneObject& badge = Picture(ui, "Badge", "atlas_kitchen/Badge", Vec2(0), Vec2(54))->Object();
        Pin(badge, {0, 0}, {20, 40 + 46 * static_cast<float>(i)});
        badges.push_back(badge.AddComponent<WalkTargetQueueDisplay>(Label(badge, "Number", {0, 1}, Vec2(46), 32)));
        // A badge stays out of sight until its Show is called.
        badge.SetActive(false);
    }
    return badges;
}

/// Call it last: the badges go on top of what the UI already holds.
StationParts BuildStation(Ref<SceneObject> root, Ref<SceneObject> ui, std::string_view animator = "kitchen_station") {
    // The collider goes on the root because the slot is added there too, and the slot is the
    // station's TapHandler.
    root->AddComponent<Collider2D>(Vec2(1));
    const auto figure = root->AddChild("Figure");
    // Sprites that a builder hangs under the figure belong to this group and bounce with the
    // figure.
    figure->AddComponent<SortingGroup>();
    const auto rays = root->AddChild("Rays");
    rays->AddComponent<SpriteRenderer>(Assets::FindSprite("atlas_kitchen/New_Rays"));
    AddParticles(root, "Sparkles", KitchenParticles::Sparkles(GOLD), Vec2(0), OVER_UI);
    return {.figure = figure, .animator = AddAnimator(root, animator), .queueDisplays = BuildQueueBadges(ui)};
}

// The display sits on the box and not on the dish inside it. ApplianceUIController switches that
// box off when there is no output, and reads its position to line up the inputs.
Ref<UIIngredientDisplay> BuildOutput(Ref<SceneObject> ui, std::string_view animator) {
    const auto output = Box(ui, "Output");
    const auto dish = Picture(output, "Dish", "", Vec2(0), Vec2(140));
    AddAnimator(output, animator);
    return output->AddComponent<UIIngredientDisplay>(dish);
}

// All discs start at the same spot, since ApplianceUIController spreads them into a row once it
// knows how many inputs there are. It has no disc for an input beyond this count.
std::vector<Ref<AbstractIngredientDisplay>> BuildInputs(Ref<SceneObject> ui) {
    std::vector<Ref<AbstractIngredientDisplay>> inputs;
    for (int i = 0; i < PNConstants::RECIPE_MAX_INPUT_COUNT; ++i) {
        SceneObject& disc = Picture(ui, "Input", "atlas_kitchen/Input", Vec2(0), Vec2(92))->Object();
        AddAnimator(disc, "kitchen_pop");
        inputs.push_back(disc.AddComponent<UIIngredientDisplay>(Picture(disc, "Item", "", Vec2(0), Vec2(74))));
    }
    return inputs;
}

// The FillBar sits on the track, so switching its object off hides the fill and the icon as well.
// The cook and burn bars are built at the same spot, which works because SetCurrentCookBar shows
// at most one of them.
Ref<FillBar> BuildBar(Ref<SceneObject> bars, std::string name, Colour colour, std::string_view icon) {
    SceneObject& track = Picture(bars, std::move(name), "atlas_kitchen/Bar_Track", {10, 0}, {156, 32})->Object();
    const auto fill = Picture(track, "Fill", "atlas_kitchen/Bar_Fill", Vec2(0), Vec2(0));
    Cover(fill->Object(), 5);
    fill->SetColour(colour);
    Picture(track, "Icon", icon, {-88, 2}, Vec2(50));
    AddAnimator(track, "kitchen_pop");
    return track.AddComponent<FillBar>(fill);
}

// The ring is made first so that the icon lies over it. PlayInstantCook sets off the returned
// animator.
Ref<AnimatorDriver> BuildInstantCookFlash(Ref<SceneObject> ui) {
    const auto flash = Box(ui, "InstantCook", {0, 50});
    Picture(flash, "Ring", "atlas_effects/Ring", Vec2(0), Vec2(200))->SetColour(GOLD);
    Picture(flash, "Icon", "atlas_icons/Icon_InstantCook", Vec2(0), Vec2(96));
    return AddAnimator(flash, "kitchen_burst_icon");
}

// Pinned at {1, 0}, across from the queue badges at {0, 0}, so that their column can grow without
// covering it.
Ref<AnimatorDriver> BuildNoBurnBadge(Ref<SceneObject> ui) {
    SceneObject& badge = Picture(ui, "NoBurn", "atlas_icons/Icon_NoBurn", Vec2(0), Vec2(64))->Object();
    Pin(badge, {1, 0}, {-24, 44});
    return AddAnimator(badge, "kitchen_no_burn");
}

// The animator is on the box that holds both labels, so it can move the earned sum and the tip as
// one.
Ref<CurrencyTextFXController> BuildPayout(Ref<SceneObject> bubbleTip) {
    const auto payout = Box(bubbleTip, "Payout", {112, 20});
    const auto earned = Label(payout, "Earned", {0, 10}, {230, 80}, 60, GOLD);
    const auto tip = Label(payout, "Tip", {0, -46}, {230, 50}, 36);
    return payout->AddComponent<CurrencyTextFXController>(AddAnimator(payout, "kitchen_payout"), earned, tip);
}

// The face has the same x as the payout but sits 130 higher, 150 against 20, which leaves room for
// both at once.
Ref<CustomerFeedback> BuildFeedback(Ref<SceneObject> bubbleTip) {
    SceneObject& face = Picture(bubbleTip, "Feedback", "atlas_kitchen/Face_Pleased", {112, 150}, Vec2(104))->Object();
    return face.AddComponent<CustomerFeedback>(AddAnimator(face, "kitchen_feedback"));
}

// The shower hangs from the root and not from the UI sheet, so it needs OVER_UI to come out in
// front. One animator on the parent serves both coin effects.
Ref<AnimatorDriver> BuildTipShower(Ref<SceneObject> root) {
    const auto shower = root->AddChild("TipShower");
    AddParticles(shower, "Coins", KitchenParticles::CoinShower(4), {0, -1}, OVER_UI);
    AddParticles(shower, "MoreCoins", KitchenParticles::CoinShower(18), {0, -1}, OVER_UI);
    return AddAnimator(shower, "kitchen_tip_shower");
}

} // namespace

Ref<ApplianceSlot> BuildApplianceSlot(Ref<SceneObject> root) {
    const auto ui = Sheet(root, "UI");
    const auto output = BuildOutput(ui, "kitchen_output");
    // Made before the inputs, so the bars lie beneath them although BuildBar runs later.
    const auto bars = Box(ui, "Bars");
    const auto display = ui->AddComponent<ApplianceUIController>(
        ApplianceUIController::Parts{.outputDisplay = output,
                                     .inputIngredientDisplay = BuildInputs(ui),
                                     .cookBar = BuildBar(bars, "Cook", Colour::Hex(0x6fbf4a), "atlas_icons/Icon_Timer"),
                                     .burnBar = BuildBar(bars, "Burn", Colour::Hex(0xe8503f), "atlas_icons/Icon_Flame"),
                                     .instantCookAnimator = BuildInstantCookFlash(ui),
                                     .dontBurnAnimator = BuildNoBurnBadge(ui)});
    // BuildStation runs when the display and all its children exist, which puts the queue badges
    // on top.
    return root->AddComponent<ApplianceSlot>(BuildStation(root, ui), display);
}

Ref<IngredientSlot> BuildIngredientSlot(Ref<SceneObject> root) {
    // This sheet holds nothing but the queue badges, so BuildStation can come first here. The item
    // itself is a sprite under the figure.
    const StationParts station = BuildStation(root, Sheet(root, "UI"));
    const auto item = station.figure->AddChild("Item");
    return root->AddComponent<IngredientSlot>(
        station, item->AddComponent<IngredientDisplay>(item->AddComponent<SpriteRenderer>()));
}

Ref<HoldingTray> BuildHoldingTray(Ref<SceneObject> root) {
    const auto ui = Sheet(root, "UI");
    // The tray sets just the output. ApplianceUIController skips the bars and animators that are
    // left empty, and with no input displays there is no row to fill.
    const auto display = ui->AddComponent<ApplianceUIController>(
        ApplianceUIController::Parts{.outputDisplay = BuildOutput(ui, "kitchen_pop")});
    const StationParts station = BuildStation(root, ui);
    station.figure->AddChild("Body")->AddComponent<SpriteRenderer>();
    return root->AddComponent<HoldingTray>(station, display);
}

Ref<TrashCan> BuildTrashCan(Ref<SceneObject> root) {
    const auto ui = Sheet(root, "UI");
    const auto cost = Box(ui, "Cost", {-20, 120});
    // Has the same name as the label in BuildPayout, which runs the same animator.
    const auto costText = Label(cost, "Earned", Vec2(0), {220, 70}, 52, Colour::Hex(0xff7a68));
    const auto display = ui->AddComponent<TrashUIController>(AddAnimator(cost, "kitchen_payout"), costText);
    const StationParts station = BuildStation(root, ui);
    station.figure->AddChild("Body")->AddComponent<SpriteRenderer>();
    station.figure->AddChild("Lid")->AddComponent<SpriteRenderer>(nullptr, 1);
    return root->AddComponent<TrashCan>(station, display);
}

Ref<CustomerSlot> BuildCustomerSlot(Ref<SceneObject> root) {
    const auto ui = Sheet(root, "UI");
    const auto bubbleTip = Box(ui, "Bubble");
    // Just the order bubble goes into the "Sway" box. The feedback and the payout are its
    // siblings, so moving that box leaves them where they are.
    const CustomerSlot::Parts parts{.customerOrderDisplay = BuildOrderBubble(Box(bubbleTip, "Sway")),
                                    .customerFeedback = BuildFeedback(bubbleTip),
                                    .currencyTextFXController = BuildPayout(bubbleTip),
                                    .customerTipParticlesController = BuildTipShower(root)};
    const auto seat = root->AddComponent<CustomerSlot>(BuildStation(root, ui, "kitchen_seat"), parts);
    // SeatEffects takes the seat, so the slot has to be there first.
    root->AddComponent<SeatEffects>(seat);
    return seat;
}
