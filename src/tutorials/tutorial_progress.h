#pragma once

#include <string>
#include <vector>

/// What segments and triggered tutorials alike ask of, and write to, the player's record.
namespace TutorialProgress {

using Flags = std::vector<std::string>;

bool HasAllFlags(const Flags& flags);
/// An empty level id asks for no level.
bool MeetsRequirements(const Flags& flags, const std::string& completeLevelID);

void ReportStart(const std::string& tutorialID);
/// Sets the flags and reports the end.
void Complete(const std::string& tutorialID, const Flags& completeFlags);

} // namespace TutorialProgress
