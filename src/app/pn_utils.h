#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/weighted.h"
#include "engine/core/callback.h"
#include "engine/core/saturating.h"
#include "framework/core/scene_object_utility.h"

class Camera;
class Canvas;
class CurrencyAmount;
class RectTransform;
/// The tabs of the premium store.
enum class PremiumStoreState { None, Bundles, Powerups, Gems };

/// The small operations that screens all over the game share.
namespace PNUtils {

// Texts

/// "59:59", "23:59:59" or "01d 01:01". Seconds are rounded up, so a countdown shows 00:00 only when it is over.
std::string CreateTimerString(double seconds, bool forceHours = false);
/// Whole minutes, "59m", or from an hour on whole hours, "24h".
std::string SimpleTimerString(int64_t seconds);
/// The currency's icon, a blank and the amount. A price of 0 reads "Free", and has the icon only when it is forced.
std::string CreateCostString(const CurrencyAmount& amount, bool forceAppendCurrencyIcon = false);
/// The currency's icon with the amount directly after it.
std::string CreateSingleCurrencyString(const CurrencyAmount& amount);
/// A price, and the mix of the two currencies that would also pay it.
std::string CreateHardCurrencyAdditionString(const CurrencyAmount& basePrice, const CurrencyAmount& softPart,
                                             const CurrencyAmount& hardPart);
/// The fraction times a hundred, without a per cent sign.
std::string PercentFloatToString(float fraction, std::string_view format = {});

// Numbers and lists

/// The index that a roll from 0 to the weights' sum picks; -1 when it picks nothing.
int PickByWeight(std::span<const float> weights, float roll);
int DrawByWeight(std::span<const float> weights);

/// One of a list of pointers to `IWeighted` things; null for an empty list.
template <class Pointer>
Pointer GetRandomIWeighted(const std::vector<Pointer>& list) {
    std::vector<float> weights;
    for (const Pointer& element : list) weights.push_back(element->GetWeight());
    const int index = DrawByWeight(weights);
    return index < 0 ? nullptr : list[index];
}

/// Changes once a day, at local midnight.
int32_t GetDailyRandomSeed();

/// Every subset but the empty one. For a, b, c: a, ab, abc, ac, b, bc, c.
template <class Sequence, class T = typename Sequence::value_type>
std::vector<std::vector<T>> GetPowerSet(const Sequence& sequence) {
    const std::vector<T> elements(sequence.begin(), sequence.end());
    std::vector<std::vector<T>> subsets;
    for (auto first = elements.rbegin(); first != elements.rend(); ++first) {
        std::vector<std::vector<T>> withFirst(1, std::vector<T>(1, *first));
        for (const std::vector<T>& rest : subsets) {
            std::vector<T>& subset = withFirst.emplace_back(1, *first);
            subset.insert(subset.end(), rest.begin(), rest.end());
        }
        subsets.insert(subsets.begin(), withFirst.begin(), withFirst.end());
    }
    return subsets;
}

/// The sum of a map's amounts.
template <class Map>
int64_t ConsolidateSoftCurrencyRewards(const Map& amounts) {
    int64_t sum = 0;
    for (const auto& [source, amount] : amounts) sum = SaturatingAdd(sum, amount);
    return sum;
}

// Popups; titles and bodies are translated already

void ShowInfoPopupPopup(const std::string& title, const std::string& body);
void ShowErrorPopup(const std::string& body);
void ShowComingSoonPopup();
/// Tells the player that there is no video. The ad service's own text is not for them.
void HandleVideoError(const std::string& error = {});
void OpenPremiumStore(PremiumStoreState state);
/// Calls back when the player has answered, or at once when it is not the time to ask.
void AskForRating(Action onRatingClear);
/// Opens a web or mail address with the desktop's opener. An empty one opens nothing, and the player is told so; a
/// failure to open is only logged.
void OpenLink(const std::string& url);

// Layout and cameras

void RebuildLayout(Ref<SceneObject> area);

/// Adds `count` copies of the template to a list area and lays it out at once.
template <class T>
std::vector<Ref<T>> PopulateContentArea(int count, Ref<SceneObject> area, const Template<T>& elementTemplate) {
    std::vector<Ref<T>> elements;
    for (int i = 0; i < count; ++i) elements.push_back(Corvane::SceneObjectUtility::Instantiate(elementTemplate, area));
    RebuildLayout(area);
    return elements;
}

/// The same for a list of streamed templates, each of which has a T on its root.
template <class T, class Resource>
std::vector<Ref<T>> PopulateContentArea(Ref<SceneObject> area, const std::vector<Resource>& templates) {
    std::vector<Ref<T>> elements;
    for (const Resource& resource : templates) {
        if (const Ref<SceneObject> clone = resource.Instantiate(area)) elements.push_back(clone->GetComponent<T>());
    }
    RebuildLayout(area);
    return elements;
}

float GetOrthoCameraHalfWidth(const Camera& camera);
float GetOrthoCameraWidth(const Camera& camera);
/// A rectangle that starts at the world position of the rect's top left corner, with the rect's own size scaled.
Rect GetWorldRect(const RectTransform& rect, Vec2 scale);
/// The world position on the canvas that covers a point of the game world.
Vec2 WorldPostionToUIPosition(const Camera& worldCamera, Vec2 worldPosition, const Canvas& canvas);

} // namespace PNUtils
