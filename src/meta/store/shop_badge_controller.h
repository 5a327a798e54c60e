#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ordered.h"
#include "engine/scene/component.h"

class Text;

/// The badges of one product button. They start hidden but for the value multiplier, which gives way to any other.
class ShopBadgeController : public Component {
public:
    static constexpr auto MOST_POPULAR = "mostPopular";
    static constexpr auto BEST_DEAL = "bestDeal";
    static constexpr auto MIN_BUY = "minBuy";
    static constexpr auto VALUE_MULTIPLIER_LOC_KEY = "Message_12";

    struct Parts {
        Ref<SceneObject> mostPopularBadge;
        Ref<SceneObject> bestDealBadge;
        Ref<SceneObject> minBuyBadge;
        Ref<SceneObject> valueMultiplierBadge = {};
        Ref<Text> valueMultiplierText = {};
    };

    explicit ShopBadgeController(Parts parts);

    void DisplayBadge(const std::string& badgeID);
    void SetValueMultiplier(int64_t value);

private:
    Parts parts;
    OrderedMap<std::string, Ref<SceneObject>> badgeDictionary;
};
