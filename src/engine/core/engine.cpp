/*
 * Runs the phases of each frame and holds the state of one run, reached through a pointer that the
 * constructor sets and the destructor clears. RunFrame advances the clocks, then raises the phase
 * events in order, with posted work run just before the handlers of its phase. Guard catches a
 * std::exception from a phase, so the later phases still run. On, Post and Local need a living
 * engine, because Current throws without one.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace {

constexpr float LONGEST_FRAME = 1.0f / 3;

Engine* current = nullptr;

} // namespace

Engine::Engine(EngineSetup engineSetup) : setup(std::move(engineSetup)), generator(setup.seed) {
    if (current) throw std::logic_error("Only one engine can run at a time.");
    current = this;
}

Engine::~Engine() {
    quitting = true;
    Guard(OnShutdown, [] { return "the shutdown"; });
    // Letting go of one thing can post work or bring a local back, so go on until nothing is left.
    while (!postedWork.empty() || !localsByAge.empty()) {
        // The list is swapped out before its actions are destroyed, so a destructor that posts
        // work adds to a fresh list.
        std::exchange(postedWork, {}).clear();
        if (localsByAge.empty()) continue;
        const size_t slot = localsByAge.back();
        localsByAge.pop_back();
        // The slot is null before the destructor runs, so a Local call from there makes a new
        // object, which a later pass destroys.
        std::exchange(locals[slot], nullptr).reset();
    }
    current = nullptr;
}

bool Engine::Exists() {
    return current != nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running.");
    return *current;
}

Event<>& Engine::On(Phase phase) {
    return Current().phases[size_t(phase)];
}

void Engine::Post(Action work) {
    Current().postedWork.push_back(std::move(work));
}

void Engine::RunFrame(float seconds) {
    if (paused) return;
    ++timing.frame;
    timing.unscaledDelta = std::clamp(seconds, 0.0f, LONGEST_FRAME);
    timing.delta = timing.unscaledDelta * timing.scale;
    timing.unscaledElapsed += timing.unscaledDelta;
    timing.elapsed += timing.delta;

    for (size_t phase = 0; phase < phases.size(); ++phase) {
        if (Phase(phase) == Phase::PostedWork) RunPostedWork();
        Guard(phases[phase], [phase] { return Format("frame phase {0}", phase); });
    }
}

void Engine::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause) return;
    Guard([&] { OnPause(pause); }, [] { return "the pause"; });
}

void Engine::Quit() {
    if (quitting) return;
    SetPaused(true);
    quitting = true;
    Guard(OnQuit, [] { return "the quit"; });
}

void Engine::Abort(const std::string& reason) {
    if (abortReason.empty()) abortReason = reason;
}

size_t Engine::NextLocalSlot() {
    static size_t slotCount = 0;
    return slotCount++;
}

void* Engine::AddLocal(size_t slot, std::shared_ptr<void> local) {
    locals.resize(std::max(locals.size(), slot + 1));
    // Recorded only after the local is built, so locals that its constructor asked for count as
    // older and outlive it.
    localsByAge.push_back(slot);
    locals[slot] = std::move(local);
    return locals[slot].get();
}

void Engine::RunPostedWork() {
    // Work posted by this work lands in the emptied list and waits for the next frame.
    for (const Action& work : std::exchange(postedWork, {})) Guard(work, [] { return "posted work"; });
}

void Engine::ReportFailure(const std::string& place, const std::exception& failure) {
    ++failureCount;
    Log::Error("Failure in {0}: {1}", place, failure.what());
}
