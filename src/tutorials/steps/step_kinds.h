#pragma once

#include "tutorials/steps/tutorial_step.h"

/// The step of the record's "type", which is case-sensitive; null when there is no such kind.
std::shared_ptr<TutorialStep> CreateTutorialStep(std::shared_ptr<const TutorialStepData> data);
