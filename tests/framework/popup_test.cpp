/*
 * Drives a stack of popups through opening, covering, closing and tapping at bad moments, with
 * game time stopped throughout. The fixture builds a manager with an input blocker and writes the
 * manager's events to a trace, to which tests add the events of single popups. Settle runs long
 * enough for the animations to end and then hands out and empties the trace. Tests compare that
 * order, the popups still active and the state of the blocker, which has to be up as long as a
 * popup is open.
 */
#include <gmock/gmock.h>
#include "engine/core/time.h"
#include "framework/popups/animated_popup.h"
#include "framework/popups/confirmation_popup.h"
#include "framework/popups/popup_controller.h"
#include "framework/popups/popup_manager.h"

#include "support/engine_fixture.h"

using namespace Corvane;
using testing::ElementsAre;

namespace {

// The name given to the template comes back as the PopupID of the popups made from it, and this is
// what the trace and Shown display.
Template<AnimatedPopup> Named(std::string name) {
    return {std::move(name), [](Ref<SceneObject> root) {
                AddAnimator(root, "popup");
                return root->AddComponent<AnimatedPopup>();
            }};
}

struct PopupStack : testing::Test, EngineFixture {
    PopupStack() {
        const auto object = SceneObject::Create("Popups");
        blocker = object->AddChild("Blocker");
        // Popups and blocker share one parent, so their sibling order decides which popups lie
        // behind the blocker.
        popups = object->AddComponent<PopupManager>(
            PopupManager::Parts{.popupParent = object, .inputBlocker = blocker, .defaultPopups = {Named("Default")}});
        popups->Initialize();
        // PopupController is handed a template but no manager, so the manager has to be available
        // as a service.
        ServiceLocator::Bind(popups);

        Trace(popups->OnPopupWillOpen, "will open");
        Trace(popups->OnPopupOpened, "opened");
        Trace(popups->OnPopupClosed, "closed");
        // Popups must work behind the pause menu.
        Time::SetTimeScale(0);
    }

    void Trace(Event<Ref<Popup>>& event, const std::string& what) {
        // The text is copied into the listener, since the argument may be a temporary that is gone
        // when the event comes.
        event.Add(this, [=, this](Ref<Popup> popup) { trace.push_back(popup->PopupID() + " " + what); });
    }

    Ref<AnimatedPopup> Open(std::string name) { return popups->CreateAndDisplayPopup(Named(std::move(name))); }

    std::vector<std::string> Settle() {
        RunSeconds(3);
        return std::exchange(trace, {});
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // A hidden popup still exists but is inactive and is not found by this search, so the list
        // holds the popups in view, in sibling order.
        for (const auto& popup : popups->Object().GetComponentsInChildren<Popup>()) names.push_back(popup->PopupID());
        return names;
    }

    Ref<PopupManager> popups;
    Ref<SceneObject> blocker;
    std::vector<std::string> trace;
};

} // namespace

TEST_F(PopupStack, ANewPopupHidesTheOneBelowUntilItCloses) {
    const auto below = Open("A");
    EXPECT_TRUE(trace.empty()) << "the opener must have time to fill the popup";
    // The blocker is up before the popup has begun to open, which leaves no frame in which a tap
    // could reach what lies below.
    EXPECT_TRUE(blocker->IsActiveSelf());
    Settle();
    Trace(below->OnHideComplete, "hidden");
    Trace(below->OnOpenComplete, "shown");

    const auto above = Open("B");
    Trace(above->OnPopupClosed, "says closed");
    EXPECT_THAT(Settle(), ElementsAre("A hidden", "B will open", "B opened"));
    EXPECT_THAT(Shown(), ElementsAre("B"));

    // The request goes to the covered popup, yet it is B on top that closes. B's own event comes
    // first, then the callback, then the manager's event, and after that A returns.
    below->ClosePopup({this, [this] { trace.push_back("callback"); }});
    EXPECT_THAT(Settle(), ElementsAre("B says closed", "callback", "B closed", "A shown"));
    EXPECT_FALSE(above);
    EXPECT_TRUE(blocker->IsActiveSelf());

    below->ClosePopup();
    Settle();
    EXPECT_FALSE(blocker->IsActiveSelf());
}

TEST_F(PopupStack, APopupThatStaysInViewIsBehindTheBlocker) {
    const auto below = Open("A");
    below->SetIgnorePremptiveHide(true);
    Settle();
    const auto above = Open("B");
    Settle();
    EXPECT_THAT(Shown(), ElementsAre("A", "B"));
    // The blocker moves between the two: A stays visible behind it, and B in front can be used.
    EXPECT_LT(below->Object().SiblingIndex(), blocker->SiblingIndex());
    EXPECT_GT(above->Object().SiblingIndex(), blocker->SiblingIndex());

    Trace(below->OnOpenComplete, "shown");
    above->ClosePopup();
    // A is told that it is shown again although it was not hidden, so listeners get the same
    // signal in both modes.
    EXPECT_THAT(Settle(), ElementsAre("B closed", "A shown"));
}

TEST_F(PopupStack, ADoubleTapClosesOnePopup) {
    // Closing with an empty stack must do nothing.
    popups->CloseCurrentPopup();
    Open("A");
    Settle();
    const auto above = Open("B");
    Settle();

    int callbacks = 0;
    // A frame runs after each tap, so the second one meets B while it is closing. It must neither
    // pass on to A nor call back again.
    for (int tap = 0; tap < 2; ++tap, RunFrames()) above->ClosePopup({this, [&] { ++callbacks; }});
    EXPECT_THAT(Settle(), ElementsAre("B closed"));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(PopupStack, ACloseCallbackCanCloseThePopupBelowOrOpenAnother) {
    const auto below = Open("A");
    Settle();
    const auto above = Open("B");
    Settle();

    above->ClosePopup({this, [&] { below->ClosePopup({this, [&] { Open("C"); }}); }});
    // Stops at whichever comes first, the blocker going down or C being open. A blocker that
    // dropped for even a frame between the popups would therefore fail the next check.
    ASSERT_TRUE(RunUntil([&] { return !blocker->IsActiveSelf() || (!trace.empty() && trace.back() == "C opened"); }));
    EXPECT_TRUE(blocker->IsActiveSelf());
    EXPECT_THAT(Shown(), ElementsAre("C"));
    EXPECT_FALSE(below);
}

TEST_F(PopupStack, AnyMixOfOpensAndClosesComesToRest) {
    // A fixed seed makes a failing round repeatable. Popups left open at the end of a round stay
    // for the next, so the stack is tried at different depths.
    RandomGenerator chance(7);
    for (int round = 0; round < 60; ++round) {
        for (int step = 0; step < 6; ++step, RunFrames(chance.Range(0, 6))) {
            if (chance.Range(0, 2)) {
                Open("P");
            } else {
                popups->CloseCurrentPopup();
            }
        }
        const auto events = Settle();
        // An opening that was announced but got stuck would leave fewer opened events than
        // announcements.
        ASSERT_EQ(std::ranges::count(events, "P opened"), std::ranges::count(events, "P will open")) << round;
        const auto top = popups->GetCurrentPopup();
        // Covered popups are hidden, so one popup at most is in view however deep the stack is.
        ASSERT_EQ(Shown().size(), top ? 1u : 0u) << round;
        ASSERT_TRUE(!top || top->Object().IsActiveSelf());
        ASSERT_EQ(blocker->IsActiveSelf(), bool(top));
    }
    // This is the message of an animation wait that gave up. The stack could come to rest that way
    // too, but late.
    EXPECT_FALSE(log.Contains("did not raise"));
}

TEST_F(PopupStack, AFailingCallbackDoesNotJamTheStack) {
    const auto popup = Open("A");
    Settle();
    expectedFailures = 1;
    // The exception leaves the callback in the middle of closing, and the popup must still be
    // destroyed and the blocker released.
    popup->ClosePopup({this, [] { throw std::runtime_error("burnt"); }});
    Settle();
    EXPECT_FALSE(popup);
    EXPECT_FALSE(blocker->IsActiveSelf());
}

TEST_F(PopupStack, ControllersAndConfirmationsHearOfTheCloseBeforeTheService) {
    const auto controller = SceneObject::Create("Opener")->AddComponent<PopupController>(Named("A"));
    Trace(controller->OnPopupClosedEvent, "controller");
    // The second pass shows that the controller can open a fresh popup after its first one is
    // gone.
    for (int use = 0; use < 2; ++use) {
        controller->OpenPopup();
        const auto answers = controller->GetPopup()->Object().AddComponent<ConfirmationPopup>(controller->GetPopup());
        answers->OnPositiveSelected.Add(this, [this] { trace.push_back("yes"); });
        Settle();
        answers->HandlePositiveButton();
        // The answer is held back until the popup has closed: the controller hears first, then the
        // listener for yes, and the manager's event comes last.
        EXPECT_THAT(Settle(), ElementsAre("A controller", "yes", "A closed"));
    }
}

TEST_F(PopupStack, DefaultTemplatesAreFoundByIdAndType) {
    EXPECT_TRUE(popups->GetPopupTemplate<AnimatedPopup>("Default"));
    // The ID matches but the type does not, which gives an empty result without an error. The one
    // error below comes from the unknown ID.
    EXPECT_FALSE(popups->GetPopupTemplate<BasicPopup>("Default"));
    EXPECT_FALSE(popups->CreateAndDisplayPopup("Unknown"));
    EXPECT_THAT(log.errors, ElementsAre("Couldn't find a popup template with ID Unknown in the default popup list."));
}
