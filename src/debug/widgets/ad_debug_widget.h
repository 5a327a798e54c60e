#pragma once

#include <deque>
#include <memory>
#include <string>

#include "debug/debug_widget.h"

class Text;

namespace Corvane::inline Ads {
class PlacementReward;
}

/// Shows a test video and a test interstitial, and keeps the last three things that they reported.
class AdDebugWidget : public DebugWidget {
public:
    static constexpr auto TEST_REWARD_VIDEO_PLACEMENT = "DefaultRewardedVideo";
    static constexpr auto TEST_INTERSTITIAL_PLACEMENT = "DefaultInterstitial";
    static constexpr size_t BACKLOG_SIZE = 3;

    explicit AdDebugWidget(Ref<Text> latestOutput) : latestOutput(std::move(latestOutput)) {}

    void TestVideoAd();
    void TestInterstitial();

    /// Logged, and added to the output.
    void PrintUpdate(const std::string& text);
    /// Logged as an error, and added to the output in red.
    void PrintError(const std::string& text);

private:
    void AddToOutput(std::string line);
    void HandleVideoReward(std::shared_ptr<const Corvane::PlacementReward> reward);

    Ref<Text> latestOutput;
    std::deque<std::string> errorLog;
};
