#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ordered.h"
#include "platform/platform.h"

class KeyedRecord;

/// One value that the backend keeps for one player.
struct UserDataRecord {
    enum class Permission { Private, Public };

    std::string value;
    int64_t lastUpdated = 0;
    std::optional<Permission> permission;
};

struct EntityKey {
    std::string id;
    std::string type;
};

/// The hosted side of the game: accounts, remote configuration and player events. Each request ends in exactly one
/// of its two callbacks.
class IBackendService {
public:
    using Texts = OrderedMap<std::string, std::string>;
    using ErrorCallback = Callback<const std::string&>;

    struct LoginRequest {
        enum class Kind { AndroidDevice, IOSDevice, CustomID };

        Kind kind = Kind::CustomID;
        std::string id;
        std::string deviceModel;
        std::string operatingSystem;
    };

    struct ReadOnlyData {
        OrderedMap<std::string, UserDataRecord> records;
        uint32_t version = 0;
    };

    struct CombinedInfo {
        Texts titleData;
        ReadOnlyData readOnlyData;
    };

    struct LoginResult {
        std::string playerID;
        EntityKey entityKey;
        CombinedInfo info;
    };

    virtual ~IBackendService() = default;

    virtual void SetTitleID(const std::string& titleID) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Creates the account when there is none.
    virtual void Login(const LoginRequest& request, Callback<const LoginResult&> onResult, ErrorCallback onError) = 0;

    virtual void GetCombinedInfo(const std::string& playerID, Callback<const CombinedInfo&> onResult,
                                 ErrorCallback onError) = 0;
    virtual void GetTitleData(Callback<const Texts&> onResult, ErrorCallback onError) = 0;
    virtual void GetPlayerSegments(Callback<const std::vector<std::string>&> onResult, ErrorCallback onError) = 0;
    /// The records may be left out when the version is no newer than `knownVersion`.
    virtual void GetReadOnlyData(const std::string& playerID, std::optional<uint32_t> knownVersion,
                                 Callback<const ReadOnlyData&> onResult, ErrorCallback onError) = 0;

    virtual void WritePlayerEvent(const std::string& name, const KeyedRecord& body, ErrorCallback onError) = 0;
    virtual void UpdateUserData(const Texts& entries, const std::vector<std::string>& keysToRemove,
                                ErrorCallback onError) = 0;
};
