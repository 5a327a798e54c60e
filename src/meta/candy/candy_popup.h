#pragma once

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

class Button;
class Converter;
class SimpleParticleEffect;
class Text;
class UICurrencyDisplay;

/// The candy machine. When its candy is ready, all there is to do is to claim it. Otherwise the machine can be
/// upgraded, and while the stock has room the wait can be shortened with a video or with gems.
class CandyPopup : public Corvane::AnimatedPopup {
public:
    static constexpr auto ANALYTICS_PURCHASE_AREA_ID = "Candy";
    static constexpr auto CANDY_MACHINE_CONVERTER_ID = "candyMachine";
    static constexpr auto CANDY_MACHINE_UPGRADE_CONVERTER_ID = "candyMachineUpgrade";
    static constexpr auto CANDY_MACHINE_SPEED_UP_CONVERTER_ID = "candyMachineSpeedUp";
    /// Owning one allows the video; it is not spent.
    static constexpr auto CANDY_AD_WATCH_TOKEN_KEY = "candyAdWatchToken";

    struct Parts {
        Ref<SceneObject> claimArea;
        Ref<Text> candyClaimedAmountText;
        Ref<Button> claimCandyButton;

        Ref<SceneObject> upgradeArea;
        Ref<SceneObject> upgradeStatsArea;
        Ref<SceneObject> maxLevelStatsArea;
        Ref<Text> currentUpgradeLevelText;
        Ref<Text> currentClaimedCandyText;
        Ref<Text> upgradedClaimedCandyText;
        Ref<Text> currentMaximumCandyText;
        Ref<Text> upgradedMaximumCandyText;
        Ref<Button> upgradeCandyMachineButton;
        Ref<UICurrencyDisplay> upgradedCostText;
        Ref<SimpleParticleEffect> purchaseCelebration;

        Ref<SceneObject> fullCandyMachine;
        Ref<SceneObject> emptyCandyMachine;
        Ref<Text> timerReductionText;
        Ref<Button> watchAdForTimerReductionButton;
        Ref<Button> spendGemsToReduceTimerButton;
        Ref<UICurrencyDisplay> spendGemsToReduceTimerText;
    };

    explicit CandyPopup(Parts parts) : parts(std::move(parts)) {}

    const Ref<Button>& ClaimCandyButton() const { return parts.claimCandyButton; }

    void OnPopupWillOpen(Ref<Corvane::PopupManager> manager) override;
    void ClaimCandy();
    void UpgradeCandyMachine();
    void HandleWatchAdToReduceCandyTimer();
    void HandleGemSpendToReduceTimer();

private:
    void UpdateUI();
    void UpdateUpgradeStats(const Converter& machine);
    void UpdateSpeedUp(const Converter& machine);
    void DecreaseCandyTimer();
    void HandleReplenishersUpdate(bool isReady);

    Parts parts;
    bool hasClaimed = false;
};

Template<CandyPopup> CandyPopupTemplate();
