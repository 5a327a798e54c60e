/*
 * Forwards the kitchen's questions to the game's managers and the device. Nothing is cached: the
 * managers are looked up again on each call.
 */
#include "kitchen/kitchen_services.h"

#include "content/world/world_data.h"
#include "framework/core/service_locator.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "progression/data_manager.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;

DataManager& KitchenServices::Data() {
    // The result is dereferenced at once, so the data manager must be registered before the
    // kitchen asks for anything.
    return *ServiceLocator::Get<DataManager>();
}

bool KitchenServices::IsOldWorld() {
    return Data().CurrentWorld()->IsOldWorld();
}

bool KitchenServices::HasLearnt(const std::string& tutorialFlag) {
    return ServiceLocator::Get<TutorialManager>()->IsTutorialFlagComplete(tutorialFlag);
}

bool KitchenServices::InTutorial() {
    return TutorialManager::InTutorial();
}

void KitchenServices::Vibrate() {
    Platform::Get().device->Vibrate();
}
