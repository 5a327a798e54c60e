// Whole frames of the showcase on the software renderer. A quarter of a core at 30 frames a second is 8.3 ms.

#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "engine/draw/camera.h"
#include "engine/render/display.h"
#include "showcase/showcase.h"

namespace {

enum class View {
    /// Only what is animated is painted.
    Still,
    /// Every pixel is painted, and the backdrop is copied.
    Scrolling,
    /// Every pixel is painted, and the backdrop is filtered: the worst case.
    Zooming,
};

void SoftwareFrame(benchmark::State& state, View view, int width, int height) {
    BenchEngine engine;
    HeadlessDisplay display(width, height);
    display.SyncScreen();
    showcase::Build();
    engine.Step();
    display.Screenshot();

    const Ref<Camera> camera = Camera::Main();
    for (auto _ : state) {
        const float swing = static_cast<float>(engine.Timing().frame % 20) / 20;
        if (view == View::Scrolling) camera->Object().SetPosition({swing, 0});
        if (view == View::Zooming) camera->SetOrthographicSize(5.3f - swing);
        engine.Step();
        display.DrawFrame();
    }
}

BENCHMARK_CAPTURE(SoftwareFrame, still_720p, View::Still, 1280, 720)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareFrame, scrolling_720p, View::Scrolling, 1280, 720)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareFrame, zooming_720p, View::Zooming, 1280, 720)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SoftwareFrame, scrolling_1080p, View::Scrolling, 1920, 1080)->Unit(benchmark::kMillisecond);

} // namespace
