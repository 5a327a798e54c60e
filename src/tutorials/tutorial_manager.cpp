#include "tutorials/tutorial_manager.h"

#include "progression/data_manager.h"

bool TutorialManager::IsTutorialFlagComplete(const std::string& flag) const {
    return Corvane::ServiceLocator::Get<DataManager>()->HasPlayerFlag(flag);
}
