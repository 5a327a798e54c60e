#include "check/checks.h"

#include <algorithm>
#include <iterator>

#include "app/game.h"
#include "app/pn_constants.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

constexpr std::array CHECKS = {CheckTranslations, CheckGlyphs,     CheckLanguages, CheckCodeTexts,
                               CheckReferences,   CheckStaticData, CheckCustomers, CheckGoals,
                               CheckStore,        CheckWorlds,     CheckEvents,    CheckTutorials};

constexpr int MAX_START_UP_FRAMES = 10;
constexpr std::string_view START_UP_PLACE = "start-up";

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

/// Whether the finding says again what another says of a place within it, as the start-up or a whole file may of what
/// a record logged while it was read.
bool IsRepeatedFurtherIn(const std::string& finding, const Findings& findings) {
    for (size_t split = finding.find(": "); split != std::string::npos; split = finding.find(": ", split + 1)) {
        const std::string_view place = std::string_view(finding).substr(0, split);
        const std::string_view complaint = std::string_view(finding).substr(split);
        const bool anywhere = place == START_UP_PLACE;
        for (const std::string& other : findings) {
            const bool within = anywhere || other.starts_with(Format("{0}: ", place));
            if (other.size() > finding.size() && within && other.ends_with(complaint)) return true;
        }
    }
    return false;
}

} // namespace

Findings CheckContent() {
    Findings findings;
    const Place startUp(findings, std::string(START_UP_PLACE));
    startUp.Attempt([&] { StartServices(startUp); });
    if (!IsContentLoaded()) return findings;
    for (auto check : CHECKS) check(findings);
    Findings mostSpecific;
    std::ranges::copy_if(findings, std::back_inserter(mostSpecific),
                         [&](const std::string& finding) { return !IsRepeatedFurtherIn(finding, findings); });
    return mostSpecific;
}
