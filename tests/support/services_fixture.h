#pragma once

#include <optional>

#include "engine/json/json_value.h"
#include "framework/popups/popup_manager.h"
#include "progression/data_manager.h"
#include "support/engine_fixture.h"

/// The game's real services with the terms accepted, but no scenes. They start on the shipped content and no save;
/// change the content or the files first, then call StartServices.
class ServicesFixture : public EngineFixture {
public:
    /// Begins a new run, after quitting the present one, and lets the backend log in.
    void StartServices();
    /// Quits, lets the time pass with the game closed, and starts again.
    void Restart(int64_t secondsAway = 0);
    /// Moves the calendar clock on while the game runs, and gives the game a second to notice.
    void PassTime(int64_t seconds);

    static DataManager& Data() { return *Corvane::ServiceLocator::Get<DataManager>(); }
    void LoadWorld(const std::string& worldID);

    /// The top popup, once it has had time to open; none when there is none or it is not a T.
    template <class T = Corvane::Popup>
    Ref<T> SettledPopup() {
        RunSeconds(1);
        return Corvane::ServiceLocator::Get<Corvane::PopupManager>()->GetCurrentPopup().template As<T>();
    }

    /// Both change this test's own copy of a file of assets/data, for the next start.
    void ReplaceContent(const std::string& file, std::string_view text);
    void ChangeContent(const std::string& file, const KeyedRecord& replacedKeys);
    /// The game hears of it at its next login. What it reads only at start-up takes one more start, from the cache.
    void SetRemoteValue(const std::string& key, const std::string& text);

    std::string SavePath() const { return dataFolder / "SaveGameData.json"; }
    /// The whole file, plain or scrambled.
    KeyedRecord ReadSave() const;
    /// The text as a scrambled save holds it; also unscrambles.
    std::string ScrambleSave(std::string_view text) const;
    /// Quits first, as quitting writes the save.
    void WriteSave(std::string_view text);
    /// Quits, and replaces these keys of the save's "playerData".
    void ChangeSavedPlayer(const KeyedRecord& replacedKeys);

    /// The parameters of each analytics event of that name, from all runs.
    std::vector<KeyedRecord> AnalyticsEvents(std::string_view name) const;

private:
    std::string OwnContentPath(const std::string& file);

    std::optional<TemporaryFolder> ownAssets;
    KeyedRecord remoteValues;
};
