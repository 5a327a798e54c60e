/*
 * Builds the three loading screens and the navigation manager that receives them. Each builder
 * covers its root with a tap blocker, puts the artwork on a child sheet, and adds a loading screen
 * component driven by an animator or a tween. The manager's template creates the overlay canvas
 * and passes the builders on under the names by which the screens are known.
 */
#include "app/loading/loading_screen_templates.h"

#include "app/audio/animator_event_audio.h"
#include "app/loading/truck_loading_screen.h"
#include "app/overlay_order.h"
#include "app/pn_constants.h"
#include "app/ui_kit/kit.h"
#include "engine/assets/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/particle_graphic.h"
#include "framework/animation/animator_driver.h"
#include "framework/animation/tweens.h"
#include "framework/text/curved_text.h"
#include "framework/widgets/non_drawing_graphic.h"

using namespace Corvane;

namespace {

// How long each screen stays fully open at least, in seconds.
constexpr float SPLASH_TIME = 0.7f;
constexpr float FADE_TIME = 0.1f;
constexpr float TRUCK_TIME = 1.1f;

/// Blocks every tap from the first frame on, and returns the child that is to fade.
kit::Node Sheet(kit::Node root) {
    // The blocker sits on the root and not on the sheet, so it is outside whatever fades the
    // sheet.
    root.Fill()->AddComponent<NonDrawingGraphic>();
    return kit::Box(root, "Sheet").Fill();
}

Ref<AbstractLoadingScreen> BuildSplash(Ref<SceneObject> root) {
    const auto sheet = Sheet(root);
    BuildSplashBackdrop(sheet);
    kit::Sparkles(kit::Picture(sheet, "Logo", "atlas_loading/Logo").CentredAt(kit::CENTRE, {0, 150}), {1300, 360});

    const auto cook = kit::Box(sheet, "Cook").CentredAt(kit::CENTRE, {0, -320});
    kit::Picture(cook, "Egg", "atlas_loading/Egg").CentredAt(kit::CENTRE, {0, 30});
    // The pan hangs from this node, so turning the wrist swings the pan about a point 140 units to
    // the right of its centre. At rest the pan's centre lies at (214 - 140, 20 - 21) = (74, -1) in
    // the cook.
    const auto wrist = kit::Box(cook, "Wrist").CentredAt(kit::CENTRE, {214, 20});
    kit::Picture(wrist, "Pan", "atlas_loading/Pan").CentredAt(kit::CENTRE, {-140, -21});
    const auto label =
        kit::Label(cook, "Loading_Label", kit::OUTLINED).Size(1200, 70).CentredAt(kit::CENTRE, {0, -110});
    // A smile under the pan.
    label->Object().AddComponent<CurvedText>(label, -2.5f);

    return root->AddComponent<AnimatorLoadingScreen>(AddAnimator(root, "loading_splash"), SPLASH_TIME);
}

Ref<AbstractLoadingScreen> BuildFadeToBlack(Ref<SceneObject> root) {
    const auto sheet = Sheet(root);
    // The colour itself is opaque; the group's alpha alone does the fading.
    kit::Backdrop(sheet, "Black", kit::DIM.WithAlpha(1));
    // Matches the tween's starting value, so the black does not show before the tween first runs.
    sheet->AddComponent<CanvasGroup>()->SetAlpha(0);
    // Real time lets the fade finish even if the game's time is slowed or stopped.
    const auto fade = sheet->AddComponent<TweenCanvasGroupAlpha>(
        TweenSettings{.tweenLength = 0.25f, .useRealTime = true}, 0.0f, 1.0f);
    return root->AddComponent<BasicLoadingScreen>(fade, FADE_TIME);
}

/// A strip across the screen that is one tile too long, so that the animator can scroll it by one tile over and over.
void ScrollingStrip(kit::Node parent, std::string name, std::string_view sprite, float bottom) {
    const auto strip = kit::Tiles(parent, std::move(name), sprite);
    const Vec2 tile = strip->GetSprite()->Size();
    // Both anchors lie on the screen's middle line, and the top and bottom insets differ so that
    // the height is exactly one tile. With `bottom` at -164 and a tile 100 high, the strip reaches
    // from 164 to 64 below the middle. The negative right inset adds the spare tile.
    strip.Span(kit::LEFT, kit::RIGHT, {0, -bottom - tile.y, -tile.x, bottom});
}

// The puffs start 280 units left of the truck's middle, just inside the edge of its 620 wide box
// at 310. Unscaled time keeps them coming while the game's time stands still.
void AddExhaust(kit::Node truck) {
    ParticleGraphic::AddTo(*kit::Box(truck, "Exhaust").CentredAt(kit::BOTTOM, {-280, 70}),
                           {.sprites = {Assets::FindSprite("atlas_loading/Puff")},
                            .rate = 8,
                            .looping = true,
                            .playOnEnable = true,
                            .unscaledTime = true,
                            .lifetime = {0.5f, 0.7f},
                            .direction = {160, 178},
                            .speed = {380, 520},
                            .size = {36, 54},
                            .endScale = 2.2f,
                            .spin = {-60, 60},
                            .fadeOut = 0.6f});
}

Ref<AbstractLoadingScreen> BuildTruckScreen(Ref<SceneObject> root) {
    const auto sheet = Sheet(root);
    kit::Wallpaper(sheet, kit::TEAL);
    ScrollingStrip(sheet, "Skyline", "atlas_loading/Skyline", -50);
    // The verge's top is 160 below the middle and the road's bottom is 164 below it, so the two
    // overlap by 4 units and leave no gap.
    kit::Surface(sheet, "Verge", "atlas_ui/White", Colour::Hex(0x2a928c))
        .Span(kit::BOTTOM_LEFT, kit::RIGHT, {0, 160, 0, 0});
    ScrollingStrip(sheet, "Road", "atlas_loading/Road", -164);

    TruckLoadingScreen::Parts parts;
    const auto truck = kit::Box(sheet, "Truck").Size(620, 480).CentredAt(kit::CENTRE, {0, 90});
    AddExhaust(truck);
    // The body gets no sprite here; the picture is handed to TruckLoadingScreen in `parts`,
    // together with the tip's text and card.
    parts.truckImage = kit::Picture(truck, "Body").Fill();

    const auto tip = kit::Card(sheet, "Tip").Size(1440, 190).CentredAt(kit::CENTRE, {0, -352});
    kit::Picture(tip, "Egg", "atlas_loading/Egg").At(kit::LEFT, {32, 4});
    // The left inset of 200 keeps the text clear of the egg at the card's left end.
    parts.tipText = kit::Value(tip, "Text", kit::BODY.Sized(40).Left()).Fill({200, 22, 48, 30});
    parts.loadingTipParent = tip.Object();

    return root->AddComponent<TruckLoadingScreen>(AddAnimator(root, "loading_truck"), TRUCK_TIME, parts);
}

} // namespace

void BuildSplashBackdrop(Ref<SceneObject> parent) {
    kit::Wallpaper(parent, Colour::Hex(0xffc56e));
    kit::Glow(parent, 1900, kit::PAPER.WithAlpha(0.85f)).CentredAt(kit::CENTRE, {0, 80});
    // Hung from the top edge across the full width, 126 units deep.
    kit::Tiles(parent, "Awning", "atlas_ui/Awning").Span(kit::TOP_LEFT, kit::TOP_RIGHT, {0, 0, 0, -126});
}

Template<NavigationSceneManager> NavigationSceneManagerTemplate() {
    return {"NavigationSceneManager", [](Ref<SceneObject> root) {
                const auto canvas = root->AddChild("Loading Screens");
                canvas->AddComponent<Canvas>(CanvasMode::Overlay, OverlayOrder::LOADING_SCREENS);
                // Placed on the canvas because it serves the animations on its own object and
                // below.
                canvas->AddComponent<AnimatorEventAudio>();
                // The manager receives templates and not finished screens. The names come from
                // PNConstants, so a screen asked for by one of them must have its entry here.
                std::vector<Template<AbstractLoadingScreen>> screens{
                    {PNConstants::SPLASH_LOADING_SCREEN, BuildSplash},
                    {PNConstants::DEFAULT_LOADING_SCREEN, BuildFadeToBlack},
                    {PNConstants::PATTERN_LOADING_SCREEN, BuildTruckScreen},
                };
                return root->AddComponent<NavigationSceneManager>(canvas, std::move(screens));
            }};
}
