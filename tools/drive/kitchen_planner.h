#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered.h"
#include "engine/core/ref.h"
#include "kitchen/cooking/ingredient_instance.h"

class ApplianceSlot;
class CustomerSlot;
class KitchenController;
class KitchenItemSlot;
class RecipeData;

/// Works out a good next tap from what a player can see. It shares out the food that exists among the orders, oldest
/// customer first, plans the cooking of the rest, and picks the nearest useful errand. Made anew for every tap.
class KitchenPlanner {
public:
    /// `seats` are those whose order is showing, in the order in which they are to be served.
    KitchenPlanner(const KitchenController& kitchen, std::vector<Ref<CustomerSlot>> seats);

    /// None when the best thing to do is to wait.
    Ref<KitchenItemSlot> NextStation() const;

private:
    using Recipe = std::shared_ptr<RecipeData>;

    /// Something that has been fetched or cooked, or is cooking.
    struct Food {
        IngredientPtr item;
        /// None in the chef's hands.
        Ref<KitchenItemSlot> place = {};
        /// None while no order needs it.
        Ref<KitchenItemSlot> destination = {};
        bool isSpokenFor = false;
    };

    struct Errand {
        Ref<KitchenItemSlot> station;
        /// In seconds of walking that it is worth putting off.
        float penalty;
    };

    void Plan(bool onlyWhatIsBegun);
    void TakeStock();
    /// Without a destination it only sets aside what exists already.
    void Provide(const std::string& ingredientID, Ref<KitchenItemSlot> destination);
    void Cook(const Recipe& recipe, bool mayStart);
    Ref<ApplianceSlot> Reserve(const Recipe& recipe);
    bool IsBegun(const RecipeData& recipe, const ApplianceSlot& appliance) const;

    void Move(const Food& food);
    void Fetch(const std::string& ingredientID, Ref<KitchenItemSlot> source, Ref<KitchenItemSlot> destination);
    void TidyUp();
    void DropLeftovers();
    bool WouldSpoil(const KitchenItemSlot& station) const;
    void Consider(Ref<KitchenItemSlot> station, float penalty);

    const KitchenController& kitchen;
    std::vector<Ref<CustomerSlot>> seats;
    std::vector<Food> foods;
    std::vector<Errand> errands;
    /// The recipe that each appliance is to cook next.
    OrderedMap<const ApplianceSlot*, Recipe> reserved;
    OrderedSet<const ApplianceSlot*> planned;
    bool onlyBegun = false;
    /// What the order that is being planned adds to its errands' penalties.
    float orderPenalty = 0;
};
