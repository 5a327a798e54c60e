#pragma once

#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "kitchen_fixture.h"
#include "services/screens/platform_screens.h"

/// The test kitchen with a finger for its screens. A path is the end of an object's path.
class KitchenScreenFixture : public KitchenFixture {
public:
    explicit KitchenScreenFixture(const Level& level) : KitchenFixture(level) { InstallPlatformScreens(); }

    static bool CanTap(std::string_view path) { return TapPoint(path).has_value(); }

    /// Waits until the object can be tapped, taps it, and gives the screen time to answer.
    void Tap(std::string_view path) {
        ASSERT_TRUE(RunUntil([&] { return CanTap(path); })) << path;
        RunSeconds(0.4f);
        const Vec2 point = TapPoint(path).value();
        Input::Get().PointerDown(point);
        RunFrames();
        Input::Get().PointerUp(point);
        RunSeconds(0.6f);
    }

    void WatchVideo() {
        RunSeconds(10);
        Tap("Button - Close");
    }

    /// What the text on that path says; empty when it is switched off.
    std::string TextAt(std::string_view path) const {
        for (SceneObject* root :
             {&kitchen->Object(), &Corvane::ServiceLocator::Get<Corvane::PopupManager>()->Object()}) {
            for (const auto& text : root->GetComponentsInChildren<Text>()) {
                if (text->Object().Path().ends_with(path)) return text->GetText();
            }
        }
        return {};
    }

private:
    static std::optional<Vec2> TapPoint(std::string_view path) {
        for (const auto& target : HitTest::Tappables()) {
            if (target.object->Path().ends_with(path)) return target.windowPoint;
        }
        return std::nullopt;
    }
};
