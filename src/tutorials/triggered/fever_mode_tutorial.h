/*
 * Declares a tutorial that ties the kitchen's fever event to a highlight on one scene object, both
 * handed in at construction.
 */
#pragma once

#include "tutorials/triggered/triggered_tutorial.h"

class KitchenController;

/// Explains the first fever.
class FeverModeTutorial final : public TriggeredTutorial {
public:
    static constexpr auto FEVER_TUTORIAL_ID = "FeverModeTutorial";
    static constexpr auto FEVER_DIALOGUE_KEY = "feverDialogue";
    static constexpr auto HIGHLIGHT_SCALE_KEY = "highlightScale";

    // The id goes to the base, which uses it in StartStep() to find the record.
    FeverModeTutorial(Ref<KitchenController> kitchen, Ref<SceneObject> feverModeDisplay)
        : TriggeredTutorial(FEVER_TUTORIAL_ID),
          kitchen(std::move(kitchen)),
          feverModeDisplay(std::move(feverModeDisplay)) {}

private:
    void Listen() override;
    Routine Script();

    Ref<KitchenController> kitchen;
    Ref<SceneObject> feverModeDisplay;
};
