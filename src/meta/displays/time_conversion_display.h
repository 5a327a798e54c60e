#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

class Converter;
class TextDisplay;

/// The countdown of a timed converter, such as the lives refill. It switches the text's object off while the converter
/// is full, so put it on another object than that. Given an id when it is made, it sets itself up when it starts.
class TimeConversionDisplay : public Component {
public:
    static constexpr auto READY_TO_CONVERT_TEXT_STATIC_STRING_KEY = "UI_Message_29";

    explicit TimeConversionDisplay(Ref<TextDisplay> convertDisplay, std::string converterID = {});

    /// Both do nothing while it is set up, or without a converter.
    void Setup(const std::string& id);
    void Setup(std::shared_ptr<Converter> newConverter);
    void Cleanup();

    const std::shared_ptr<Converter>& GetConverter() const { return converter; }
    std::string GetReadyToReplenishMessage() const;

    void StartStep() override;

    /// The key of what it says once the wait is over.
    std::string ReadyToConvertText = READY_TO_CONVERT_TEXT_STATIC_STRING_KEY;

private:
    void UpdateTick();

    Ref<TextDisplay> convertDisplay;
    std::string converterID;
    std::shared_ptr<Converter> converter;
    bool isSetup = false;
};
