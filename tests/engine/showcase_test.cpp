/*
 * Builds the showcase on three screen shapes, taps it, and checks that the tap starts the
 * sparkles, that texts fit, that a frame needs at most 20 draw calls and that no errors were
 * logged.
 */
#include "showcase/showcase.h"

#include "engine/draw/particle_system.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "support/engine_fixture.h"

namespace {

TEST(Showcase, FitsAndTakesATapAtEveryScreenShape) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        SCOPED_TRACE(width);
        EngineFixture engine;
        HeadlessDisplay display(width, height);
        // Comes before Build so that the scene finds the screen at this display's size.
        display.SyncScreen();
        showcase::Build();
        engine.RunFrames(2);

        const Vec2 onGriddle = Vec2(width, height) / 2.0f + Vec2(0, 80);
        Input::Get().PointerDown(onGriddle);
        Input::Get().PointerUp(onGriddle);
        engine.RunFrames(2);
        EXPECT_TRUE(Scenes::Get().Find("Sparkles")->GetComponent<ParticleSystem>()->IsPlaying());

        display.DrawFrame();
        for (const auto& text : Scenes::Get().FindComponents<Text>()) {
            EXPECT_FALSE(text->GetLayout().Overflows()) << text->GetText();
        }
        EXPECT_LE(display.CountDrawCalls(), 20);
        EXPECT_EQ(engine.log.errors, std::vector<std::string>());
    }
}

} // namespace
