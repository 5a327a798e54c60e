#pragma once

#include "platform/backend_service.h"

/// A backend made of files: it reads backend/title_data.json and backend/player.json at every request, from the
/// data folder or else from the shipped assets, and appends what it is sent to backend/events.jsonl.
class LocalBackend final : public IBackendService, public Tracked {
public:
    void SetTitleID(const std::string&) override {}
    bool IsLoggedIn() const override { return loggedIn; }
    void Login(const LoginRequest& request, Callback<const LoginResult&> onResult, ErrorCallback onError) override;

    void GetCombinedInfo(const std::string& playerID, Callback<const CombinedInfo&> onResult,
                         ErrorCallback onError) override;
    void GetTitleData(Callback<const Texts&> onResult, ErrorCallback onError) override;
    void GetPlayerSegments(Callback<const std::vector<std::string>&> onResult, ErrorCallback onError) override;
    void GetReadOnlyData(const std::string& playerID, std::optional<uint32_t> knownVersion,
                         Callback<const ReadOnlyData&> onResult, ErrorCallback onError) override;

    void WritePlayerEvent(const std::string& name, const KeyedRecord& body, ErrorCallback onError) override;
    void UpdateUserData(const Texts& entries, const std::vector<std::string>& keysToRemove,
                        ErrorCallback onError) override;

private:
    template <class Result, class Serve>
    void Answer(Callback<const Result&> onResult, ErrorCallback onError, Serve serve);
    void Record(const KeyedRecord& line, ErrorCallback onError);

    bool loggedIn = false;
};
