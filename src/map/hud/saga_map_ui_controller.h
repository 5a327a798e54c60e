#pragma once

#include "framework/popups/popup_controller.h"

class MapSceneController;
class PurchasabilityNotificationIcon;
class Text;

/// The display over the map: the lives, the dots that call for attention, and the buttons that need more than opening
/// a popup. It lives as long as the map's scene and is set up again for each world.
class SagaMapUIController : public Component {
public:
    static constexpr auto NO_AD_BODY_LOCKEY = "UI_Message_22";
    static constexpr auto LIVES_REPENLISHER_KEY = "livesReplenisher";

    struct Parts {
        Ref<SceneObject> limitedLives;
        Ref<SceneObject> infiniteLives;
        Ref<Text> infiniteLivesTimer;
        Ref<SceneObject> goalNotificationIcon;
        Ref<SceneObject> dailyRewardNotificationIcon;
        Ref<PurchasabilityNotificationIcon> purchasabilityNotificationIcon;
        Ref<Corvane::PopupController> taskAchievementController;
    };

    explicit SagaMapUIController(Parts parts) : parts(std::move(parts)) {}

    void Initialize(Ref<MapSceneController> mapScene);
    void Cleanup();

    void HandleLivesButtonSelected();
    void HandleWatchAndEarnButton();
    void HandleTaskAchievementPopupButton();
    void HandleQuickPlayButton() { OnQuickPlayButtonSelected(); }

    void FrameStep() override;

    Event<> OnQuickPlayButtonSelected;

private:
    void HandleInfiniteLivesModeChanged(bool on);
    void UpdateInfiniteLivesTimer();
    void UpdateGoalNotification();

    Parts parts;
    Ref<MapSceneController> mapSceneController;
    bool inInfiniteLiveMode = false;
};
