#pragma once

#include "app/game.h"
#include "app/pn_constants.h"
#include "engine/core/files.h"
#include "progression/data_manager.h"
#include "support/engine_fixture.h"

/// A new player's services, for the records that ask about the player or for a translation.
class ContentTest : public testing::Test, public EngineFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(Files::Write(PNConstants::PRIVACY_POLICY_FILE_PATH(), ""));
        StartGame();
        ASSERT_TRUE(RunUntil([] {
            return Corvane::ServiceLocator::Has<DataManager>() &&
                   Corvane::ServiceLocator::Get<DataManager>()->Initialized();
        }));
        data = Corvane::ServiceLocator::Get<DataManager>();
        log.errors.clear();
    }

    /// A record read from JSON text, with some of its keys replaced.
    template <class T>
    static std::shared_ptr<T> Read(std::string_view json, const KeyedRecord& changes = {}) {
        KeyedRecord record = Json::ParseRecord(json);
        record.SetAll(changes);
        return Corvane::SerializationUtils::CreateSharedObject<T>(record);
    }

    Ref<DataManager> data;
};
