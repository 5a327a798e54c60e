#pragma once

#include <memory>
#include <string>

#include "framework/core/service_locator.h"

class TipData;

/// The tutorial service: it knows the tutorials, the levels that are played before the map, and the loading tips.
class TutorialManager : public Component {
public:
    static constexpr Corvane::ServiceAttribute SERVICE{"TutorialManager"};

    // TODO: read the tutorial definitions and the tips.
    void Initialize() {}

    /// The next level that is played without the map; empty when none is left.
    std::string GetNextMaplessLevel() const { return {}; }
    /// Both give null when there is no such tip.
    std::shared_ptr<TipData> GetRandomTip() const { return nullptr; }
    std::shared_ptr<TipData> GetTipData(const std::string& /*tipID*/) const { return nullptr; }

    bool IsTutorialFlagComplete(const std::string& flag) const;
    /// While a tutorial runs, the kitchen holds its clock, patience, burning and fever.
    static bool InTutorial();
    static void SetInTutorial(bool running);
};
