/*
 * Drives debug widgets as a player would, by filling in fields, choosing dropdown entries and
 * calling button handlers, then checks both the game data and the text on the card. Each test gets
 * fresh services and a screen from the fixture, and the layout functions build the widgets onto
 * that screen. Setup connects a widget to the map and kitchen controllers, and null stands for a
 * scene that isn't there. Many tests end by checking the error log, so an unexpected message fails
 * them even when the values are right.
 */
#include <gmock/gmock.h>

#include <limits>

#include "debug/widgets/ad_debug_widget.h"
#include "debug/widgets/daily_task_debug_widget.h"
#include "debug/widgets/game_save_debug_widget.h"
#include "debug/widgets/level_load_debug_widget.h"
#include "debug/widgets/value_debug_widgets.h"
#include "debug/widgets/widget_layouts.h"
#include "engine/text/text.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "kitchen/scene/kitchen_scene_controller.h"
#include "map/scene/map_scene_controller.h"
#include "progression/goals/task_instance.h"
#include "support/services_fixture.h"

namespace {

using WidgetType = DebugWidget::WidgetType;

/// The services, and a screen to put widgets on.
class DebugWidgetFixture : public ServicesFixture {
public:
    // Widgets hang under this screen object, so several can share one test and be found again by
    // path.
    DebugWidgetFixture() {
        StartServices();
        screen = SceneObject::Create("Screen");
    }

    Ref<SceneObject> screen;
};

} // namespace

TEST(DebugWidgets, ShowOnlyWhereTheyCanAct) {
    struct Case {
        WidgetType type;
        bool map, kitchen, shown;
    };
    DebugWidgetFixture game;
    // Switched off, so that the controllers take no steps.
    const auto controllers = SceneObject::Create("Controllers");
    controllers->SetActive(false);
    const auto map = controllers->AddComponent<MapSceneController>(MapSceneController::Parts{});
    const auto kitchen = controllers->AddComponent<KitchenSceneController>(Ref<KitchenController>());
    using enum WidgetType;
    // None needs no controller at all. Types combine as flags, and Map | Gameplay is satisfied by
    // either controller, so it hides only when both are missing.
    for (const auto& c : {Case{None, false, false, true}, Case{Map, false, true, false}, Case{Map, true, false, true},
                          Case{Gameplay, true, false, false}, Case{Gameplay, false, true, true},
                          Case{Map | Gameplay, false, true, true}, Case{Map | Gameplay, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " map " << c.map << " kitchen " << c.kitchen);
        const auto widget = game.screen->AddChild("Widget")->AddComponent<DebugWidget>(c.type);
        // Setup decides the visibility, so each case uses a new widget.
        widget->Setup(c.map ? map : nullptr, c.kitchen ? kitchen : nullptr);
        EXPECT_EQ(widget->Object().IsActiveSelf(), c.shown);
    }
}

// The stored metric is unsigned while the typed amount may be negative, so plain arithmetic would
// wrap: 5 - 8 would give TOP - 2 rather than 0, and TOP - 2 + 5 would give 2 rather than TOP.
TEST(DebugWidgets, AMetricStopsAtZeroAndAtItsLargestValue) {
    constexpr uint64_t TOP = std::numeric_limits<uint64_t>::max();
    using Press = void (ValueDebugWidget::*)();
    struct Case {
        uint64_t start;
        Press press;
        std::string typed;
        uint64_t result;
    };
    DebugWidgetFixture game;
    const auto widget = DebugWidgetLayouts::Metric(game.screen);
    SceneObject& card = widget->Object();
    // The ID field chooses which metric the buttons act on, so it must match the name used with
    // the data below.
    card.Find("Fields/ID")->GetComponent<InputField>()->SetText("Debugged");
    const auto amount = card.Find("Fields/Amount")->GetComponent<InputField>();
    // Removing a negative amount adds, so 5 less -2 is 7. The long number is the lowest signed
    // 64-bit value, whose positive counterpart doesn't fit the same type, so it can't simply be
    // negated. "2x" isn't read as 2; it leaves the metric alone.
    for (const auto& c : {
             Case{5, &ValueDebugWidget::HandleRemoveAmountButton, "8", 0},
             Case{5, &ValueDebugWidget::HandleAddAmountButton, "-8", 0},
             Case{5, &ValueDebugWidget::HandleSetAmountButton, "-3", 0},
             Case{5, &ValueDebugWidget::HandleAddAmountButton, "-9223372036854775808", 0},
             Case{5, &ValueDebugWidget::HandleRemoveAmountButton, "-2", 7},
             Case{TOP - 2, &ValueDebugWidget::HandleAddAmountButton, "5", TOP},
             Case{5, &ValueDebugWidget::HandleAddAmountButton, "2x", 5},
         }) {
        SCOPED_TRACE(c.typed);
        game.Data().SetMetric("Debugged", c.start);
        amount->SetText(c.typed);
        ((*widget).*c.press)();
        EXPECT_EQ(game.Data().GetMetric("Debugged"), c.result);
        EXPECT_EQ(card.Find("Current")->GetComponent<Text>()->GetText(), Format("Current Count: {0}", c.result));
    }
    // Exactly one error for the whole loop: stopping at a bound is silent, and only the unreadable
    // text is reported.
    EXPECT_THAT(game.log.errors, testing::ElementsAre(testing::HasSubstr("Couldn't parse 2x into a Long.")));
    game.log.errors.clear();
}

TEST(DebugWidgets, TaskRowsShowWhatFitsAndFollowOnlyTheirNewestTask) {
    DebugWidgetFixture game;
    const auto& tasks = game.Data().GetDailyTasks();
    ASSERT_EQ(tasks.size(), 3u);
    // With three tasks, two rows leave the last task out, and four rows leave one row with nothing
    // to show.
    for (const int rows : {2, 4}) {
        SCOPED_TRACE(rows);
        const auto widget = DebugWidgetLayouts::DailyTasks(game.screen, rows);
        widget->Setup(nullptr, nullptr);
        const auto rowOf = [&](int number) { return widget->Object().Find(Format("Task {0}", number)); };
        for (int number = 1; number <= rows; ++number) {
            const auto row = rowOf(number)->GetComponent<DailyTaskDebugButton>();
            // The comparison comes first, so row 4 never reads past the end of the tasks.
            EXPECT_EQ(row->Task(), number <= 3 ? tasks[size_t(number - 1)] : nullptr);
            EXPECT_EQ(row->Object().IsActiveSelf(), number <= 3);
        }
    }

    const auto row = game.screen->Find("DailyTasks/Task 1")->GetComponent<DailyTaskDebugButton>();
    // Rows built in the loop also follow this task, so the count is compared with its earlier
    // value and not with zero.
    const size_t followers = tasks[0]->OnTrackedValueUpdate.HandlerCount();
    row->DisplayTask(tasks[1]);
    EXPECT_EQ(tasks[0]->OnTrackedValueUpdate.HandlerCount(), followers - 1);
    // The row has moved to tasks[1], so finishing the old task must leave its text at zero
    // progress. A handler left behind could overwrite it.
    tasks[0]->FakeCompletion();
    const auto progress = row->Object().Find("Texts/Progress")->GetComponent<Text>();
    const int64_t target = tasks[1]->GoalData()->TargetAmount();
    EXPECT_EQ(progress->GetText(), Format("0 / {0}", target));
    row->HandleCompleteButton();
    EXPECT_EQ(progress->GetText(), Format("{0} / {0}", target));
    EXPECT_TRUE(tasks[1]->IsCompleted());
}

TEST(DebugWidgets, ALevelIsToggledBetweenWonAndIncomplete) {
    DebugWidgetFixture game;
    game.LoadWorld("diner");
    const auto widget = DebugWidgetLayouts::LevelLoad(game.screen);
    widget->Setup(nullptr, nullptr);
    SceneObject& card = widget->Object();
    const auto state = card.Find("Level Choice/State")->GetComponent<Text>();
    EXPECT_EQ(state->GetText(), "Select a level");
    // No level is chosen yet, so both buttons must do nothing. The empty log and the "Incomplete"
    // state below confirm it.
    widget->HandleToggleCompleteButton();
    widget->HandleLoadLevelButton();

    card.Find("Level Choice/Level")->GetComponent<Dropdown>()->SetValue(4);
    EXPECT_EQ(state->GetText(), "Incomplete");
    // Two presses go there and back, which shows that the button reads the current state and
    // doesn't just set Won.
    for (const char* expected : {"Won", "Incomplete"}) {
        widget->HandleToggleCompleteButton();
        EXPECT_EQ(state->GetText(), expected);
    }
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(DebugWidgets, APreparedSaveReplacesThePlayersOnTheNextFrame) {
    DebugWidgetFixture game;
    const auto widget = DebugWidgetLayouts::GameSave(game.screen);
    // Before its set-up it has no saves to offer, which leaves the player's save alone.
    widget->HandleLoadButtonSelected();
    // A load takes effect on the next frame, so without running frames this check would pass even
    // if one were pending.
    game.RunFrames();
    EXPECT_EQ(game.Data().GetCurrencyValue("soft_currency"), 100);

    widget->Setup(nullptr, nullptr);
    const auto saves = widget->Object().Find("Buttons/Save")->GetComponent<Dropdown>();
    EXPECT_THAT(saves->Options(), testing::ElementsAre("FirstMap", "RichChef"));
    // Options count from zero, so 1 selects RichChef, whose 50000 can't be mistaken for the 100
    // the player starts with.
    saves->SetValue(1);
    widget->HandleLoadButtonSelected();
    game.RunFrames();
    EXPECT_EQ(game.Data().GetCurrencyValue("soft_currency"), 50000);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(DebugWidgets, TheAdWidgetKeepsItsLastThreeReports) {
    DebugWidgetFixture game;
    const auto widget = DebugWidgetLayouts::Ads(game.screen);
    // With the error below this makes four reports, one more than the widget keeps, so "one" drops
    // out. An error takes a place like any other report, but is shown in red and also goes to the
    // log.
    for (const char* report : {"one", "two", "three"}) widget->PrintUpdate(report);
    widget->PrintError("four");
    EXPECT_EQ(widget->Object().Find("Output/Text")->GetComponent<Text>()->GetText(),
              "two\nthree\n<color=\"red\">four</color>\n");
    EXPECT_THAT(game.log.errors, testing::ElementsAre(testing::HasSubstr("four")));
    game.log.errors.clear();
}
