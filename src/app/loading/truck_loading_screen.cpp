/*
 * Fills the loading screen with a truck picture and an optional tip when it is handed its data,
 * and clears the picture once the screen has closed. The tip is looked up while the data object is
 * built, so the screen itself only reads it. Data, tip and world may each be missing; the tip area
 * is then hidden or the default truck shown.
 */
#include "app/loading/truck_loading_screen.h"

#include "app/streaming/sprite_resource.h"
#include "content/core/tip_data.h"
#include "content/world/world_data.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "progression/data_manager.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;

TruckLoadingScreen::TruckLoadingScreenData::TruckLoadingScreenData(std::string loadingWorldID, bool showTip)
    : loadingWorldID(std::move(loadingWorldID)),
      showTip(showTip),
      loadingScreenTip(showTip ? ServiceLocator::Get<TutorialManager>()->GetRandomTip() : nullptr) {}

TruckLoadingScreen::TruckLoadingScreenData::TruckLoadingScreenData(std::string loadingWorldID, const std::string& tipID)
    : loadingWorldID(std::move(loadingWorldID)),
      showTip(true),
      loadingScreenTip(ServiceLocator::Get<TutorialManager>()->GetTipData(tipID)) {}

TruckLoadingScreen::TruckLoadingScreen(Ref<AnimatorDriver> animator, float minimumDisplayTime, Parts parts)
    : AnimatorLoadingScreen(std::move(animator), minimumDisplayTime), parts(std::move(parts)) {}

// Data that is null or of another type leaves `setup` null, which gives no tip and the default
// truck.
void TruckLoadingScreen::HandleLoadingData(const SetupData& data) {
    const auto* setup = dynamic_cast<const TruckLoadingScreenData*>(data.get());

    // A wanted tip can still be null, so what follows tests the pointer and not `ShowTip`.
    const auto tip = setup && setup->ShowTip() ? setup->LoadingScreenTip() : nullptr;
    parts.loadingTipParent->SetActive(tip != nullptr);
    parts.tipText->SetText(tip ? tip->DisplayName() : "");

    const auto content = ServiceLocator::Get<DataManager>();
    const auto world = setup ? content->GetWorldDataByID(setup->LoadingWorldID()) : nullptr;
    const bool hasOwnTruck = world && world->HasWorldLoadingTruck();
    parts.truckImage->SetSprite(
        SpriteResource(hasOwnTruck ? *world->WorldLoadingTruck() : content->DefaultLoadingTruck()));
}

void TruckLoadingScreen::CloseComplete() {
    // First, because whoever hears of the close may open the screen again.
    parts.truckImage->SetSprite(nullptr);
    AnimatorLoadingScreen::CloseComplete();
}
