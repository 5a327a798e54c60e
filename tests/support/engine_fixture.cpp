#include "support/engine_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/folders.h"
#include "engine/core/numbers.h"

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "pantoro-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the folder " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

LogCapture::LogCapture() {
    Log::OnLine().Add(this, [this](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
}

int LogCapture::Count(std::string_view text) const {
    return int(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

EngineFixture::EngineFixture()
    : setup{.clock = clock, .seed = 1, .dataFolder = dataFolder.Path(), .assetsFolder = Folders::DefaultAssets()} {
    StartEngine();
}

EngineFixture::~EngineFixture() {
    StopEngine();
}

void EngineFixture::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock->Advance(FRAME);
        engine->RunFrame(FRAME);
    }
}

void EngineFixture::RunSeconds(float seconds) {
    RunFrames(RoundTo(seconds / FRAME));
}

bool EngineFixture::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = RoundTo(seconds / FRAME); frames > 0 && !condition(); --frames) RunFrames();
    return condition();
}

void EngineFixture::StopEngine() {
    if (!engine) return;
    engine->Quit();
    EXPECT_EQ(engine->FailureCount(), std::exchange(expectedFailures, 0)) << "Exceptions reached the frame loop.";
    engine.reset();
}

void EngineFixture::StartEngine() {
    engine = std::make_unique<Engine>(setup);
}
