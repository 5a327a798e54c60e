#include <filesystem>
#include <regex>

#include "check/checks.h"
#include "check/expectations.h"
#include "engine/core/files.h"

// The code names its texts in a few set ways: a call to translate, a kit builder's key, a title, or a constant whose
// name ends in LOCKEY. Names built at run time come from data, which the references check covers.

namespace {

const std::regex& TextKeyInCode() {
    static const std::regex pattern(
        std::string("(?:") + R"(Translate\()" + R"(|kit::(?:Label|Paragraph|Ribbon)\([^,;]+,\s*)" +
        R"(|kit::(?:Button|Tab)\([^,;]+,\s*"[^"]*",\s*)" +
        R"(|kit::(?:MenuButton|SwitchRow)\([^,;]+,\s*"[^"]*",\s*[^,;]+,\s*)" + R"(|\.title = )" +
        R"(|(?:LOCKEY|LOC_KEY|LOC_FORMATTER)\w* = )" + R"re()"([^"]+)")re");
    return pattern;
}

/// The development scenes speak English only.
bool IsPlayerFacing(const std::filesystem::path& path) {
    const std::string extension = path.extension();
    return (extension == ".cpp" || extension == ".h") && path.parent_path().filename() != "debug" &&
           path.string().find("/debug/") == std::string::npos;
}

} // namespace

void CheckCodeTexts(Findings& findings) {
    namespace fs = std::filesystem;
    const fs::path sources = PANTORO_SOURCE_FOLDER;
    const Place place(findings, "src");
    std::error_code absent;
    if (!place.Expect(fs::is_directory(sources, absent), "is not at {0}", sources.string())) return;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (!IsPlayerFacing(entry.path())) continue;
        const std::string code = Files::Read(entry.path()).value_or("");
        const Place file(findings, entry.path().lexically_relative(sources.parent_path()).string());
        for (auto match = std::sregex_iterator(code.begin(), code.end(), TextKeyInCode());
             match != std::sregex_iterator(); ++match) {
            ExpectText(file, (*match)[1]);
        }
    }
}
