#include "check/checks.h"
#include "content/events/world_event_data.h"
#include "engine/assets/asset_bundle.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

void CheckEvent(const Place& place, const KeyedRecord& record) {
    const auto event = EventData::DeserializeEventData(record);
    if (!event) return;
    place.Expect(event->StartTime() < event->EndTime(), "ends before it starts");
    for (const std::string& bundle : event->EventAssetBundleList()) {
        place.Expect(AssetBundle::Load(bundle) != nullptr, "there is no bundle \"{0}\"", bundle);
    }
    if (auto* worldEvent = dynamic_cast<WorldEventData*>(event.get())) {
        place.Expect(ServiceLocator::Get<DataManager>()->IsEventWorld(worldEvent->EventWorldID()),
                     "there is no event world \"{0}\"", worldEvent->EventWorldID());
    }
}

} // namespace

void CheckEvents(Findings& findings) {
    CheckFile(findings, "data/events.json",
              [](const Place& place, const KeyedRecord& file) { place.ForEachRecord(file, "events", CheckEvent); });
}
