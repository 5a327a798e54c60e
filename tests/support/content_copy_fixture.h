#pragma once

#include <string>

#include "check/checks.h"
#include "engine/json/json_value.h"
#include "support/engine_fixture.h"

/// A copy of the shipped data and texts to spoil, with the other assets linked, and the content check run over it.
class ContentCopyFixture : public testing::Test, public EngineFixture {
protected:
    ContentCopyFixture();

    KeyedRecord Read(const std::string& file) const;
    void Write(const std::string& file, const KeyedRecord& record) const;

    /// Starts the game again on the copy, and checks it.
    Findings Run();

    TemporaryFolder copy;
};
