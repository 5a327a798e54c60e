// Any text, tags or none, is read into no more characters than it has bytes.
#include <stdexcept>

#include "engine/text/rich_text.h"
#include "fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = TextOf(data, size);
    for (const auto& characters : {ParseRichText(text), ParsePlainText(text)}) {
        if (characters.size() > text.size()) throw std::logic_error("More characters than bytes.");
    }
    return 0;
}
