#pragma once

#include <fmt/format.h>

#include "engine/core/files.h"
#include "pack/packer.h"
#include "support/engine_fixture.h"

/// An engine whose assets are packed from the few sources that a test writes.
class PackFixture : public EngineFixture {
public:
    PackFixture() { setup.assetsFolder = options.output; }

    void Source(const std::string& file, std::string_view content) const {
        ASSERT_TRUE(Files::Write(options.source + "/" + file, content));
    }

    /// A sprite of 30 by 18 pixels in one colour.
    void Art(const std::string& path, std::string_view colour, std::string_view attributes = "") const {
        Source("art/" + path + ".svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 0 30 18" {}>
                              <rect x="-10" width="30" height="18" fill="{}"/></svg>)",
                                                   attributes, colour));
    }

    /// Packs, and starts a new run on the result. Gives the packer's complaints.
    std::vector<std::string> Repack() {
        StopEngine();
        auto problems = Pack(options);
        StartEngine();
        return problems;
    }

    TemporaryFolder folder;
    PackOptions options{.source = folder / "source", .output = folder / "packed", .cache = folder / "cache"};
};
