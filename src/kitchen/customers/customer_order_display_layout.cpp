/*
 * Builds the order bubble's objects once and later resizes them for each customer.
 * BuildOrderBubble creates the largest number of dish slots up front, all hidden, and passes them
 * with the bar and the animators to the display component. Sizes and positions that depend on the
 * number of dishes are left to Arrange, which DisplayCustomer calls before it fills the slots.
 */
#include "engine/ui/image.h"
#include "framework/widgets/displays.h"
#include "kitchen/customers/customer_order_display.h"
#include "kitchen/look/station_pieces.h"

using namespace Corvane;
using namespace StationPieces;

namespace {

constexpr size_t MOST_DISHES = 3;
constexpr float WIDTH = 180;
constexpr float PADDING = 14;
constexpr float DISH_SIZE = 124;
/// The height that all dishes together may take; three have to shrink for it.
constexpr float DISH_ROOM = 276;
// Left of the middle to make way for the patience bar: a full-size dish reaches from -78 to 46,
// and the bar begins at 90 - 42 = 48.
constexpr float DISH_COLUMN = -16;
/// From the tip of the tail to the bubble's lower left corner.
constexpr Vec2 CORNER{20, -48};

Ref<OrderUIIngredientDisplay> BuildDish(Ref<SceneObject> bubble, bool first) {
    const auto dish = Box(bubble, "Dish");
    const auto image = Picture(dish, "Image", "", Vec2(0), Vec2(DISH_SIZE));
    Picture(dish, "Check", "atlas_icons/Icon_Check", {14, -10}, Vec2(76));
    Picture(dish, "Cross", "atlas_icons/Icon_Cross", {14, -10}, Vec2(76));
    Ref<SceneObject> plus;
    // Half a dish above the middle is the border with the dish above. As the plus scales with its
    // dish, it stays on that border when three dishes shrink.
    if (!first) plus = Picture(dish, "Plus", "atlas_kitchen/Plus", {-42, DISH_SIZE / 2}, Vec2(26))->Object();
    dish->SetActive(false);
    return dish->AddComponent<OrderUIIngredientDisplay>(image, AddAnimator(dish, "kitchen_order_dish"), plus);
}

Ref<FillBar> BuildPatienceBar(Ref<SceneObject> bubble) {
    SceneObject& track = Picture(bubble, "Patience", "atlas_kitchen/Patience_Track", Vec2(0), Vec2(0))->Object();
    // Anchored along the whole right edge, so the bar follows the height that Arrange gives the
    // bubble: 152 for one dish leaves a bar of 152 - 32 = 120.
    RectTransform::Of(track).SetAnchors({1, 0}, {1, 1});
    RectTransform::Of(track).SetOffsets({-42, 16}, {-14, -16});
    const auto fill = Picture(track, "Fill", "atlas_kitchen/Patience_Fill", Vec2(0), Vec2(0));
    Cover(fill->Object(), 4);
    fill->SetFillDirection(FillDirection::Up);
    return track.AddComponent<FillBar>(fill);
}

Ref<AnimatorDriver> BuildFeverFrame(Ref<SceneObject> bubble) {
    const auto fever = Box(bubble, "Fever");
    Cover(*fever);
    Cover(Picture(fever, "Frame", "atlas_kitchen/Bubble_Fever", Vec2(0), Vec2(0))->Object(), -14);
    return AddAnimator(fever, "kitchen_bubble_fever");
}

Ref<AnimatorDriver> BuildCandy(Ref<SceneObject> bubble) {
    const auto candy = Box(bubble, "Candy");
    Picture(candy, "Ring", "atlas_effects/Ring", Vec2(0), Vec2(200))->SetColour(Colour::Hex(0xf2647f));
    Picture(candy, "Icon", "atlas_icons/Icon_Candy", Vec2(0), Vec2(130));
    return AddAnimator(candy, "kitchen_burst_icon");
}

} // namespace

Ref<CustomerOrderDisplay> BuildOrderBubble(Ref<SceneObject> parent) {
    const auto bubble = Box(parent, "Order");
    CustomerOrderDisplay::Parts parts;
    parts.feverAnimator = BuildFeverFrame(bubble);
    const auto paper = Picture(bubble, "Paper", "atlas_kitchen/Bubble", Vec2(0), Vec2(0));
    Cover(paper->Object());
    // A tap on the order is a tap on its customer.
    paper->SetRaycastTarget(true);
    // The lower left corner lies 48 below the parent's origin and the tail is pinned 48 above that
    // corner, so it stays level with the origin however tall the bubble grows.
    Pin(Picture(bubble, "Tail", "atlas_kitchen/Bubble_Tail", Vec2(0), {32, 44})->Object(), {0, 0}, {-8, -CORNER.y});
    for (size_t i = 0; i < MOST_DISHES; ++i) parts.orderUIIngredientDisplays.push_back(BuildDish(bubble, i == 0));
    parts.patienceBar = BuildPatienceBar(bubble);
    parts.candyAnimator = BuildCandy(bubble);
    // This animator sits on the parent, whereas the display component sits on the bubble that
    // Arrange moves.
    parts.controller = AddAnimator(parent, "kitchen_bubble");
    return bubble->AddComponent<CustomerOrderDisplay>(std::move(parts));
}

// Up to two dishes keep the full pitch of 124; three get 276 / 3 = 92 and a scale of 92 / 124,
// about 0.74. Their rows then lie at 92, 0 and -92, top to bottom, in a bubble 304 high. The lower
// left corner stays put, so more dishes make it grow upwards. A count of zero is laid out as one
// row.
void CustomerOrderDisplay::Arrange(size_t dishCount) {
    const auto rows = static_cast<float>(std::max<size_t>(dishCount, 1));
    const float pitch = std::min(DISH_SIZE, DISH_ROOM / rows);
    const Vec2 size{WIDTH, rows * pitch + 2 * PADDING};
    RectTransform::Of(Object()).SetSize(size);
    RectTransform::Of(Object()).SetAnchoredPosition(CORNER + size / 2.0f);

    float y = (rows - 1) * pitch / 2;
    for (const auto& dish : parts.orderUIIngredientDisplays) {
        RectTransform::Of(dish->Object()).SetAnchoredPosition({DISH_COLUMN, y});
        dish->Object().SetLocalScale(Vec2(pitch / DISH_SIZE));
        y -= pitch;
    }
}
