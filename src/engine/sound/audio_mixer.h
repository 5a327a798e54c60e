#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

/// A gain shared by all the sources that play through it, in decibels, exposed under a parameter name.
class AudioMixer {
public:
    static constexpr float SILENT_DECIBELS = -80;

    explicit AudioMixer(std::string volumeParameter) : volumeParameter(std::move(volumeParameter)) {}

    /// False for a parameter that is not exposed.
    bool SetFloat(std::string_view parameter, float value) {
        if (parameter == volumeParameter) decibels = value;
        return parameter == volumeParameter;
    }

    std::optional<float> GetFloat(std::string_view parameter) const {
        return parameter == volumeParameter ? std::optional(decibels) : std::nullopt;
    }

    /// The factor on the samples.
    float Gain() const { return decibels <= SILENT_DECIBELS ? 0 : std::pow(10.0f, decibels / 20); }

private:
    std::string volumeParameter;
    float decibels = 0;
};
