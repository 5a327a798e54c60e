/*
 * Brings the manager from nothing to a playable session, and repeats the session part on a reload.
 * Initialize loads the content, applies the remote values and then calls LoadInternal, which
 * restores the saved player or creates a new one before it sets up everything that depends on the
 * player. The order matters throughout: content comes before the player, and the player before
 * worlds, tasks and time.
 */
#include "progression/data_manager.h"

#include "app/language/language_manager.h"
#include "app/pn_constants.h"
#include "content/store/featured_product_data.h"
#include "content/world/world_data.h"
#include "engine/core/engine.h"
#include "progression/clock/date_utils.h"
#include "progression/goals/task_instance.h"
#include "progression/loading/content_files.h"
#include "progression/loading/game_content.h"
#include "progression/loading/tuning.h"
#include "progression/player/player_data.h"
#include "progression/save/save_file.h"
#include "services/analytics/pn_analytics_manager.h"

using namespace Corvane;

namespace {

constexpr auto DAYS_PLAYED_METRIC = "DaysPlayed";
constexpr auto DAYS_NOT_PLAYED_METRIC = "DaysNotPlayed";

void ReportInstall() {
    const auto analytics = ServiceLocator::Get<PNAnalyticsManager>();
    analytics->RegisterEvent(PNAnalyticsManager::INSTALL_EVENT);
    analytics->SetUserProperty(PNAnalyticsManager::INSTALL_DATE_PROPERTY,
                               DateUtils::GetSortableDateTimeString(DateTime::UtcNow()));
    // There may be no language yet, and then no selection is reported.
    if (const auto language = ServiceLocator::Get<LanguageManager>()->GetCurrentLanguage()) {
        analytics->SendLangaugeSelectionEvent(language->ID(), true);
    }
}

} // namespace

DataManager::DataManager()
    : tuning(std::make_unique<Tuning>()),
      content(std::make_unique<GameContent>()),
      playerData(std::make_unique<PlayerData>()),
      saveFile(std::make_unique<SaveFile>()) {}

// Defined here, where the types held by the unique pointers are complete, as deleting them
// requires.
DataManager::~DataManager() = default;

void DataManager::Initialize() {
    LoadContent();
    InitializeBackendData();
    // A player whose save is gone has no language, and sees no legal popup that would have chosen one.
    ServiceLocator::Get<LanguageManager>()->SetTemporaryLanguage();
    LoadInternal();
    // The engine's own quit steps were subscribed first, so what they change is written here, after them.
    Engine::Current().OnQuit.Add(this, &DataManager::WriteRequestedSave);
    OnDataManagerInitializationComplete();
}

void DataManager::LoadContent() {
    ContentFiles::Read(ContentFiles::STATIC_DATA, [this](const KeyedRecord& file) {
        tuning->Deserialize(file);
        content->LoadStaticData(file);
    });
    // Each file is paired with the GameContent method that reads it. Binding the content object to
    // the method leaves a function that takes just the record.
    for (const auto& [file, load] : {
             std::pair(ContentFiles::OFFERS, &GameContent::LoadOfferData),
             std::pair(ContentFiles::CUSTOMERS, &GameContent::LoadCustomerData),
             std::pair(ContentFiles::TASKS, &GameContent::LoadTaskData),
             std::pair(ContentFiles::ACHIEVEMENTS, &GameContent::LoadAchievementData),
             std::pair(ContentFiles::PRODUCTS, &GameContent::LoadProductData),
             std::pair(ContentFiles::SHOPS, &GameContent::LoadShopData),
             std::pair(ContentFiles::CUSTOMIZATION, &GameContent::LoadCustomizationData),
         }) {
        ContentFiles::Read(file, std::bind_front(load, content.get()));
    }
}

void DataManager::LoadInternal() {
    // Must come before the player is replaced, because the tasks to clean up belong to the old
    // record.
    if (initialized) ReleaseSession();
    if (!TryLoadingSession()) InitializeNewSession();
    InitializeConverter();
    // Reading a world grants its free items, so it needs the player's record.
    InitializeWorldData();
    InitializeTask();
    InitializeAchievements();
    InitializeDailyRewards();
    InitializeTime();
    LoadEventData();
    CheckTaskCount();
    RetargetDeliveries();
    // After a reload, the worlds are new records.
    if (currentWorld) currentWorld = GetWorldDataByID(currentWorld->ID());
    // Set last, so that during the first load neither LateStep nor PauseStep can write a player
    // that is only half set up.
    initialized = true;
}

void DataManager::ReleaseSession() {
    CleanUpConverters();
    for (const auto& task : playerData->dailyTasks) task->CleanUp();
    DestroyAchievementManager();
    // LoadEventData starts a new check, and without this stop two of them would run side by side.
    eventCheck.Stop();
}

void DataManager::InitializeNewSession() {
    // Starts from a fresh record, so nothing of an earlier player is carried over into the initial
    // inventory and currency.
    playerData = std::make_unique<PlayerData>(DefaultTimeStamps());
    playerData->SetInventory(content->initialInventory);
    playerData->SetCurrency(content->initialCurrency);
    ReportInstall();
    Save();
}

OrderedMap<std::string, int64_t> DataManager::DefaultTimeStamps() const {
    // Zero marks a moment that has not happened yet. InitializeTime takes a last day of zero as
    // the player's first day.
    PlayerData::TimeStampMap stamps{{PNConstants::INFINITE_LIVES_TIMESTAMP, 0}, {PlayerData::LAST_DAY_TIMESTAMPS, 0}};
    for (const auto& [productID, product] : content->products) {
        // Such an offer runs from the moment the player first meets it.
        if (dynamic_cast<const AvailabilityFeaturedProductData*>(product->FeaturedProductData().get())) {
            stamps[productID] = DateUtils::UnixTime();
        }
    }
    return stamps;
}

void DataManager::InitializeTime() {
    const bool isFirstDay = GetTimeStamp(PlayerData::LAST_DAY_TIMESTAMPS) <= 0;
    if (!isFirstDay) {
        const int64_t days = GetDayDifferenceFromLastPlayed();
        // Still the same day: the tasks, the metrics and the stamp stay as they are.
        if (days == 0) return;
        GenerateNewDailyTasks();
        if (days >= 2) {
            // The days strictly between the two visits. A difference of 3 days adds 2 here, while
            // a difference of 1 leaves no gap and advances DaysPlayed instead.
            AdvanceMetric(DAYS_NOT_PLAYED_METRIC, days - 1);
        } else {
            AdvanceMetric(DAYS_PLAYED_METRIC);
        }
    }
    // On the first day this is the only step, and it gives later starts a day to count from.
    SetTimeStampToNow(PlayerData::LAST_DAY_TIMESTAMPS);
    Save();
}
