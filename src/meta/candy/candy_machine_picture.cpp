/*
 * Draws the candy machine and keeps the look of its body in step with the level in the player's
 * inventory. The builder assembles the parts and attaches the component, which then follows
 * inventory updates by itself.
 */
#include "meta/candy/candy_machine_picture.h"

#include <algorithm>

#include "app/pn_constants.h"
#include "app/ui_kit/pictures.h"
#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "progression/data_manager.h"

void CandyMachinePicture::CreateStep() {
    const auto data = Corvane::ServiceLocator::Get<DataManager>();
    data->AddInventoryUpdateListener(PNConstants::CANDY_MACHINE_KEY,
                                     {this, [this](int64_t level, int64_t) { ShowLevel(level); }});
    // The listener covers later updates; this call gives the body its first sprite.
    ShowLevel(data->GetInventoryItemCount(PNConstants::CANDY_MACHINE_KEY));
}

void CandyMachinePicture::ShowLevel(int64_t level) {
    // Levels count from 0 and sprites from 1. Level 0 shows Machine_1, level 2 shows Machine_3,
    // and level 5 also stays at Machine_3, since LOOKS is 3.
    body->SetSprite(Assets::FindSprite(Format("atlas_candy/Machine_{0}", std::clamp<int64_t>(level + 1, 1, LOOKS))));
}

kit::Node BuildCandyMachine(kit::Node parent, bool isFull) {
    const Vec2 globeCentre{0, 52};
    const kit::Node machine = kit::Box(parent, "Machine").Size(400, 520);
    kit::Picture(machine, "Globe", "atlas_candy/Globe").CentredAt(kit::CENTRE, globeCentre);
    // Chosen once, when the picture is built. Showing the other state later takes a second
    // machine.
    kit::Picture(machine, "Candies", isFull ? "atlas_candy/Candies_Full" : "atlas_candy/Candies_Low")
        .CentredAt(kit::CENTRE, globeCentre);
    // Created without a sprite, which ShowLevel supplies through the component below.
    const auto body = kit::Picture(machine, "Body").Fill();
    kit::Picture(machine, "Crank", "atlas_candy/Crank").CentredAt(kit::CENTRE, {0, -126});
    machine->AddComponent<CandyMachinePicture>(body);
    return machine;
}
