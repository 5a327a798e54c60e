#pragma once

#include <gmock/gmock.h>

#include "kitchen/chef/chef_controller.h"
#include "kitchen/cooking/recipe_appliance.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/stations/appliance_slot.h"
#include "kitchen/stations/customer_slot.h"
#include "kitchen/stations/holding_tray.h"
#include "kitchen/stations/ingredient_slot.h"
#include "kitchen/stations/trash_can.h"
#include "support/services_fixture.h"

using Names = std::vector<std::string>;

/// The real kitchen scene in the diner's room, with a small menu and fixed tuning of its own:
///
///     stock      a, b, c, d, e (worth 10, 20, 30, 40, 50)
///     pan        a > fried, which cooks in 2 s and burns to ash in 4 s
///     mixer      a + b > ab;  a + c > ac;  b + d + e > bde;  fried + e > deluxe;  each in 1 s, adding 5
///     urn        tea (worth 7), every 3 s
///
/// There is an order for each dish under the dish's id, and "tea_and_fried". Each has 20 s of patience.
class KitchenFixture : public ServicesFixture {
public:
    struct Level {
        Names orders = {"tea"};
        JsonList rules = {Rule("served", "Victory", 99)};
        int seats = 1;
        float spawnTime = 1;
        bool oldWorld = false;
        Names flags = {"BurnEnabled", "PatienceEnabled", "TrashEnabled"};
        /// Further keys of the level's record.
        KeyedRecord more = {};
        /// The only tutorial segments that there are.
        JsonList lessons = {};
        bool triggeredTutorials = false;
        /// Values that the backend serves, by key.
        KeyedRecord remote = {};
    };

    static KeyedRecord Rule(const std::string& type, const char* condition, int limit);

    /// Sets the level up and starts it. Every station is there, whatever the level orders.
    explicit KitchenFixture(const Level& level);
    KitchenFixture();
    /// Fails the test if an error was logged that nobody has taken out of `log.errors`.
    ~KitchenFixture();

    KitchenController* operator->() const { return kitchen.Get(); }
    ChefController& Chef() const { return *kitchen->Chef(); }
    ApplianceSlot& Pan() const { return *kitchen->ApplianceSlots()[0]; }
    ApplianceSlot& Mixer() const { return *kitchen->ApplianceSlots()[1]; }
    ApplianceSlot& Urn() const { return *kitchen->ApplianceSlots()[2]; }
    CustomerSlot& Seat(size_t index = 0) const { return *kitchen->CustomerSlots()[index]; }
    IngredientSlot& Stock(const std::string& ingredientID) const;

    /// Replaces what the chef holds; she picks these up a second apart. "ash" is burnt.
    void Hold(const Names& ingredientIDs);
    /// Oldest first.
    Names Held() const;
    /// The chef is there at once.
    bool Use(KitchenItemSlot& station) { return station.HandleChefArrival(Chef()); }
    /// Brings the customer in that seat her whole order.
    void Serve(size_t seat = 0);
    void UsePowerUp(const std::string& powerUpID);
    int64_t Earned(const std::string& source) const { return ValueOr(kitchen->LevelCurrencyGained(), source); }

    Ref<KitchenController> kitchen;
    int continuesOffered = 0;
    std::vector<std::shared_ptr<LevelReport>> reports;
};

Names IDsOf(const IngredientList& items);
