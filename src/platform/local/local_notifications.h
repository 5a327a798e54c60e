#pragma once

#include <map>
#include <set>

#include "platform/notification_service.h"

/// Keeps the schedule in the data folder, and shows what falls due while the program runs. What fell due while it
/// did not is passed over.
class LocalNotifications final : public INotificationService, public Tracked {
public:
    LocalNotifications();

    void RegisterChannel(const Channel& channel) override;
    void Send(const Notification& notification, const std::string& channelID, int32_t id) override;
    bool IsScheduled(int32_t id) const override { return schedule.contains(id); }
    void Cancel(int32_t id) override;
    void CancelAll() override;
    void RemoveDisplayed(int32_t id) override { displayed.erase(id); }
    void RemoveAllDisplayed() override { displayed.clear(); }

    /// Runs in every frame. The program also calls it while the game is paused, when no frames run.
    void Poll();

    /// A notification fell due and the game did not take it away.
    Event<const Notification&> OnDisplay;

private:
    void Load();
    void SaveIfChanged();
    std::map<int32_t, Notification> TakeDue();

    std::set<std::string> channels;
    std::map<int32_t, Notification> schedule;
    std::set<int32_t> displayed;
    bool changed = false;
};
