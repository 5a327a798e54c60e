#include "engine/ui/ui_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace {

/// One layout can resize another. Those that never settle carry on in the next frame.
constexpr int MOST_LAYOUT_PASSES = 8;

} // namespace

UiSystem::UiSystem() {
    Engine::On(Phase::Layout).Add(this, &UiSystem::Update);
}

UiSystem& UiSystem::Get() {
    return Engine::Local<UiSystem>();
}

void UiSystem::AddCanvas(Canvas& canvas) {
    std::erase(canvases, nullptr);
    canvases.emplace_back(canvas);
}

void UiSystem::QueueLayout(RectTransform& root) {
    if (std::ranges::find(dirtyLayouts, &root, &Ref<RectTransform>::Get) == dirtyLayouts.end()) {
        dirtyLayouts.emplace_back(root);
    }
}

void UiSystem::Update() {
    // By index: what a new size sets off may add canvases.
    for (size_t i = 0; i < canvases.size(); ++i) {
        if (canvases[i] && canvases[i]->IsActiveAndEnabled()) canvases[i]->FitToScreen();
    }
    for (int pass = 0; pass < MOST_LAYOUT_PASSES && !dirtyLayouts.empty(); ++pass) {
        for (const auto& root : std::exchange(dirtyLayouts, {})) {
            if (root) Layout::RebuildNow(*root);
        }
    }
}
