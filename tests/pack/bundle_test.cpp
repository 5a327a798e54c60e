/*
 * Packs small sources made on the spot and reads the result back the way the game does.
 * PackFixture writes art, data and text, Repack returns the problems it found, and an empty list
 * means that the assets can be looked up. The tests follow a picture from its source to its
 * pixels, then cover repacking, faulty sources, the loading and release of bundles, translations,
 * prefabs and skeletons.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/animation/skeleton_animation.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/texture.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "pack_fixture.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Alpha comes first, then red, green and blue; both colours are opaque.
constexpr Pixel RED = 0xffff0000;
constexpr Pixel BLUE = 0xff0000ff;

// Goes the way a drawn sprite does: it picks the rendition for the scale, turns a point of the
// sprite, where 0 to 1 spans its sides, into a place on the page, and reads the pixel there. At
// 0.5 on a page 64 wide that is column 32. Points a little outside 0 to 1 read what surrounds the
// sprite on its page.
Pixel PixelAt(const Sprite& sprite, Vec2 point, float scale) {
    const Texture& texture = sprite.GetTexture();
    const Bitmap page = texture.Load(texture.RenditionFor(scale));
    const Vec2 uv = sprite.UvAt(point);
    return page.At(static_cast<int>(uv.x * page.Width()), static_cast<int>(uv.y * page.Height()));
}

} // namespace

TEST(Packer, SpritesKeepTheirShapeAndFillTheirPlaceAtEveryScale) {
    PackFixture game;
    game.Art("common/things/Red", "red", R"(data-pivot="-10 18" data-border="1 2 3 4")");
    game.Art("common/things/Blue", "blue");
    ASSERT_THAT(game.Repack(), IsEmpty());

    const SpritePtr red = Assets::FindSprite("things/Red");
    // With this pivot the bounds start at 0, 0. Of the four border numbers, the second is the top.
    EXPECT_EQ(red->PixelBounds(), (Rect{{0, 0}, {30, 18}}));
    EXPECT_EQ(red->GetBorder().top, 2);
    // Each scale may call for a different rendition, so both are read. Too little margin around a
    // sprite would show another colour than its own.
    for (const float scale : {0.6f, 1.0f}) {
        // The points lie just outside the corners, where filtering reaches.
        for (const Vec2& point : {Vec2(-0.05f), Vec2(1.05f)}) {
            EXPECT_EQ(PixelAt(*red, point, scale), RED);
            EXPECT_EQ(PixelAt(*Assets::FindSprite("things/Blue"), point, scale), BLUE);
        }
    }
}

TEST(Packer, RemakesWhatChangedAndRemovesWhatIsGone) {
    PackFixture game;
    game.Art("common/kept/A", "red");
    game.Art("common/changed/A", "red");
    game.Source("data/old.json", "{}");
    ASSERT_THAT(game.Repack(), IsEmpty());
    const std::string keptPage = game.options.output + "/pages/kept-0-1080p.png";
    // The time of writing tells whether the second Repack leaves a page alone when its art has not
    // changed.
    const auto written = std::filesystem::last_write_time(keptPage);

    game.Art("common/changed/A", "blue");
    ASSERT_TRUE(Files::Remove(game.options.source + "/data/old.json"));
    ASSERT_THAT(game.Repack(), IsEmpty());

    // The new colour must arrive, the untouched page must keep its time, and data whose source is
    // gone must no longer be found.
    EXPECT_EQ(PixelAt(*Assets::FindSprite("changed/A"), Vec2(0.5f), 1), BLUE);
    EXPECT_EQ(std::filesystem::last_write_time(keptPage), written);
    EXPECT_FALSE(Assets::ReadData("old.json"));
}

TEST(Packer, LeavesAFolderOfOtherFilesAlone) {
    PackFixture game;
    // A file that the packer did not write makes it refuse the folder, with this as its only
    // problem, and the file must survive.
    ASSERT_TRUE(Files::Write(game.options.output + "/diary.txt", "Dear diary"));
    EXPECT_THAT(game.Repack(), ElementsAre(HasSubstr("did not make")));
    EXPECT_TRUE(Files::Exists(game.options.output + "/diary.txt"));
}

TEST(Packer, NamesTheFileAndTheFault) {
    struct Case {
        const char *file, *content, *fault;
    };
    // Each case names a source, its content and a piece of the message expected. In the late
    // animator the key at time 1 stands before the one at 0, and in the limp tune the second bar
    // has three beats out of four.
    const Case cases[] = {
        {"art/b/words/A.svg", R"(<svg viewBox="0 0 9 9"><text/></svg>)", "<text>"},
        {"art/b/flat/A.svg", R"(<svg viewBox="0 0 9 9" data-pivot="4"/>)", "data-pivot"},
        {"data/broken.json", "{", "line 1"},
        {"text/en/second.json", R"({"Hello": "Hi"})", "Hello"},
        {"animation/b/typo.animator.json", R"({"states": {"A": {"lop": true}}})", "\"lop\""},
        {"animation/b/way.animator.json", R"({"states": {"A": {"next": "B"}}})", "no state \"B\""},
        {"animation/b/late.animator.json", R"({"states": {"A": {".x": "1:0 0:1"}}})",
         "A: .x: the keys are out of order"},
        {"animation/b/limb.skeleton.json", R"({"animations": {"A": {"arm.x": 1}}})", "no bone \"arm\""},
        {"animation/b/blank.prefab.json", R"({"children": {"C": {"sprite": "things/B"}}})", "no sprite \"things/B\""},
        {"animation/b/self.prefab.json", R"({"children": {"C": {"prefab": "self"}}})", "made of itself"},
        {"animation/b/twin.prefab.json", "{}", "taken by"},
        {"animation/b/ring.prefab.json", R"({"prefab": "twin"})", "need each other"},
        {"audio/sfx/mute.synth.json", R"({"voices": [{"volume": 0}]})", "silent"},
        {"audio/music/limp.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n", "time units"},
    };
    PackFixture game;
    // Some cases are faulty only beside these sources. "Hello" is already translated in
    // first.json, and the name twin is already used in bundle a. That twin draws a sprite from
    // bundle b, so when ring in b is built on twin, the two bundles need each other.
    game.Art("b/things/A", "red");
    game.Source("text/en/first.json", R"({"Hello": "Hello"})");
    game.Source("animation/a/twin.prefab.json", R"({"sprite": "things/A"})");
    for (const Case& c : cases) game.Source(c.file, c.content);

    const auto problems = game.Repack();
    // All the faults are packed at once, so one must not hide another. File and fault have to
    // stand in the same message.
    for (const Case& c : cases) EXPECT_THAT(problems, Contains(AllOf(HasSubstr(c.file), HasSubstr(c.fault))));
}

TEST(Assets, BundlesLoadOnDemandAndGoWhenNothingOfThemIsHeld) {
    PackFixture game;
    game.Art("common/things/A", "red");
    game.Source("data/bundles/kitchen/stove.prefab.json", R"({"sprite": "things/A"})");
    game.Source("data/bundles/kitchen/notes.json", "[1]");
    ASSERT_THAT(game.Repack(), IsEmpty());
    // Lets go of what nobody holds and counts the bundles left. Frames run on both sides because
    // neither destroying nor releasing need take effect at once.
    const auto release = [&] {
        game.RunFrames();
        Scenes::Get().ReleaseUnusedAssets();
        game.RunFrames();
        return Assets::LoadedBundleCount();
    };

    // The stove draws a sprite from common, which makes common a dependency of kitchen.
    EXPECT_THAT(AssetBundle::DirectDependencies("kitchen"), ElementsAre("common"));
    EXPECT_EQ(AssetBundle::Load("kitchen")->LoadText("notes"), "[1]");
    // A bundle gives out only what is its own, and a name that leads out of the bundle folder
    // gives nothing.
    EXPECT_FALSE(AssetBundle::Load("common")->LoadPrefab("stove"));
    EXPECT_FALSE(AssetBundle::Load("../data"));

    const auto stove = Assets::FindPrefab("stove")->Instantiate();
    // Kitchen for the prefab and common for its sprite.
    EXPECT_EQ(Assets::LoadedBundleCount(), 2);
    // The prefab itself is no longer held, so kitchen goes. The stove in the scene still holds its
    // sprite, which keeps common loaded until the stove is destroyed.
    EXPECT_EQ(release(), 1);
    EXPECT_EQ(stove->GetComponent<SpriteRenderer>()->GetSprite(), Assets::FindSprite("things/A"));
    stove->Destroy();
    EXPECT_EQ(release(), 0);
}

TEST(Assets, ADamagedBundleGivesNothingAndSaysSo) {
    PackFixture game;
    game.Art("common/things/A", "red");
    ASSERT_THAT(game.Repack(), IsEmpty());
    // Breaks off in the middle of a name, as a file cut short would.
    ASSERT_TRUE(Files::Write(game.options.output + "/bundles/common", "{\"Atl"));

    EXPECT_FALSE(Assets::FindSprite("things/A"));
    EXPECT_TRUE(game.log.Contains("bundles/common is damaged"));
}

TEST(Assets, TranslationAreasBecomeOneTable) {
    PackFixture game;
    game.Source("text/fr/map.json", R"({"Map": "Carte"})");
    game.Source("text/fr/shop.json", R"({"Shop": "Boutique"})");
    ASSERT_THAT(game.Repack(), IsEmpty());

    // The texts are supplied before the language is chosen. Each word comes from a different file,
    // so both must have reached the one table.
    Assets::SupplyText();
    Localization& texts = Engine::Local<Localization>();
    texts.SetCurrentLanguageCode("fr");
    EXPECT_EQ(texts.Translate("Map") + texts.Translate("Shop"), "CarteBoutique");
}

TEST(Prefab, IsLaidOutAlikeInTheWorldAndOnACanvas) {
    PackFixture game;
    game.Art("common/things/A", "red", R"(data-pivot="-10 18")");
    // The bulb gives no order of its own, so the 7 expected of it below has to come from the lamp.
    game.Source("animation/common/lamp.prefab.json", R"({"sprite": "things/A", "order": 7, "children": {
        "Bulb": {"sprite": "things/A", "at": [50, 25], "active": false, "data": {"watts": 40}}}})");
    game.Source("animation/common/icon.prefab.json", R"({"prefab": "lamp", "ui": true})");
    ASSERT_THAT(game.Repack(), IsEmpty());

    const auto bulb = Assets::FindPrefab("lamp")->Instantiate()->Find("Bulb");
    // In the world 100 pixels make one unit, so 50 and 25 become 0.5 and 0.25.
    EXPECT_EQ(bulb->Position(), Vec2(0.5f, 0.25f));
    EXPECT_FALSE(bulb->IsActiveSelf());
    EXPECT_EQ(bulb->GetComponent<SpriteRenderer>()->SortingOrder(), 7);
    EXPECT_EQ(bulb->GetComponent<PrefabData>()->Record().Get<int>("watts"), 40);

    const auto image = Assets::FindPrefab("icon")->Instantiate()->Find("Bulb")->GetComponent<Image>();
    // On a canvas the same numbers stay pixels. The picture is 30 by 18, so from 50, 25 it reaches
    // to 80, 43.
    EXPECT_EQ(image->GetRectTransform().WorldRect(), (Rect{{50, 25}, {80, 43}}));
}

TEST(Skeleton, DrawsTheSkinsPicturesInTheAnimatedOrder) {
    PackFixture game;
    for (const std::string name : {"plain", "fancy", "face"}) game.Art("people/" + name + "/A", "red");
    // The rig holds the bones, slots, shared pictures and animations; the guest adds only skins to
    // it. The weekday skin is empty and so falls back on the shared coat.
    game.Source("animation/people/rig.skeleton.json", R"({
        "bones": {"coat": {}, "face": {}}, "slots": {"coat": {}, "face": {}},
        "shared": {"coat": "plain/A", "face": "face/A"},
        "animations": {"Turn": {"coat.order": 2}, "Hide": {"face.show": "none"}}})");
    game.Source("animation/people/guest.skeleton.json",
                R"({"base": "rig", "skins": {"weekday": {}, "sunday": {"coat": "fancy/A"}}})");
    ASSERT_THAT(game.Repack(), IsEmpty());

    Skeleton guest(Assets::FindSkeleton("guest"));
    // Lists the page of each quad in the order of drawing. Pages are named after the art's folder,
    // so the name tells which picture was drawn.
    const auto drawn = [&] {
        Mesh mesh;
        guest.BuildMesh(mesh);
        std::vector<std::string> pages;
        for (const Quad& quad : mesh.quads) pages.push_back(quad.texture->Name());
        return pages;
    };
    EXPECT_THAT(drawn(), ElementsAre("plain", "face"));
    guest.SetSkin("sunday");
    guest.SetAnimation(0, "Turn", false);
    // The sunday skin swaps the coat, and Turn raises its order to 2, so it is now drawn after the
    // face.
    EXPECT_THAT(drawn(), ElementsAre("face", "fancy"));
    guest.SetAnimation(1, "Hide", false);
    // Hide runs on a second track and takes the face away while Turn goes on. An unknown skin
    // changes nothing, so the fancy coat stays.
    guest.SetSkin("no such skin");
    EXPECT_THAT(drawn(), ElementsAre("fancy"));
}
