#include "tutorials/tutorial_manager.h"

#include "engine/core/engine.h"
#include "progression/data_manager.h"

namespace {

struct TutorialState {
    bool inTutorial = false;
};

} // namespace

bool TutorialManager::InTutorial() {
    return Engine::Local<TutorialState>().inTutorial;
}

void TutorialManager::SetInTutorial(bool running) {
    Engine::Local<TutorialState>().inTutorial = running;
}

bool TutorialManager::IsTutorialFlagComplete(const std::string& flag) const {
    return Corvane::ServiceLocator::Get<DataManager>()->HasPlayerFlag(flag);
}
