#pragma once

#include "tutorials/triggered/triggered_tutorial.h"

/// Explains lives when the last one is lost, or when more are first offered.
class OutOfLivesTutorial final : public TriggeredTutorial {
public:
    static constexpr auto TUTORIAL_ID = "OutOfLivesTutorial";
    static constexpr auto OUT_OF_LIVES_DIALOGUE = "outOfLivesDialogue";

    OutOfLivesTutorial() : TriggeredTutorial(TUTORIAL_ID) {}

private:
    void Listen() override;
    void HandlePopupOpened(Ref<Corvane::Popup> popup);
};
