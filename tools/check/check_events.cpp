/*
 * Checks each event's period, asset bundles and world, then looks for openings of the same world
 * that overlap. The first part handles one record at a time and collects the usable openings; the
 * second compares them in pairs, so it has to wait until the whole file is read.
 */
#include "check/checks.h"
#include "content/events/world_event_data.h"
#include "engine/assets/asset_bundle.h"
#include "progression/data_manager.h"

using namespace Corvane;

namespace {

/// An event world's openings, each named by the place of its record.
using Openings = std::vector<std::pair<Place, std::shared_ptr<WorldEventData>>>;

void CheckEvent(const Place& place, const KeyedRecord& record, Openings& openings) {
    const auto event = EventData::DeserializeEventData(record);
    if (!event) return;
    // Remembered because a period that ends before it starts would make the overlap comparison
    // meaningless.
    const bool inOrder = place.Expect(event->StartTime() < event->EndTime(), "ends before it starts");
    for (const std::string& bundle : event->EventAssetBundleList()) {
        place.Expect(AssetBundle::Load(bundle) != nullptr, "there is no bundle \"{0}\"", bundle);
    }
    // Other kinds of event open no world and are left out of the comparison.
    if (const auto worldEvent = std::dynamic_pointer_cast<WorldEventData>(event)) {
        place.Expect(ServiceLocator::Get<DataManager>()->IsEventWorld(worldEvent->EventWorldID()),
                     "there is no event world \"{0}\"", worldEvent->EventWorldID());
        if (inOrder) openings.emplace_back(place, worldEvent);
    }
}

/// Two openings of one world at once would both claim its map button, its offers and its reward.
void CheckOpeningsApart(const Openings& openings) {
    for (auto later = openings.begin(); later != openings.end(); ++later) {
        const auto& [place, event] = *later;
        // Looks only at openings before this one, so each pair is compared once and reported at
        // the later record.
        for (auto earlier = openings.begin(); earlier != later; ++earlier) {
            const auto& other = *earlier->second;
            // Passes when the worlds differ or one opening ends strictly before the other starts.
            // Periods 1 to 5 and 5 to 9 share the moment 5 and count as overlapping.
            place.Expect(other.EventWorldID() != event->EventWorldID() || other.EndTime() < event->StartTime() ||
                             event->EndTime() < other.StartTime(),
                         "overlaps \"{0}\", which opens the world \"{1}\" too", other.ID(), other.EventWorldID());
        }
    }
}

} // namespace

void CheckEvents(Findings& findings) {
    CheckFile(findings, "data/events.json", [](const Place& file, const KeyedRecord& root) {
        Openings openings;
        file.ForEachRecord(root, "events",
                           [&](const Place& place, const KeyedRecord& record) { CheckEvent(place, record, openings); });
        CheckOpeningsApart(openings);
    });
}
