/*
 * Turns times, prices and fractions into display text, makes weighted random picks, and converts
 * sizes and positions between cameras, canvases and the world. The price functions share two
 * private helpers, one for the icon and one for the digits, so an amount looks the same in each of
 * them. Nothing is kept between calls: the data manager is fetched whenever a currency or a
 * translation is needed.
 */
#include "app/pn_utils.h"

#include <numeric>

#include "app/pn_constants.h"
#include "content/core/currency_data_object.h"
#include "content/core/translation.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "progression/clock/date_utils.h"
#include "progression/data_manager.h"

using namespace Corvane;
using namespace DateUtils;

namespace PNUtils {

namespace {

// Each is given the days, the hours, the minutes and the seconds.
constexpr auto MINUTE_FORMATTER = "{2:00}:{3:00}";
constexpr auto HOUR_FORMATTER = "{1:00}:{2:00}:{3:00}";
constexpr auto DAY_FORMATTER = "{0:00}d {1:00}:{2:00}";

constexpr auto SIMPLE_MINUTE_FORMATTER = "{0}m";
constexpr auto SIMPLE_HOUR_FORMATTER = "{0}h";
constexpr auto COST_WITH_ICON_DISPLAY_FORMATTER = "{0} {1}";
constexpr auto CURRENCY_FREE_LOC_KEY = "UI_Message_Free";

// An unknown currency gives an empty text, so the amount is still shown, without an icon.
std::string IconOf(const CurrencyAmount& amount) {
    const auto currency = ServiceLocator::Get<DataManager>()->GetCurrencyData(amount.CurrencyID());
    return currency ? Format(PNConstants::TEXT_INLINE_SPRITE, currency->InlineIcon()) : "";
}

std::string DigitsOf(const CurrencyAmount& amount) {
    return TranslateNumber(amount.Amount(), PNConstants::CURRENCY_FORMATTER);
}

} // namespace

std::string CreateTimerString(double seconds, bool forceHours) {
    // Rounded up and then held at 0 or more: 59.2 becomes 60 and reads "01:00", and a negative
    // rest reads "00:00".
    const int64_t whole = std::max<int64_t>(CeilTo<int64_t>(seconds), 0);
    auto formatter = whole >= UNIX_HOUR || forceHours ? HOUR_FORMATTER : MINUTE_FORMATTER;
    // Comes last because it replaces even a forced hour form. 90,061 seconds are 1 day, 1 hour, 1
    // minute and 1 second; they read "01d 01:01", and the second is dropped.
    if (whole >= UNIX_DAY) formatter = DAY_FORMATTER;
    return Format(formatter, whole / UNIX_DAY, whole % UNIX_DAY / UNIX_HOUR, whole % UNIX_HOUR / UNIX_MINUTE,
                  whole % UNIX_MINUTE);
}

// Rounds down, unlike `CreateTimerString`: 59 seconds read "0m" and 7,199 seconds read "1h".
std::string SimpleTimerString(int64_t seconds) {
    if (seconds < UNIX_HOUR) return Format(SIMPLE_MINUTE_FORMATTER, seconds / UNIX_MINUTE);
    return Format(SIMPLE_HOUR_FORMATTER, seconds / UNIX_HOUR);
}

std::string CreateCostString(const CurrencyAmount& amount, bool forceAppendCurrencyIcon) {
    if (amount.Amount() != 0) return Format(COST_WITH_ICON_DISPLAY_FORMATTER, IconOf(amount), DigitsOf(amount));

    const std::string free = ServiceLocator::Get<DataManager>()->GetTranslation(CURRENCY_FREE_LOC_KEY);
    return forceAppendCurrencyIcon ? Format(COST_WITH_ICON_DISPLAY_FORMATTER, IconOf(amount), free) : free;
}

std::string CreateSingleCurrencyString(const CurrencyAmount& amount) {
    return IconOf(amount) + DigitsOf(amount);
}

std::string CreateHardCurrencyAdditionString(const CurrencyAmount& basePrice, const CurrencyAmount& softPart,
                                             const CurrencyAmount& hardPart) {
    const std::string base = CreateSingleCurrencyString(basePrice);
    const std::string hard = CreateSingleCurrencyString(hardPart);
    // Without a soft part the mix is hard currency alone, and the shorter pattern avoids a "+"
    // next to a zero amount.
    if (softPart.Amount() <= 0) return Format(Translate(PNConstants::SPLIT_PRICE_GEM_ONLY_FORMATTER), base, hard);
    return Format(Translate(PNConstants::SPLIT_PRICE_FORMATTER), base, CreateSingleCurrencyString(softPart), hard);
}

// Three decimals survive before `format` is applied: 0.123456 becomes 12345.6, is rounded to 12346
// and ends as 12.346.
std::string PercentFloatToString(float fraction, std::string_view format) {
    // Rounded, or 0.15 would read 15.000001.
    return TranslateNumber(std::round(fraction * 100'000) / 1000, format);
}

// Takes each weight off the roll until one covers what is left. With the weights 2, 3 and 5, a
// roll of 4 passes the first, leaves 2 and picks index 1.
int PickByWeight(std::span<const float> weights, float roll) {
    // Rounding can leave a little of the highest rolls over after the last weight.
    int lastWithWeight = -1;
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (weights[index] >= roll) return index;
        if (weights[index] > 0) lastWithWeight = index;
        roll -= weights[index];
    }
    // Gives leftover rolls to the last positive weight, so that a trailing entry of weight 0 does
    // not win them. An empty list ends here with -1.
    return lastWithWeight;
}

int DrawByWeight(std::span<const float> weights) {
    // The start value must be a float, because `std::accumulate` sums in its type; an int would
    // cut the fractions off.
    return PickByWeight(weights, Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f)));
}

// The seed is the time stamp of the day's start, so calls on the same day agree without anything
// being stored.
int32_t GetDailyRandomSeed() {
    return ToUnixTime32(DateTime::Today());
}

void RebuildLayout(Ref<SceneObject> area) {
    Layout::RebuildNow(RectTransform::Of(*area));
}

float GetOrthoCameraHalfWidth(const Camera& camera) {
    return camera.OrthographicSize() * camera.Aspect();
}

float GetOrthoCameraWidth(const Camera& camera) {
    return 2 * GetOrthoCameraHalfWidth(camera);
}

// Only the corner passes through the object's transform. The size stays local and is multiplied by
// `scale`, so the caller has to supply the scale that fits.
Rect GetWorldRect(const RectTransform& rect, Vec2 scale) {
    const Rect local = rect.LocalRect();
    const Vec2 topLeft = rect.Object().TransformPoint({local.min.x, local.max.y});
    return {topLeft, topLeft + local.Size() * scale};
}

// Goes by way of the screen, the one space that the world's camera and the canvas share.
Vec2 WorldPostionToUIPosition(const Camera& worldCamera, Vec2 worldPosition, const Canvas& canvas) {
    return canvas.ScreenToWorldPoint(worldCamera.WorldToScreenPoint(worldPosition));
}

} // namespace PNUtils
