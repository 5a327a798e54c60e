// A remote configuration text of any kind is either read or refused with a JsonError, as the game expects: nothing
// else may escape to the frame loop.
#include "engine/json/json_value.h"
#include "fuzz_engine.h"
#include "progression/loading/game_content.h"
#include "progression/loading/tuning.h"
#include "services/backend/pn_backend_controller.h"

namespace {

// Wraps the raw text as a value without parsing it, then converts it to T. Only JsonError is
// swallowed; any other exception leaves the harness and ends the run.
template <class T>
void Read(const std::string& text) {
    try {
        (void)JsonValue(text).As<T>();
    } catch (const JsonError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine::Get();
    const std::string text(TextOf(data, size));
    PNBackendController::DetermineObjectType(text);
    Read<int>(text);
    Read<int64_t>(text);
    Read<float>(text);
    Read<bool>(text);
    Read<std::string>(text);
    try {
        const JsonValue value = Json::Parse(text);
        if (value.IsRecord()) {
            // The first amount that is no integer throws to the outer handler, which ends this
            // input.
            for (const auto& [currencyID, amount] : value.AsRecord()) (void)amount.As<int64_t>();
        }
        if (!value.IsList()) return 0;
        // The unary plus turns each lambda into a plain function pointer, giving the three one
        // common type to loop over.
        for (const auto read : {+[](const JsonList& list) { (void)MarketTimerSpeedUp::DeserializeList(list); },
                                +[](const JsonList& list) { (void)GameContent::DeserializeConverterList(list); },
                                +[](const JsonList& list) { (void)GameContent::DeserializeProductList(list); }}) {
            // Each reader has its own handler, so a list refused by one still reaches the others.
            try {
                read(value.AsList());
            } catch (const JsonError&) {
            }
        }
    } catch (const JsonError&) {
    }
    return 0;
}
