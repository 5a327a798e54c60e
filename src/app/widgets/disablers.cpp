/*
 * Switches objects or controls on and off according to a player flag, the kind of world, the
 * platform or the connection. The flag and world components check once at their start and then
 * listen to the DataManager, while the others check only in their own step.
 */
#include "app/widgets/disablers.h"

#include <algorithm>

#include "content/world/world_data.h"
#include "engine/ui/controls/selectable.h"
#include "framework/core/connectivity_tester.h"
#include "platform/device.h"
#include "progression/data_manager.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;

void TutorialDisabler::StartStep() {
    // With the flag already set the object stays as it is and nothing is subscribed.
    if (ServiceLocator::Get<TutorialManager>()->IsTutorialFlagComplete(enableFlag)) return;
    Object().SetActive(false);
    ServiceLocator::Get<DataManager>()->OnPlayerFlagSet.Add(this, &TutorialDisabler::HandlePlayerFlagSet);
}

void TutorialDisabler::HandlePlayerFlagSet(const std::string& flag) {
    if (flag != enableFlag) return;
    // One matching flag is enough, so listening ends before the object is shown.
    ServiceLocator::Get<DataManager>()->OnPlayerFlagSet.RemoveAll(this);
    Object().SetActive(true);
}

void WorldEventDisabler::StartStep() {
    ServiceLocator::Get<DataManager>()->OnWorldLoaded.Add(this, &WorldEventDisabler::Apply);
    Apply();
}

void WorldEventDisabler::Apply() {
    const auto& world = ServiceLocator::Get<DataManager>()->CurrentWorld();
    // With no current world the object is shown.
    Object().SetActive(!world || world->TypeOfWorld() != WorldData::WorldType::Event);
}

void PlatformDependentEnabled::StartStep() {
    // An empty list matches no platform, so it hides the object everywhere.
    Object().SetActive(std::ranges::count(enabledPlatform, Platform::Get().device->GetRuntimePlatform()) > 0);
}

void ConnectionDisabler::EnableStep() {
    const bool reachable = ConnectivityTester::Instance()->InternetReachable();
    for (const auto& object : enableWhileConnected) object->SetActive(reachable);
    for (const auto& object : enableWhileDisconnected) object->SetActive(!reachable);
}

void ConnectionInteractablility::EnableStep() {
    const bool reachable = ConnectivityTester::Instance()->InternetReachable();
    for (const auto& selectable : selectables) selectable->SetInteractable(reachable);
}
