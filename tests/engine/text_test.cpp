/*
 * Checks text from the parsing of tags through line breaking, shrinking and alignment to the
 * pixels on a headless display, and also the translation tables and the labels that show them.
 * Tests on the Texts fixture mostly add a text to one shared canvas, then ask its layout for
 * lines, size and bounds or compare screenshots taken before and after a change.
 */
#include "engine/text/text.h"

#include "engine/assets/packed_paths.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/json/json_value.h"
#include "engine/render/display.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/inline_sprites.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "support/engine_fixture.h"
#include "test_art.h"

namespace {

TEST(RichText, ReadsItsTagsAndShowsAnyOthers) {
    // In `shown`, * follows a bold character, ^ a coloured one, and a sprite is its name in brackets.
    struct Case {
        std::string source, shown;
    };
    // The cases also fix what faulty input gives: unclosed tags last to the end, unmatched closing
    // tags vanish, unknown tags stay as text and a broken byte becomes U+FFFD.
    for (const Case& c : {
             Case{"a<b>b</b>c", "ab*c"},
             {"<color=#f00>a<color=\"green\">b</color>c</color>d", "a^b^c^d"},
             {"a<color=\"red\">b\nc", "ab^\n^c^"},
             {"+<sprite name=\"Icon_Soft\">5<sprite name=\"\">", "+[Icon_Soft]5"},
             {"</b></color>a\r", "a"},
             {"1 < 2 <b>>", "1 < 2 >*"},
             {"<i>x<color=nope><color=><b", "<i>x<color=nope><color=><b"},
             {"\xff<", "\uFFFD<"},
         }) {
        std::string shown;
        for (const RichCharacter& character : ParseRichText(c.source)) {
            character.spriteName.empty() ? AppendUtf8(shown, character.code)
                                         : void(shown += "[" + character.spriteName + "]");
            shown += std::string(character.bold, '*') + std::string(character.colour.has_value(), '^');
        }
        EXPECT_EQ(shown, c.shown) << c.source;
    }
}

class Texts : public testing::Test, public EngineFixture {
protected:
    Ref<Text> AddText(std::string content, Vec2 size, TextStyle style = {}) {
        const auto text = canvas->Object().AddChild("Text")->AddComponent<Text>(std::move(content), style);
        text->GetRectTransform().SetSize(size);
        return text;
    }

    /// The text with a "|" wherever a line ends.
    static std::string Lines(Text& text) {
        const auto source = ParseRichText(text.GetText());
        // Character i of the layout is character i of the parsed source, newlines and sprites
        // included.
        const auto placed = text.GetLayout().Characters();
        std::string lines;
        for (size_t i = 0; i < placed.size(); i++) {
            // A new line shows only as a change of baseline, and a newline character still belongs
            // to the line it ends.
            if (i > 0 && placed[i].baseline != placed[i - 1].baseline) lines += "|";
            AppendUtf8(lines, source[i].spriteName.empty() ? source[i].code : U'@');
        }
        return lines;
    }

    // Base classes are constructed first, so the engine exists by the time this member makes its
    // object.
    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
};

TEST_F(Texts, LinesBreakWhereEachLanguageAllows) {
    Engine::Local<InlineSprites>().SetSource([](const std::string&) { return PlainSprite(8, 8, 0xffffffff); });
    struct Case {
        std::string source;
        float ems;
        std::string lines;
    };
    // Japanese may break without spaces, but 。 may not begin a line nor 「 end one. A word with no
    // place to break is split only when it is wider than the line, as MMMMM is.
    for (const Case& c : {
             Case{"one two three", 5, "one two |three"},
             {"a\n\nb", 5, "a\n|\n|b"},
             {"Tages-Bonus", 4.5f, "Tages-|Bonus"},
             {"oh bravo !", 4.6f, "oh |bravo !"},
             {"Earn <sprite name=\"Coin\"> 500", 5, "Earn |@ 500"},
             {"料理を作ろう。次へ", 6, "料理を|作ろう。次へ"},
             {"ありがとう。", 5, "ありがと|う。"},
             {"さあ「開店」だ", 3, "さあ|「開|店」だ"},
             {"次のレベルへ", 4, "次の|レベルへ"},
             {"MMMMM", 3, "MMM|MM"},
         }) {
        // With minScale at 1 the text cannot shrink, so the width alone decides the breaks: 5 ems
        // are 200 units.
        const auto text = AddText(c.source, {c.ems * 40, 1000}, {.size = 40, .minScale = 1, .align = TextAlign::Left});
        EXPECT_EQ(Lines(*text), c.lines);
    }
}

TEST_F(Texts, ShrinksOnlyAsFarAsItMustAndMay) {
    const auto text = AddText("Geschwindigkeit", {}, {.size = 40, .outlineWidth = 4});
    const float width = text->PreferredWidth();
    struct Case {
        float room, size;
        bool overflows;
    };
    // A room of 0.82 allows 32.8 and gets 32. A room of 0.2 would need 8, but the size stops at
    // 20, half of 40, and the text overflows.
    for (const Case c : {Case{1, 40, false}, {0.82f, 32, false}, {0.2f, 20, true}}) {
        text->GetRectTransform().SetSize({width * c.room, text->PreferredHeight(width)});
        EXPECT_FLOAT_EQ(text->GetLayout().FontSize(), c.size);
        EXPECT_EQ(text->GetLayout().Overflows(), c.overflows);
    }
}

TEST_F(Texts, AlignsInItsRectangle) {
    const auto text = AddText("Go  ", {400, 200}, {.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top});
    // The rectangle's top right corner is (200, 100), so the two trailing spaces must not count
    // towards the width.
    EXPECT_LT(glm::distance(text->GetLayout().Bounds().max, Vec2(200, 100)), 0.01f);
    text->SetStyle({});
    EXPECT_LT(glm::length(text->GetLayout().Bounds().Centre()), 0.01f);
}

TEST_F(Texts, AScaledTextIsAsSharpAsOneSetAtThatSize) {
    HeadlessDisplay display(640, 360);
    display.SyncScreen();
    RunFrames();
    const auto text = AddText("Pantoro", {}, {.size = 180});
    const Bitmap setLarge = display.Screenshot();
    text->SetStyle({.size = 45});
    // Shows that the new style did reach the screen, so the match below is not the old picture
    // again; 45 * 4 = 180.
    EXPECT_FALSE(display.Screenshot() == setLarge);
    text->Object().SetLocalScale({4, 4});
    EXPECT_TRUE(display.Screenshot() == setLarge);
}

TEST_F(Texts, LooksTheSameAfterTheGlyphAtlasHasStartedAfresh) {
    HeadlessDisplay display(640, 360);
    display.SyncScreen();
    RunFrames();
    AddText("Pantoro", {}, {.size = 90, .outlineWidth = 6});
    const Bitmap before = display.Screenshot();
    GlyphAtlas& atlas = Engine::Local<GlyphAtlas>();
    // Large glyphs fill the atlas until it starts again. The generation of 1 below proves that it
    // did, or the comparison would mean nothing.
    for (uint32_t glyph = 1; glyph < 60; glyph++) atlas.Find({FontWeight::Black, glyph, 300, 0, 0});
    EXPECT_TRUE(display.Screenshot() == before);
    EXPECT_EQ(atlas.Generation(), 1);
}

TEST_F(Texts, TheTypefaceHasEveryCharacterOfEveryTranslation) {
    const Font& font = Engine::Local<Fonts>().Get(FontWeight::ExtraBold);
    for (const std::string code : {"en", "fr", "de", "ja"}) {
        const auto table = Files::Read(setup.assetsFolder + "/" + PackedPaths::Translations(code));
        ASSERT_TRUE(table) << code;
        for (const auto& [key, value] : Json::ParseRecord(*table)) {
            std::u32string letters;
            for (const RichCharacter& character : ParsePlainText(value.As<std::string>())) letters += character.code;
            // Newlines break lines and need no glyph. For the rest, glyph 0 is what a font gives
            // for a character it lacks.
            std::erase(letters, U'\n');
            EXPECT_EQ(std::ranges::count(font.Shape(letters), 0u, &Font::ShapedGlyph::glyph), 0) << code << " " << key;
        }
    }
}

TEST_F(Texts, ALabelFollowsTheLanguageEvenWhileHidden) {
    Localization& localization = Engine::Local<Localization>();
    localization.SetSource([](const std::string& code) {
        return code == "fr" ? Localization::Table{{"Play", "Jouer"}}
                            : Localization::Table{{"Play", "Go"}, {"No", "Nay"}};
    });
    const auto text = AddText("", {});
    const auto label = text->Object().AddComponent<LocalizedText>(text, "Play");
    EXPECT_EQ(text->GetText(), "Go");

    // Hidden before the change of language, so the label must keep listening while inactive.
    text->Object().SetActive(false);
    localization.SetCurrentLanguageCode("fr");
    EXPECT_EQ(text->GetText(), "Jouer");
    label->SetKey("No");
    // The French table has no "No", so the text comes from the other one; a key found in neither
    // is shown itself.
    EXPECT_EQ(text->GetText(), "Nay");
    label->SetKey("Unknown");
    EXPECT_EQ(text->GetText(), "Unknown");
}

} // namespace
