/*
 * Keeps a line of dialogue as a translation key with its layout, and converts it to and from a
 * record. The key is what gets saved; the text is looked up anew on each call to Dialogue.
 */
#include "tutorials/records/tutorial_dialogue.h"

#include "framework/core/service_locator.h"
#include "progression/data_manager.h"

TutorialDialogue::TutorialDialogue(std::string key, bool enableContinue, HorizontalPosition horizontal,
                                   VerticalPosition vertical)
    : dialogue(std::move(key)),
      enableContinueButton(enableContinue),
      horizontalPos(horizontal),
      verticalPos(vertical) {}

std::string TutorialDialogue::Dialogue() const {
    return Corvane::ServiceLocator::Get<DataManager>()->GetTranslation(dialogue, dialogue);
}

KeyedRecord TutorialDialogue::Serialize() const {
    return {{"dialogue", dialogue},
            {"enableContinue", enableContinueButton},
            {"hPos", horizontalPos},
            {"vPos", verticalPos}};
}

void TutorialDialogue::Deserialize(const KeyedRecord& record) {
    dialogue = record.Get<std::string>("dialogue");
    // A record with only a dialogue key gives no continue button and the middle of the screen both
    // ways, like the member defaults.
    enableContinueButton = record.Get("enableContinue", false);
    horizontalPos = record.Get("hPos", HorizontalPosition::Middle);
    verticalPos = record.Get("vPos", VerticalPosition::Middle);
}
