/*
 * Checks the UI kit by laying out its controls on a 1920 by 1080 canvas and using them through
 * simulated input. Tap looks for a point where the target can really be hit, so a control that is
 * covered fails the tap. Layout happens as frames run, so the tests run some before they measure
 * rectangles.
 */
#include "app/ui_kit/kit.h"
#include "engine/assets/assets.h"
#include "engine/draw/screen.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "support/engine_fixture.h"

namespace {

class KitFixture : public EngineFixture {
public:
    KitFixture() {
        Screen::Resize(1920, 1080);
        Assets::SupplyText();
        root->AddComponent<Canvas>();
    }

    [[nodiscard]] bool Tap(kit::Node target) {
        // Lets pending layout settle, so that the point is looked for where the target ends up.
        RunFrames();
        const auto point = target ? HitTest::FindTapPoint(*target) : std::nullopt;
        if (!point) return false;
        Input::Get().PointerDown(*point);
        Input::Get().PointerUp(*point);
        RunFrames();
        return true;
    }

    // Made before the constructor's body runs, which adds the canvas to it.
    kit::Node root = SceneObject::Create("Canvas");
};

bool Holds(kit::Node outer, kit::Node inner) {
    const Rect box = RectTransform::Of(*inner).WorldRect();
    // The inner box lies inside if cutting it to the outer one leaves it unchanged.
    return RectTransform::Of(*outer).WorldRect().Intersection(box) == box;
}

} // namespace

TEST(Kit, LongTranslationsStayInsideTheDialogAndTheDialogOnTheScreen) {
    KitFixture ui;
    const auto dialog = kit::Dialog(ui.root, {.width = 760, .closeButton = true});
    std::string story;
    for (int i = 0; i < 30; ++i) story += "Pfannkuchen mit Sahne ";
    const auto paragraph = kit::Paragraph(dialog.body, "");
    paragraph->SetText(story);
    const auto later = kit::Button(dialog.buttons, "Later", "", kit::Tone::Quiet);
    const auto rate = kit::Button(dialog.buttons, "Rate", "", kit::Tone::Go, "Star");
    // The labels grow after the buttons were built with short ones, so the layout has to follow
    // later changes of text.
    kit::LabelOf(later)->SetText("Vielleicht ein anderes Mal");
    kit::LabelOf(rate)->SetText("Jetzt gleich bewerten");
    ui.RunFrames();

    EXPECT_TRUE(Holds(dialog.panel, paragraph) && Holds(dialog.panel, later) && Holds(dialog.panel, rate));
    EXPECT_TRUE(Holds(later, kit::LabelOf(later)) && Holds(rate, kit::LabelOf(rate)) && Holds(rate, kit::IconOf(rate)));
    EXPECT_TRUE(Holds(ui.root, dialog.panel) && Holds(ui.root, dialog.close) && Holds(ui.root, dialog.title));
    EXPECT_TRUE(ui.log.errors.empty());
}

TEST(Kit, ADropdownInsideAClippedListUnfoldsInFrontAndFoldsOnAChoice) {
    KitFixture ui;
    const auto list = kit::ScrollList(ui.root, "List", Axis::Vertical).Size(500, 120);
    const auto dropdown = kit::OptionField(kit::ContentOf(list), "Flavour");
    dropdown->SetOptions({"plain", "berry", "mint"});
    int chosen = -1;
    dropdown->OnValueChanged.Add(&ui, [&](int index) { chosen = index; });

    ASSERT_TRUE(ui.Tap(dropdown));
    // The open options must keep taps away from the field beneath them.
    EXPECT_FALSE(HitTest::FindTapPoint(dropdown.Object()));
    // The options are found under the canvas and not in the list, whose small box would clip them.
    ASSERT_TRUE(ui.Tap(ui.root->Find("Dropdown Backdrop/List/Options/Content/Option - mint")));
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(kit::LabelOf(dropdown)->GetText(), "mint");
    EXPECT_EQ(HitTest::Tappables().size(), 1u);
}

TEST(Kit, AFieldTakesWhatItsContentAllowsUntilEnter) {
    struct Case {
        InputField::Content content;
        std::string typed, result;
    };
    for (const auto& c :
         {Case{InputField::Content::Any, "crème é", "crème "}, Case{InputField::Content::Integer, "-1a2-3", "-12"}}) {
        KitFixture ui;
        const auto field = kit::TextField(ui.root, "Field", "Amount", c.content);
        ASSERT_TRUE(ui.Tap(field));
        Input::Get().TypeText(c.typed);
        Input::Get().KeyDown(Key::Backspace);
        Input::Get().KeyDown(Key::Enter);
        // Typed after Enter, so it must not arrive. Before that, Integer refuses the a and the
        // second minus, which leaves -123, and Backspace makes it -12. In the other case Backspace
        // takes away the whole é, although it is two bytes long in UTF-8.
        Input::Get().TypeText("9");
        ui.RunFrames();
        EXPECT_EQ(field->GetText(), c.result);
        EXPECT_EQ(kit::LabelOf(field)->GetText(), c.result);
    }
}

TEST(Kit, ALineLaidOutAgainKeepsOnlyItsNewSpacingAndComesToRest) {
    /// Counts the times that layout places it.
    struct Placings : LayoutController {
        explicit Placings(int& count) : count(count) {}
        void PlaceChildren() override { ++count; }
        int& count;
    };

    KitFixture ui;
    const auto dialog = kit::Dialog(ui.root, {.width = 900, .height = 700});
    dialog.body.AsColumn({.spacing = 16});
    const auto top = kit::Box(dialog.body, "Top").Size(200, 100);
    const auto grown = kit::Box(dialog.body, "Grown").Grow();
    int placings = 0;
    grown->AddComponent<Placings>(placings);
    ui.RunFrames(2);
    const int settled = placings;
    // A layout that kept setting itself off again would raise the count in these frames.
    ui.RunFrames(3);

    EXPECT_EQ(placings, settled);
    // Heights grow upwards, so this is the gap from the lower edge of Top down to the upper edge
    // of Grown. It must be the new spacing alone, with nothing left of the dialog's own.
    EXPECT_FLOAT_EQ(RectTransform::Of(*top).WorldRect().min.y - RectTransform::Of(*grown).WorldRect().max.y, 16);
}
