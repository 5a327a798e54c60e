/*
 * Loads tutorial and tip definitions from two JSON files and answers look-ups on them. Until the
 * callbacks in Initialize() have run, the maps and lists are empty, and a triggered tutorial that
 * asks for its record counts as complete. Special controllers don't come from the files but are
 * registered by id at run time. Progress isn't stored here; questions about flags and levels go to
 * DataManager.
 */
#include "tutorials/tutorial_manager.h"

#include "app/shipped_data.h"
#include "content/core/tip_data.h"
#include "content/world/world_data.h"
#include "engine/core/log.h"
#include "framework/util/list_utils.h"
#include "progression/data_manager.h"
#include "tutorials/records/triggered_tutorial_data.h"
#include "tutorials/records/tutorial_segment.h"
#include "tutorials/special/special_tutorial_controller.h"

using namespace Corvane;
using namespace Corvane::SerializationUtils;

namespace {

constexpr auto TRIGGERED_TUTORIAL_DATA = "triggeredTutorialData";
constexpr auto TUTORIAL_SEGMENTS_KEY = "tutorialSegments";
constexpr auto MAPLESS_TUTORIAL_LEVELS = "maplessLevels";
constexpr auto TIP_DATA_KEY = "tipData";

} // namespace

void TutorialManager::Initialize() {
    ReadShippedData("tutorials.json", [this](const KeyedRecord& definitions) { ReadDefinitions(definitions); });
    ReadShippedData("tips.json", [this](const KeyedRecord& tips) {
        // The map serves look-ups by id, and the list made from it serves GetRandomTip(). Refill
        // both together, or the two will disagree.
        loadingTips = DeserializeEntityDataMap<TipData>(tips, TIP_DATA_KEY);
        loadingTipList = EntitiesOf(loadingTips);
    });
}

void TutorialManager::ReadDefinitions(const KeyedRecord& definitions) {
    triggeredTutorialData = DeserializeEntityDataMap<TriggeredTutorialData>(definitions, TRIGGERED_TUTORIAL_DATA);
    // Segments are appended, while the other definitions are assigned whole, so this expects to
    // read the definitions once per manager.
    for (const JsonValue& segment : RequireList(definitions, TUTORIAL_SEGMENTS_KEY)) ReadSegment(segment.AsRecord());
    maplessNavLevels = DeserializeList<std::string>(definitions, MAPLESS_TUTORIAL_LEVELS);
}

void TutorialManager::ReadSegment(const KeyedRecord& record) {
    using Type = TutorialSegment::SegmentType;
    // A record without a type is a map segment. The default is given as the enum's name so that it
    // passes through the same conversion as a written type.
    const auto typeName = record.Get("type", std::string(EnumName(Type::MapTutorial)));
    const auto type = EnumFromName<Type>(typeName);
    if (type == Type::MapTutorial) {
        mapTutorialSegments.push_back(CreateSharedObject<MapTutorialSegment>(record));
    } else if (type == Type::KitchenTutorial) {
        kitchenTutorialSegments.push_back(CreateSharedObject<KitchenTutorialSegment>(record));
    } else {
        // The record is logged and left out of both lists.
        Log::Error("Unrecognized segment type: {0}", typeName);
    }
}

std::string TutorialManager::GetNextMaplessLevel() const {
    const auto data = ServiceLocator::Get<DataManager>();
    // The order in the definitions decides. If the first level is complete, the second not yet
    // available and the third open, the third is returned. A level without a world is passed over.
    for (const std::string& levelID : maplessNavLevels) {
        const auto world = data->GetWorldForLevel(levelID);
        if (world && !data->IsLevelComplete(levelID) && world->IsLevelAvaliable(levelID)) return levelID;
    }
    return {};
}

bool TutorialManager::IsTutorialFlagComplete(const std::string& flag) const {
    return ServiceLocator::Get<DataManager>()->HasPlayerFlag(flag);
}

std::shared_ptr<TriggeredTutorialData> TutorialManager::GetDataForTriggeredTutorial(
    const std::string& tutorialID) const {
    return DataManager::GetEntityItemByID(tutorialID, triggeredTutorialData);
}

std::shared_ptr<TipData> TutorialManager::GetTipData(const std::string& tipID) const {
    return DataManager::GetEntityItemByID(tipID, loadingTips);
}

std::shared_ptr<TipData> TutorialManager::GetRandomTip() const {
    // The check keeps RandomElement() from drawing out of an empty list, as before the tips are
    // read.
    return loadingTipList.empty() ? nullptr : ListUtils::RandomElement(loadingTipList);
}

Ref<SpecialTutorialController> TutorialManager::GetSpecialTutorialController(const std::string& id) const {
    const auto controller = ValueOr(registeredSpecialControllers, id);
    if (!controller) Log::Error("Could not find special tutorial controller with ID: {0}", id);
    return controller;
}

void TutorialManager::RegisterSpecialController(SpecialTutorialController& controller) {
    // A controller registered under an id already in use takes the place of the earlier one.
    registeredSpecialControllers.insert_or_assign(controller.SpecialTutorialID(), Ref(&controller));
}

void TutorialManager::RemoveSpecialController(const SpecialTutorialController& controller) {
    registeredSpecialControllers.erase(controller.SpecialTutorialID());
}
