#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

class Image;
class PayoutData;
class Text;

/// The picture of a currency or power-up, and how many of it a product brings.
class PayoutDisplay : public Component {
public:
    static constexpr auto AMOUNT_FORMATTER = "x{0}";

    PayoutDisplay(Ref<Image> image, std::vector<Ref<Text>> amounts)
        : image(std::move(image)), amounts(std::move(amounts)) {}

    /// Any other item is shown as a present.
    void DisplayPayout(const PayoutData& payout);
    void DisplayPayout(SpritePtr payoutSprite, int64_t amount);

private:
    Ref<Image> image;
    std::vector<Ref<Text>> amounts;
};
