/*
 * Reads and writes tutorial progress as player flags through DataManager, and reports starts and
 * ends to analytics. It keeps no state of its own.
 */
#include "tutorials/tutorial_progress.h"

#include <algorithm>

#include "framework/core/service_locator.h"
#include "progression/data_manager.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;

namespace {

void Report(const std::string& event, const std::string& tutorialID) {
    ServiceLocator::Get<PNAnalyticsManager>()->RegisterEvent(event, {{"tutorial_id", tutorialID}});
}

} // namespace

bool TutorialProgress::HasAllFlags(const Flags& flags) {
    const auto data = ServiceLocator::Get<DataManager>();
    // An empty list passes. As requirements that means nothing is asked for; as complete flags it
    // makes a triggered tutorial count as done already.
    return std::ranges::all_of(flags, [&](const std::string& flag) { return data->HasPlayerFlag(flag); });
}

bool TutorialProgress::MeetsRequirements(const Flags& flags, const std::string& completeLevelID) {
    return HasAllFlags(flags) &&
           (completeLevelID.empty() || ServiceLocator::Get<DataManager>()->IsLevelComplete(completeLevelID));
}

void TutorialProgress::ReportStart(const std::string& tutorialID) {
    Report(PNAnalyticsManager::TUTORIAL_START_EVENT, tutorialID);
}

void TutorialProgress::Complete(const std::string& tutorialID, const Flags& completeFlags) {
    // The flags are set before the end is reported. With an empty list, only the report is made.
    for (const std::string& flag : completeFlags) ServiceLocator::Get<DataManager>()->SetPlayerFlag(flag);
    Report(PNAnalyticsManager::TUTORIAL_END_EVENT, tutorialID);
}
