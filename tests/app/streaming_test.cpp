/*
 * Checks how long asset bundles stay loaded. A handle loads its bundle at first use, and handles,
 * sprites and copied objects each keep it in memory. The tests let go of these holders one by one,
 * run a frame or two, as unloading is left to the frames, and then ask whether the bundle is still
 * there.
 */
#include <gmock/gmock.h>

#include "app/streaming/object_resource.h"
#include "app/streaming/resource_manager.h"
#include "app/streaming/sprite_resource.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/assets.h"
#include "support/engine_fixture.h"

namespace {

constexpr auto BUNDLE = "diner_card";
constexpr auto TRUCK = "atlas_diner_card/Truck";

} // namespace

TEST(Streaming, ABundleLoadsAtFirstUseAndUnloadsAfterItsLastHandleOrSprite) {
    EngineFixture game;
    // The optional lets the handle be dropped and made anew at chosen moments. Making it loads
    // nothing yet.
    std::optional<SpriteResource> handle(std::in_place, BUNDLE, TRUCK);
    EXPECT_FALSE(StreamedResource::IsBundleLoaded(BUNDLE));

    // This handle is gone at the end of the statement and leaves the sprite behind. The extra
    // slashes in its path make no difference.
    SpritePtr shown = SpriteResource(BUNDLE, "/atlas_diner_card//Truck/");
    ASSERT_TRUE(shown);
    EXPECT_EQ(handle->Get(), shown);
    handle.reset();
    game.RunFrames(2);
    EXPECT_TRUE(StreamedResource::IsBundleLoaded(BUNDLE));

    shown.reset();
    handle.emplace(BUNDLE, TRUCK);
    game.RunFrames(2);
    EXPECT_TRUE(StreamedResource::IsBundleLoaded(BUNDLE)) << "a new handle calls the unload off";

    handle.reset();
    game.RunFrames();
    EXPECT_FALSE(StreamedResource::IsBundleLoaded(BUNDLE));
    EXPECT_EQ(Assets::LoadedBundleCount(), 0);
}

TEST(Streaming, ACopyOfAPrefabHoldsItsBundleAndThoseItDependsOn) {
    EngineFixture game;
    const auto dependencies = AssetBundle::DirectDependencies("diner_customers");
    ASSERT_FALSE(dependencies.empty());

    // The resource is a temporary, so from here on only the copy holds the bundles.
    const auto copy = ObjectResource<SceneObject>("diner_customers", "customer_diner_1").Instantiate();
    game.RunFrames(2);
    EXPECT_TRUE(StreamedResource::IsBundleLoaded("diner_customers"));
    EXPECT_TRUE(StreamedResource::IsBundleLoaded(dependencies[0]));

    copy->Destroy();
    game.RunFrames(2);
    EXPECT_FALSE(StreamedResource::IsBundleLoaded(dependencies[0]));
    EXPECT_EQ(Assets::LoadedBundleCount(), 0);
}

TEST(Streaming, ABadAddressIsLoggedAndGivesNothing) {
    struct Case {
        std::string bundle, path, logged;
    };
    // The first three fail on the ID itself, the fourth is well formed but names no bundle, and
    // the last three reach a real bundle and fail on the sprite.
    const Case cases[] = {
        {"../diner_card", TRUCK, "not a valid bundle id"},
        {"/etc/passwd", TRUCK, "not a valid bundle id"},
        {"", TRUCK, "not a valid bundle id"},
        {"moon_card", TRUCK, "Cannot load bundle moon_card"},
        {BUNDLE, "atlas_diner_card", "Could not find sprite"},
        {BUNDLE, "", "Could not find sprite"},
        {BUNDLE, "atlas_diner_card/Rocket", "Could not find sprite Rocket on Texture diner_card/atlas_diner_card"},
    };
    for (const Case& c : cases) {
        // A fresh engine for each case keeps the logs apart.
        EngineFixture game;
        EXPECT_FALSE(SpriteResource(c.bundle, c.path).Get());
        EXPECT_THAT(game.log.errors, testing::Contains(testing::HasSubstr(c.logged)));
    }
}

TEST(Streaming, AHandleMayOutliveTheEngine) {
    EngineFixture game;
    SpritePtr shown = SpriteResource(BUNDLE, TRUCK);
    game.StopEngine();
    game.StartEngine();
    // Released under another engine than the one that loaded it.
    shown.reset();
    game.RunFrames();
}

TEST(ResourceManager, FindsSpritesByListAndName) {
    EngineFixture game;
    ResourceManager resources;
    resources.Initialize();
    EXPECT_TRUE(resources.GetSprite(ResourceManager::PREBAKED_LANGUAGE_ICONS_KEY, "Flag_French"));
    // The flag exists, but in a different list.
    EXPECT_FALSE(resources.GetSprite(ResourceManager::KEEP_GOING_KEY, "Flag_French"));
    EXPECT_FALSE(resources.GetSprite("hats", "Flag_French"));
    EXPECT_THAT(game.log.errors,
                testing::ElementsAre("Could not find sprite for: Flag_French", "Could not find sprite list for: hats"));
}
