/*
 * Answers what a script can see of the running game: what can be tapped, which scene and popups
 * are open, what the texts and switches say, and how the run performs. Most answers are gathered
 * afresh from the live scene tree or the registered services, so they hold only until the next
 * frame. `Stats` also draws on the frame times that `RunFrames` records, and `AnalyticsEvents`
 * reads the log file in the data folder.
 */
#include <algorithm>

#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/controls/toggle.h"
#include "framework/navigation/navigation_scene_manager.h"
#include "framework/popups/popup_manager.h"
#include "platform/local/local_analytics.h"

using namespace Corvane;

namespace {

// `WholeNames` wants every name in the path to be complete. `AnyEnding` lets the path begin in the
// middle of a name, so "Button" also finds "BuyButton".
enum class Match { WholeNames, AnyEnding };

// Compares from the object upwards: for "Shop/Button" the object has to be named "Button", and
// what is left, "Shop", is then matched against its parent. Only the first name of the path can be
// partial, since each later one has to follow a slash.
bool PathEndsWith(const SceneObject& object, std::string_view path, Match match) {
    const std::string& name = object.Name();
    if (path.size() <= name.size()) return match == Match::WholeNames ? name == path : name.ends_with(path);
    if (!path.ends_with(name) || path[path.size() - name.size() - 1] != '/') return false;
    path.remove_suffix(name.size() + 1);
    return path.empty() || (object.Parent() && PathEndsWith(*object.Parent(), path, match));
}

// Searches depth first, a parent before its children. An inactive object hides its whole subtree,
// and a match that no tap can reach does not end the search.
std::optional<HitTest::Tappable> FindInTree(SceneObject& object, std::string_view path, Match match) {
    if (!object.IsActiveSelf()) return std::nullopt;
    if (PathEndsWith(object, path, match)) {
        if (const auto point = HitTest::FindTapPoint(object)) return HitTest::Tappable{object, *point};
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (auto found = FindInTree(object.Child(i), path, match)) return found;
    }
    return std::nullopt;
}

bool IsShowing(const Text& text) {
    return text.IsEnabled() && !text.GetText().empty();
}

// Takes a copy because `nth_element` reorders it, and the recorded frames have to keep their
// order. The index rounds down: of 200 values, percent 99 gives 199 * 99 / 100 = 197, the 198th
// smallest. The result is rounded to three decimals.
double Percentile(std::vector<float> values, size_t percent) {
    if (values.empty()) return 0;
    const auto nth = values.begin() + ptrdiff_t((values.size() - 1) * percent / 100);
    std::ranges::nth_element(values, nth);
    return std::round(*nth * 1000.0) / 1000;
}

} // namespace

std::optional<HitTest::Tappable> Driver::FindTappable(std::string_view path) const {
    // An empty path would count as the ending of every name.
    if (path.empty()) return std::nullopt;
    // All roots are searched for whole names first, so an exact "Button" in the last root wins
    // over a "BuyButton" in the first.
    for (const Match match : {Match::WholeNames, Match::AnyEnding}) {
        for (const auto& root : Scenes::Get().RootObjects()) {
            if (auto found = FindInTree(*root, path, match)) return found;
        }
    }
    return std::nullopt;
}

std::string Driver::SceneName() const {
    // During start-up the service may not be registered yet, which counts as no scene.
    if (!ServiceLocator::Has<NavigationSceneManager>()) return {};
    const auto scene = ServiceLocator::Get<NavigationSceneManager>()->CurrentScene();
    return scene ? scene->SceneID() : "";
}

std::vector<std::string> Driver::PopupIDs() const {
    std::vector<std::string> ids;
    if (!ServiceLocator::Has<PopupManager>()) return ids;
    for (const auto& popup : ServiceLocator::Get<PopupManager>()->OpenPopups()) {
        if (popup) ids.push_back(popup->PopupID());
    }
    return ids;
}

void Driver::SaveScreenshot(const std::string& file) {
    if (!display.SavePng(file)) throw CommandError("Cannot write " + file);
}

KeyedRecord Driver::Dump() const {
    JsonList tappable;
    for (const auto& [object, point] : HitTest::Tappables()) {
        tappable.emplace_back(KeyedRecord{{"path", object->Path()}, {"x", RoundTo(point.x)}, {"y", RoundTo(point.y)}});
    }
    JsonList texts;
    for (const auto& text : Scenes::Get().FindComponents<Text>()) {
        if (!IsShowing(*text)) continue;
        texts.emplace_back(KeyedRecord{{"path", text->Object().Path()}, {"text", text->GetText()}});
    }
    std::string scene = SceneName();
    // Before navigation has entered a scene, the name of the active engine scene stands in.
    if (const auto active = Scenes::Get().ActiveScene(); scene.empty() && active) scene = active->Name();
    return {{"scene", scene}, {"popups", PopupIDs()}, {"tappable", tappable}, {"texts", texts}};
}

std::string Driver::TextAt(std::string_view path) const {
    for (const auto& text : Scenes::Get().FindComponents<Text>()) {
        // A plain ending of the full path, without the preference for whole names that
        // `FindTappable` has: "Title" also matches "SubTitle", and the first text found wins.
        if (IsShowing(*text) && text->Object().Path().ends_with(path)) return text->GetText();
    }
    return {};
}

KeyedRecord Driver::Switches() const {
    JsonList switches;
    for (const auto& toggle : Scenes::Get().FindComponents<Toggle>()) {
        if (!toggle->IsEnabled()) continue;
        switches.emplace_back(KeyedRecord{{"path", toggle->Object().Path()}, {"on", toggle->IsOn()}});
    }
    return {{"switches", switches}};
}

KeyedRecord Driver::Stats() {
    // Frames are those the engine ran, without pauses; errors are counted from the end of the
    // engine's construction.
    return {{"frames", frameMilliseconds.size()},
            {"objects", Scenes::Get().ObjectCount()},
            {"bundles", Assets::LoadedBundleCount()},
            {"drawCalls", display.CountDrawCalls()},
            {"errors", Log::ErrorCount() - errorsBefore},
            {"frameMsP50", Percentile(frameMilliseconds, 50)},
            {"frameMsP99", Percentile(frameMilliseconds, 99)}};
}

std::vector<KeyedRecord> Driver::AnalyticsEvents(std::string_view event) const {
    std::vector<KeyedRecord> events;
    const auto log = Files::Read(dataFolder + "/" + LocalAnalytics::LOG_FILE);
    // A log that cannot be read gives no events rather than an error.
    for (const std::string& line : Split(log.value_or(""), "\n", EmptyParts::Drop)) {
        KeyedRecord record = Json::ParseRecord(line);
        if (record.Get<std::string>("event", "") == event) events.push_back(std::move(record));
    }
    return events;
}
