// The engine's own work in a frame, up to but not including pixels.

#include <benchmark/benchmark.h>

#include "bench_engine.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_data.h"
#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/stage.h"
#include "engine/json/json_value.h"
#include "engine/render/batcher.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"

namespace {

// The texts count towards the total, so AddSprites makes 1000 - 50 = 950 sprites.
constexpr int OBJECTS = 1000;
constexpr int ANIMATED = 100;
constexpr int TEXTS = 50;
// Each track ends on the value it starts with, such as scale 1, 1.2, 1, so the loop has no jump
// where it begins again.
constexpr const char* WOBBLE = R"({"states": {"Wobble": {
    ".position": "0:0,0 0.5:0,30 1:0,0", ".rotation": "0:-8 0.5:8 1:-8", ".scale": "0:1 0.5:1.2 1:1", "loop": true}}})";

// The animation and the sprite are read once and handed to every object, which keeps parsing and
// lookup out of the loop.
void AddSprites() {
    const auto wobble = AnimatorData::Read(Json::ParseRecord(WOBBLE));
    const SpritePtr sprite = Assets::FindSprite("atlas_icons/Icon_Star");
    for (int i = 0; i < OBJECTS - TEXTS; i++) {
        const auto object = SceneObject::Create("Sprite");
        object->SetLocalPosition({Random::Range(-9.0f, 9.0f), Random::Range(-5.0f, 5.0f)});
        object->AddComponent<SpriteRenderer>(sprite, Random::Range(0, 20));
        // Only the first 100 of the 950 sprites move.
        if (i < ANIMATED) object->AddComponent<Animator>(wobble);
    }
}

// Puts the texts in a grid under one canvas and returns them, so that the benchmark can change
// some of them in each frame.
std::vector<Ref<Text>> AddTexts() {
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GridLayout>(GridLayout::Settings{.cellSize = {300, 80}});
    std::vector<Ref<Text>> texts;
    for (int i = 0; i < TEXTS; i++) {
        texts.push_back(
            canvas->AddChild("Text")->AddComponent<Text>(Format("Level {0}", i), TextStyle{.outlineWidth = 4}));
    }
    return texts;
}

/// `drawn` adds the making of the draw list; `changing` is how many of the texts change in every frame.
void ThousandObjects(benchmark::State& state) {
    BenchEngine engine;
    SceneObject::Create("Camera")->AddComponent<Camera>(Camera::Settings{.isMain = true});
    AddSprites();
    const std::vector<Ref<Text>> texts = AddTexts();
    DrawList list;
    for (auto _ : state) {
        // Indexes the texts directly, so the argument must not exceed TEXTS. The frame number
        // gives the chosen texts new content every time.
        for (int i = 0; i < state.range(1); i++) texts[i]->SetText(Format("{0:n0}", engine.Timing().frame));
        engine.Step();
        // Runs after the step, so the list shows the frame just made. With `drawn` at 0 nothing is
        // composed and the quads counter describes an untouched list.
        if (state.range(0)) Engine::Local<Stage>().Compose(list);
    }
    state.counters["quads"] = static_cast<double>(list.Quads().size());
}

/// Grouping those quads into the graphics card's draw calls.
void ThousandObjectsBatched(benchmark::State& state) {
    BenchEngine engine;
    SceneObject::Create("Camera")->AddComponent<Camera>(Camera::Settings{.isMain = true});
    AddSprites();
    AddTexts();
    // The frame and its draw list are made once, ahead of the timed loop, so that only the
    // grouping is measured.
    engine.Step();
    DrawList list;
    Engine::Local<Stage>().Compose(list);
    Batcher batcher;
    size_t calls = 0;
    for (auto _ : state) calls = batcher.Group(list).size();
    state.counters["quads"] = static_cast<double>(list.Quads().size());
    state.counters["drawCalls"] = static_cast<double>(calls);
}

BENCHMARK(ThousandObjectsBatched)->Unit(benchmark::kMicrosecond);

// The rows build on each other: the second less the first gives the cost of composing, and the
// third less the second that of five changing texts.
BENCHMARK(ThousandObjects)
    ->ArgNames({"drawn", "changing"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 5})
    ->Unit(benchmark::kMillisecond);

} // namespace
