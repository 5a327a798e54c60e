/*
 * Decides which station the chef should walk to next. The constructor does all the planning: it
 * follows each open order back through its recipes to food at hand or in stock, and notes every
 * useful visit as an errand with a penalty. `Provide` and `Cook` call each other down the recipe
 * tree, while `foods`, `planned` and `reserved` keep one item or appliance from being promised
 * twice. `NextStation` then picks the errand with the lowest sum of penalty and walking cost. The
 * plan is a snapshot of the kitchen at the time of construction.
 */
#include "drive/kitchen_planner.h"

#include <algorithm>

#include "content/market/appliance_data.h"
#include "content/world/recipe_data.h"
#include "engine/ui/image.h"
#include "framework/widgets/displays.h"
#include "kitchen/chef/chef_controller.h"
#include "kitchen/cooking/recipe_appliance.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/kitchen_services.h"
#include "kitchen/rules/rule_instance.h"
#include "kitchen/stations/appliance_slot.h"
#include "kitchen/stations/customer_slot.h"
#include "kitchen/stations/holding_tray.h"
#include "kitchen/stations/ingredient_slot.h"
#include "kitchen/stations/trash_can.h"
#include "kitchen/views/appliance_ui_controller.h"
#include "progression/data_manager.h"

namespace {

// Brings distance to the scale of the penalties: 12 units of way weigh as much as a penalty of 1.
constexpr float WALKING_SPEED = 12;

// Keeping the appliances busy comes first, then the customers, then the mess.
constexpr float LOADING = 0;
constexpr float FETCHING = 0.2f;
constexpr float SERVING = 0.3f;
constexpr float TIDYING = 1.5f;
// Added for each seat before this one, so the third customer's errands start at 0.2.
constexpr float EACH_LATER_CUSTOMER = 0.1f;
// Scaled by how far the burning has got: at half way, a fetch costs 0.2 - 1.5 = -1.3 before the
// walk, well ahead of serving at 0.3.
constexpr float ABOUT_TO_BURN = -3;
constexpr float ABOUT_TO_LEAVE = -1.5f;

// Null for a station that is no appliance, and for an appliance that does not cook by recipes.
const RecipeAppliance* CookerAt(const KitchenItemSlot& station) {
    const auto* slot = dynamic_cast<const ApplianceSlot*>(&station);
    return slot ? dynamic_cast<const RecipeAppliance*>(slot->Instance().get()) : nullptr;
}

bool IsBusy(const KitchenItemSlot& station) {
    const auto* slot = dynamic_cast<const ApplianceSlot*>(&station);
    return slot && slot->Instance()->IsCooking();
}

bool Uses(const KitchenItemSlot& station, const std::string& ingredientID) {
    const RecipeAppliance* cooker = CookerAt(station);
    return cooker && std::ranges::any_of(cooker->ApplianceRecipesList(), [&](const auto& recipe) {
               return recipe->RecipeIngredients().contains(ingredientID);
           });
}

/// From 0 to 1; negative when nothing there is on its way to burning.
float BurnProgress(const KitchenItemSlot& station) {
    // Food that is already burnt gives -1 as well, since there is nothing left to save; `TidyUp`
    // asks for burnt food separately.
    const auto* slot = dynamic_cast<const ApplianceSlot*>(&station);
    if (!slot || slot->SlotUI()->CurrentCookBar() != ApplianceUIController::CookingBars::Burning) return -1;
    return slot->Instance()->OutputIngredient()->IsBurnt() ? -1 : slot->SlotUI()->BurnBar()->FillImage()->FillAmount();
}

// Looks through the fridge before the shelf and takes the first slot that has the ingredient.
Ref<KitchenItemSlot> FindStock(const KitchenController& kitchen, const std::string& ingredientID) {
    for (const auto* slots : {&kitchen.FridgeIngredientSlots(), &kitchen.ShelfIngredientSlots()}) {
        for (const auto& slot : *slots) {
            if (slot->IngredientID() == ingredientID) return slot;
        }
    }
    return {};
}

} // namespace

KitchenPlanner::KitchenPlanner(const KitchenController& kitchen, std::vector<Ref<CustomerSlot>> seats)
    : kitchen(kitchen), seats(std::move(seats)) {
    // A dish that is under way keeps its appliance, even against an older order.
    Plan(true);
    // The first pass leaves only its entries in `reserved` behind; `Plan` clears the rest. This
    // pass therefore finds the begun appliances held for their recipes, and hands out the others
    // in order of seats.
    Plan(false);
    TidyUp();
}

void KitchenPlanner::Plan(bool onlyWhatIsBegun) {
    onlyBegun = onlyWhatIsBegun;
    planned.clear();
    errands.clear();
    TakeStock();

    float lateness = 0;
    for (const auto& seat : seats) {
        const CustomerInstance& customer = *seat->GetCustomerInstance();
        // A third customer with a quarter of her patience left gets 0.2 - 1.5 = -1.3, which puts
        // her ahead of a patient first one at 0.
        orderPenalty = lateness + (customer.PatiencePercent() < 0.3f ? ABOUT_TO_LEAVE : 0);
        for (const OrderPtr& order : customer.Orders()) {
            if (!order->IsOrderResolved()) Provide(order->IngredientID(), seat);
        }
        lateness += EACH_LATER_CUSTOMER;
    }
    // Tidying belongs to no customer, so the last one's penalty must not carry over into `TidyUp`.
    orderPenalty = 0;
}

// The order matters, because `Provide` takes the first match: food in hand is used before food on
// an appliance, and that before the tray. Food in hand is the kind without a `place`.
void KitchenPlanner::TakeStock() {
    foods.clear();
    for (const IngredientPtr& item : kitchen.Chef()->GetHeldIngredients()) foods.push_back({item});
    for (const auto& slot : kitchen.ApplianceSlots()) {
        if (slot->IsFilled() && slot->Instance()->OutputIngredient()) {
            foods.push_back({slot->Instance()->OutputIngredient(), slot});
        }
    }
    const auto& tray = kitchen.GetHoldingTray();
    if (tray->HeldIngredient()) foods.push_back({tray->HeldIngredient(), tray});
}

// Finds one ingredient for a seat or an appliance. An empty destination means that no appliance
// could be reserved for the dish: stock is then left where it is, but prepared food is still
// claimed, so that a later order or `TidyUp` does not treat it as free.
void KitchenPlanner::Provide(const std::string& ingredientID, Ref<KitchenItemSlot> destination) {
    const Ref<KitchenItemSlot> stock = FindStock(kitchen, ingredientID);
    if (stock && !destination) return;

    const auto food = std::ranges::find_if(foods, [&](const Food& candidate) {
        return !candidate.isSpokenFor && candidate.item->IngredientID() == ingredientID;
    });
    if (food != foods.end()) {
        food->isSpokenFor = true;
        food->destination = destination;
        Move(*food);
    } else if (stock) {
        // The destination is set here, as stock without one has returned above.
        if (!IsBusy(*destination)) Fetch(ingredientID, stock, destination);
    } else if (const Recipe recipe = KitchenServices::Data().GetRecipeByFinalIngredientID(ingredientID)) {
        // Without a destination the recipe is still followed, to claim its prepared parts, but no
        // appliance is reserved for it.
        Cook(recipe, static_cast<bool>(destination));
    }
}

// Reserves an appliance for the recipe and provides each input that is not inside it yet. Without
// an appliance the inputs are provided with no destination, which only claims them or saves them
// from burning.
void KitchenPlanner::Cook(const Recipe& recipe, bool mayStart) {
    // An input that is cooked on the same appliance has to go first.
    const auto needsSameAppliance = [&](const std::string& input) {
        const Recipe step = KitchenServices::Data().GetRecipeByFinalIngredientID(input);
        return step && step->RecipeBaseAppliance() == recipe->RecipeBaseAppliance() &&
               std::ranges::none_of(
                   foods, [&](const Food& food) { return !food.isSpokenFor && food.item->IngredientID() == input; });
    };
    const Ref<ApplianceSlot> appliance = mayStart ? Reserve(recipe) : nullptr;
    const auto inside = appliance ? RecipeData::IngredientListToIDList(CookerAt(*appliance)->GetCurrentIngredients())
                                  : RecipeData::IDSet();
    for (const std::string& input : recipe->RecipeIngredients()) {
        if (!appliance || inside.contains(input) || !needsSameAppliance(input)) continue;
        // The reservation is given back first; otherwise a kitchen with a single such appliance
        // could not cook the input at all. The rest of the outer recipe waits for a later plan.
        reserved.erase(appliance.Get());
        planned.erase(appliance.Get());
        return Cook(KitchenServices::Data().GetRecipeByFinalIngredientID(input), true);
    }
    for (const std::string& input : recipe->RecipeIngredients()) {
        if (!inside.contains(input)) Provide(input, appliance);
    }
}

// Picks an appliance of the recipe's kind that is neither planned nor held for another recipe, and
// whose contents the recipe can use. The first fit stands until a later one already has
// ingredients inside, or is idle while the best so far is busy. Null when none fits.
Ref<ApplianceSlot> KitchenPlanner::Reserve(const Recipe& recipe) {
    Ref<ApplianceSlot> best;
    for (const auto& slot : kitchen.ApplianceSlots()) {
        const RecipeAppliance* cooker = CookerAt(*slot);
        if (!cooker || cooker->Data()->BaseApplianceID() != recipe->RecipeBaseAppliance()) continue;
        if (planned.contains(slot.Get()) || ValueOr(reserved, slot.Get(), recipe) != recipe) continue;
        if (!recipe->ContainsIngredients(cooker->GetCurrentIngredients())) continue;
        // In the first pass an untouched appliance is passed over, so that it is not held for a
        // dish nobody has begun.
        if (onlyBegun && !IsBegun(*recipe, *slot)) continue;
        if (!best || cooker->ContainsIngredients() || (IsBusy(*best) && !IsBusy(*slot))) best = slot;
    }
    if (best) {
        planned.insert(best.Get());
        reserved[best.Get()] = recipe;
    }
    return best;
}

// Begun means that something is already inside, or that the chef holds an unclaimed ingredient of
// the recipe.
bool KitchenPlanner::IsBegun(const RecipeData& recipe, const ApplianceSlot& appliance) const {
    return CookerAt(appliance)->ContainsIngredients() || std::ranges::any_of(foods, [&](const Food& food) {
               return !food.place && !food.isSpokenFor &&
                      recipe.RecipeIngredients().contains(food.item->IngredientID());
           });
}

// Food in hand goes to its destination unless that is cooking. Food at a station is picked up once
// it is done and can be delivered, or, with nowhere to go, once it is more than 40% of the way to
// burning.
void KitchenPlanner::Move(const Food& food) {
    const bool canBeDelivered = food.destination && !IsBusy(*food.destination);
    if (!food.place) {
        if (canBeDelivered) Consider(food.destination, food.destination.As<CustomerSlot>() ? SERVING : LOADING);
    } else if (!IsBusy(*food.place) && (canBeDelivered || BurnProgress(*food.place) > 0.4f)) {
        Fetch(food.item->IngredientID(), food.place, food.destination);
    }
}

void KitchenPlanner::Fetch(const std::string& ingredientID, Ref<KitchenItemSlot> source,
                           Ref<KitchenItemSlot> destination) {
    // With both hands full a fetch cannot succeed, so no errand is noted.
    if (!kitchen.CanChefHoldMoreItems()) return;
    for (const Food& held : foods) {
        // Two things for the same destination may travel together, such as two inputs of one
        // recipe.
        if (held.place || held.destination == destination) continue;
        // An appliance takes whatever it can use from either hand, and would cook the wrong thing.
        if (destination && Uses(*destination, held.item->IngredientID())) return;
        if (held.destination && Uses(*held.destination, ingredientID)) return;
    }
    // `BurnProgress` is -1 when nothing is burning; without the clamp that would add 3 to the
    // penalty.
    const float burning = std::max(0.0f, BurnProgress(*source));
    Consider(source, FETCHING + burning * ABOUT_TO_BURN);
}

// Has to run after the second pass, because it takes whatever that left unclaimed or unplanned as
// mess.
void KitchenPlanner::TidyUp() {
    for (const Food& food : foods) {
        if (food.isSpokenFor || !food.place || !CookerAt(*food.place) || IsBusy(*food.place)) continue;
        // Output that is burnt, or that sits on an appliance with new ingredients inside, is taken
        // away at once; other unclaimed food stays until it is close to burning.
        const bool inTheWay = food.item->IsBurnt() || CookerAt(*food.place)->ContainsIngredients();
        if (inTheWay || BurnProgress(*food.place) > 0.4f) Fetch(food.item->IngredientID(), food.place, {});
    }
    for (const auto& slot : kitchen.ApplianceSlots()) {
        const RecipeAppliance* cooker = CookerAt(*slot);
        const bool abandoned = cooker && cooker->ContainsIngredients() && !planned.contains(slot.Get());
        // Ingredients that no planned dish needs are only dealt with when the chef's hands are
        // empty and customers are seated.
        if (abandoned && kitchen.Chef()->GetHeldItemCount() == 0 && !seats.empty()) Consider(slot, TIDYING);
    }
    DropLeftovers();
}

// Finds a place for held food that has no destination. The empty tray is preferred; burnt food
// goes to the trash where the rule allows it.
void KitchenPlanner::DropLeftovers() {
    const ChefController& chef = *kitchen.Chef();
    const auto leftovers =
        std::ranges::count_if(foods, [](const Food& food) { return !food.place && !food.destination; });
    const bool holdsBurnt = chef.GetBurntItems() != ChefHand::None;
    // With one thing in each hand, neither the tray nor the trash lets her choose.
    if (leftovers == 0 || (leftovers < chef.GetHeldItemCount() && !holdsBurnt)) return;

    const auto fee = std::dynamic_pointer_cast<IntRuleInstance>(kitchen.GetRule(RuleTypes::TRASH));
    // The count has to stay below the target: at 3 of 5 one item may go, since 4 < 5, but two may
    // not.
    const bool mayTrash = !fee || fee->CurrentAmount() + leftovers < fee->TargetAmount();
    const bool mayPark = !kitchen.GetHoldingTray()->HeldIngredient() && leftovers == chef.GetHeldItemCount();
    if (mayPark && !(holdsBurnt && mayTrash)) {
        Consider(kitchen.GetHoldingTray(), TIDYING);
    } else if (mayTrash && (holdsBurnt || leftovers == 2 || !seats.empty())) {
        Consider(kitchen.Trash(), TIDYING);
    }
}

// True when the station would take something from the chef's hands that is meant for elsewhere.
// Only recipe appliances can do so; for seats, stock, tray and trash this is false.
bool KitchenPlanner::WouldSpoil(const KitchenItemSlot& station) const {
    return std::ranges::any_of(foods, [&](const Food& held) {
        return !held.place && held.destination != &station && Uses(station, held.item->IngredientID());
    });
}

void KitchenPlanner::Consider(Ref<KitchenItemSlot> station, float penalty) {
    // Negative sums are fine and mean urgent, as only the comparison between errands counts.
    errands.push_back({std::move(station), penalty + orderPenalty});
}

Ref<KitchenItemSlot> KitchenPlanner::NextStation() const {
    auto safe = errands;
    std::erase_if(safe, [&](const Errand& errand) { return WouldSpoil(*errand.station); });
    const auto cost = [&](const Errand& errand) {
        const Vec2 way = errand.station->ChefTargetPosition() - kitchen.Chef()->Object().Position();
        return errand.penalty + glm::length(way) / WALKING_SPEED;
    };
    // Errands that would spoil held food are a last resort, for when both hands are full and
    // nothing else is possible; with a hand free she waits instead, and the result is null. Of
    // equal costs the errand noted first wins.
    const auto& choices = safe.empty() && !kitchen.CanChefHoldMoreItems() ? errands : safe;
    return choices.empty() ? nullptr : std::ranges::min(choices, {}, cost).station;
}
