#include "check/checks.h"

#include "app/game.h"
#include "app/pn_constants.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

constexpr std::array CHECKS = {CheckTranslations, CheckReferences, CheckStaticData, CheckCustomers, CheckGoals,
                               CheckStore,        CheckWorlds,     CheckEvents,     CheckTutorials};

constexpr int MAX_START_UP_FRAMES = 10;

bool IsContentLoaded() {
    return ServiceLocator::Has<DataManager>() && ServiceLocator::Get<DataManager>()->Initialized();
}

/// The records look each other up through the services, so they are read as in a new player's game.
void StartServices(const Place& place) {
    const FileResult accepted =
        Files::Write(PNConstants::PRIVACY_POLICY_FILE_PATH(), PNConstants::ACCEPT_PRIVACY_POLICY_FILE_CONTENT);
    if (!accepted) return place.Report(accepted.error);
    StartGame();
    for (int frame = 0; frame < MAX_START_UP_FRAMES && !IsContentLoaded(); ++frame) Engine::Current().RunFrame(0);
    place.Expect(IsContentLoaded(), "the content did not load. {0}", Engine::Current().AbortReason());
}

} // namespace

Findings CheckContent() {
    Findings findings;
    const Place startUp(findings, "start-up");
    startUp.Attempt([&] { StartServices(startUp); });
    if (!IsContentLoaded()) return findings;
    for (auto check : CHECKS) check(findings);
    return findings;
}
