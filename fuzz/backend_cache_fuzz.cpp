// A backend cache file of any content is read, or passed over, by a new client's start: nothing escapes it.
#include "engine/core/files.h"
#include "engine/scene/scene_object.h"
#include "fuzz_engine.h"
#include "services/backend/pn_backend_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine& game = FuzzEngine::Get();
    if (!Files::Write(game.PathOf("PFCache.json"), TextOf(data, size))) return 0;
    const auto object = SceneObject::Create("Fuzzed Backend");
    object->AddComponent<PNBackendController>()->Initialize();
    object->Destroy();
    game.RunFrame();
    return 0;
}
