/*
 * Gives each test an engine on a simulated clock and a temporary folder, and captures its log. The
 * frame helpers move clock and engine together, while stopping and starting keep folder, clock and
 * log for the next run.
 */
#include "support/engine_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/folders.h"
#include "engine/core/numbers.h"

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "pantoro-XXXXXX") {
    // mkdtemp writes the chosen name over the X's in place, so path then holds the real folder.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the folder " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code does not throw on a file system error, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

bool IsUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80            ? 1
                           : lead >> 5 == 0b110   ? 2
                           : lead >> 4 == 0b1110  ? 3
                           : lead >> 3 == 0b11110 ? 4
                                                  : 0;
        if (length == 0 || text.size() - at < size_t(length)) return false;
        // The mask keeps the lead byte's payload: 0x1f for two bytes, 0x0f for three, 0x07 for
        // four.
        char32_t code = length == 1 ? lead : lead & (0xff >> (length + 1));
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if (next >> 6 != 0b10) return false;
            code = code << 6 | (next & 0x3f);
        }
        constexpr char32_t LOWEST[] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 decode to 0, which is below the 0x80 that a two-byte form must reach, so
        // they are refused as overlong.
        if (code < LOWEST[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return false;
        at += size_t(length);
    }
    return true;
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
    // The condition is tested before each frame and once more at the end, so it may be called
    // again after it came true.
    for (int frames = RoundTo(seconds / FRAME); frames > 0 && !condition(); --frames) RunFrames();
    return condition();
}

void EngineFixture::StopEngine() {
    if (!engine) return;
    engine->Quit();
    // Read after Quit, so that failures while quitting count too. The exchange sets the allowance
    // back to 0 for the next run.
    EXPECT_EQ(engine->FailureCount(), std::exchange(expectedFailures, 0)) << "Exceptions reached the frame loop.";
    engine.reset();
}

void EngineFixture::StartEngine() {
    engine = std::make_unique<Engine>(setup);
}
