/*
 * Turns the base reward of a served customer into a stream of coins that fly from the seat to the
 * purse. The serve event settles how many there are and starts one routine for each. A routine
 * waits for its turn, builds its coin, steers it frame by frame, then plays a sound and destroys
 * it.
 */
#include "kitchen/effects/flying_coins.h"

#include "app/audio/audio_manager.h"
#include "engine/assets/assets.h"
#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "kitchen/customers/customer_instance.h"
#include "kitchen/kitchen_controller.h"
#include "kitchen/look/kitchen_order.h"
#include "kitchen/stations/customer_slot.h"

namespace {

constexpr float FLIGHT_SECONDS = 0.65f;
constexpr float SECONDS_APART = 0.06f;
constexpr float COIN_WIDTH = 0.56f;
/// From the top left corner of the screen.
constexpr Vec2 PURSE{0.7f, -0.6f};

Vec2 PursePosition() {
    const Rect view = Camera::Main()->WorldRect();
    return Vec2(view.min.x, view.max.y) + PURSE;
}

} // namespace

FlyingCoins::FlyingCoins(KitchenController& kitchen) : kitchen(kitchen) {
    kitchen.OnCustomerServed.Add(this, &FlyingCoins::HandleCustomerServed);
}

void FlyingCoins::HandleCustomerServed(CustomerPtr customer) {
    const auto seat = kitchen->GetCustomerSlotFromCustomerInstance(*customer);
    const int64_t pay = customer->GetRewards().at(CustomerInstance::BASE_REWARD_KEY);
    // A pay of 20 gives 3 + 20 / 8 = 5 coins, and from 40 upwards the count stays at 8. Doubling
    // comes after that cap, so double coin mode can reach 16.
    const int count = static_cast<int>(std::min<int64_t>(3 + pay / 8, 8)) * (seat->IsInDoubleCoinMode() ? 2 : 1);
    for (int i = 0; i < count; ++i) StartRoutine(Fly(seat->Figure()->Position(), i, count));
}

Routine FlyingCoins::Fly(Vec2 start, int index, int count) {
    co_await WaitForSeconds(SECONDS_APART * static_cast<float>(index));
    const SpritePtr sprite = Assets::FindSprite("atlas_icons/Icon_Soft");
    const auto coin = Object().AddChild("Coin");
    coin->AddComponent<SpriteRenderer>(sprite, KitchenOrder::FLYING_COINS);
    const float fullScale = COIN_WIDTH / sprite->Bounds().Width();

    // Each coin swings out on a curve of its own before it is drawn to the purse.
    const float turn = static_cast<float>(index) / static_cast<float>(count);
    const Vec2 end = PursePosition();
    // The bend moves from left to right over the whole batch while its height runs through three
    // cycles. Coin 3 of 6 has a turn of 0.5, which puts its bend at (0.1, -0.4) from the start.
    const Vec2 swing = start + Vec2(Lerp(-1.6f, 1.8f, turn), Lerp(-1.4f, 0.6f, std::fmod(turn * 3, 1.0f)));
    for (float t = 0; t < 1; t += Time::DeltaTime() / FLIGHT_SECONDS) {
        // Slow at first and faster later: halfway through the time, the coin is at 0.5 * 0.7 =
        // 0.35 of its curve.
        const float along = t * (0.4f + 0.6f * t);
        coin->SetPosition(Lerp(Lerp(start, swing, along), Lerp(swing, end, along), along));
        // Grows from 0.4 of its size to the whole of it by t = 0.12.
        coin->SetLocalScale(Vec2(fullScale * std::min(1.0f, 0.4f + 5 * t)));
        co_await WaitForNextFrame();
    }
    PlaySFX("sfx/coin", 0.6f, 1 + 0.3f * turn);
    coin->Destroy();
}
