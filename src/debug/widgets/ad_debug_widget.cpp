/*
 * Asks the ad manager for a rewarded video or an interstitial, and turns each outcome into a line
 * of text. Both tests check that an ad is ready before they hand over their callbacks. Results
 * pass through PrintUpdate or PrintError, which write to the log and then to the short backlog on
 * screen.
 */
#include "debug/widgets/ad_debug_widget.h"

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "services/ads/ad_manager.h"

using namespace Corvane;

namespace {

AdManager& AdService() {
    return *ServiceLocator::Get<AdManager>();
}

} // namespace

void AdDebugWidget::TestVideoAd() {
    // The manager calls nothing back when no video is ready, which would leave the tap unanswered.
    if (!AdService().HasAdReadyForPlacement(TEST_REWARD_VIDEO_PLACEMENT)) {
        return PrintError(Format("Video ad error: no ad is ready for {0}", TEST_REWARD_VIDEO_PLACEMENT));
    }
    AdService().ShowRewardedVideo(TEST_REWARD_VIDEO_PLACEMENT, {this, &AdDebugWidget::HandleVideoReward},
                                  {this, [this] { PrintUpdate("Ad complete"); }},
                                  {this, [this](const std::string& error) { PrintError("Video ad error: " + error); }});
}

void AdDebugWidget::TestInterstitial() {
    if (!AdService().HasAdReadyForPlacement(TEST_INTERSTITIAL_PLACEMENT)) {
        return PrintError(Format("Interstitial ad error: no ad is ready for {0}", TEST_INTERSTITIAL_PLACEMENT));
    }
    AdService().ShowInterstitial(
        TEST_INTERSTITIAL_PLACEMENT, {this, [this] { PrintUpdate("Interstitial Closed."); }},
        {this, [this](const std::string& error) { PrintError("Interstitial ad error: " + error); }});
}

void AdDebugWidget::PrintUpdate(const std::string& text) {
    Log::Info(text);
    AddToOutput(text);
}

void AdDebugWidget::PrintError(const std::string& text) {
    Log::Error(text);
    // Only the text on screen gets the colour markup; the log line above stays plain.
    AddToOutput(Format("<color=\"red\">{0}</color>", text));
}

void AdDebugWidget::AddToOutput(std::string line) {
    // The oldest line goes before the new one is added, so the backlog stays within its size. With
    // A, B and C held, adding D leaves B, C and D.
    if (errorLog.size() == BACKLOG_SIZE) errorLog.pop_front();
    errorLog.push_back(std::move(line));
    std::string output;
    for (const std::string& queued : errorLog) output += queued + "\n";
    latestOutput->SetText(output);
}

void AdDebugWidget::HandleVideoReward(std::shared_ptr<const PlacementReward> reward) {
    // A null reward is reported as a result of its own, and has to be caught before the format
    // below reads it.
    if (!reward) return PrintUpdate("Got Video Reward: [none]");
    PrintUpdate(Format("Got Video Reward: [{0}:{1}]", reward->RewardType(), reward->RewardAmount()));
}
