/*
 * Connects the tutorial runner to its kitchen and adds the scripted tutorials to the runner's own
 * object, so they share its lifetime. The kitchen's UI and customer slots must exist by then,
 * because their parts are read here.
 */
#include "framework/widgets/displays.h"
#include "kitchen/hud/kitchen_ui_controller.h"
#include "kitchen/kitchen_controller.h"
#include "tutorials/kitchen_tutorial_controller.h"
#include "tutorials/special/kitchen_specials.h"
#include "tutorials/triggered/fever_mode_tutorial.h"
#include "tutorials/triggered/level_fail_tutorials.h"
#include "tutorials/triggered/out_of_lives_tutorial.h"

void BuildKitchenTutorials(KitchenTutorialController& runner, KitchenController& kitchen) {
    runner.Serve(kitchen);
    SceneObject& root = runner.Object();
    const KitchenUIController::Parts& hud = kitchen.KitchenUI()->GetParts();

    root.AddComponent<PatienceTutorialController>(kitchen);
    // Takes the first customer slot, so the kitchen needs at least one.
    root.AddComponent<UseCandyTutorial>(kitchen.CustomerSlots().front(), hud.candyButton);

    root.AddComponent<FeverModeTutorial>(kitchen, hud.feverBar->Object());
    root.AddComponent<FailedNoBurnTutorial>();
    root.AddComponent<FailedNoTrashTutorial>();
    root.AddComponent<FailedNoWalkoutTutorial>();
    root.AddComponent<MissedVictoryConditionTutorial>();
    root.AddComponent<OutOfLivesTutorial>();
}
