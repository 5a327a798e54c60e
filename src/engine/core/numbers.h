#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

/// Drops the fraction. A value outside the range of Int gives the nearest limit, and NaN gives 0.
template <std::integral Int = int>
Int TruncateTo(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

/// Rounds halves to the even neighbour.
template <std::integral Int = int>
Int RoundTo(double value) {
    return TruncateTo<Int>(std::nearbyint(value));
}

template <std::integral Int = int>
Int FloorTo(double value) {
    return TruncateTo<Int>(std::floor(value));
}

template <std::integral Int = int>
Int CeilTo(double value) {
    return TruncateTo<Int>(std::ceil(value));
}

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// For numbers, vectors and colours. The factor is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float factor) {
    return from + (to - from) * factor;
}

/// Where a value lies between two others, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The whole text as a number, whatever the locale. Blanks around it and a leading plus sign are allowed.
/// T is a 32-bit or 64-bit integer, float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);
