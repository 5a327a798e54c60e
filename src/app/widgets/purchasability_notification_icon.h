#pragma once

#include "progression/data_manager.h"

/// The two dots on a market button that tell of upgrades the player can afford.
class PurchasabilityNotificationIcon : public Component {
public:
    PurchasabilityNotificationIcon(Ref<SceneObject> notification, Ref<SceneObject> premiumNotification)
        : notification(std::move(notification)), premiumNotification(std::move(premiumNotification)) {}

    void Set(DataManager::Purchasability purchasability) {
        using enum DataManager::Purchasability;
        notification->SetActive(HasFlag(purchasability, OnlySoft));
        premiumNotification->SetActive(HasFlag(purchasability, MixedCurrency) && HasFlag(purchasability, OnlyHard));
    }

private:
    Ref<SceneObject> notification;
    Ref<SceneObject> premiumNotification;
};
