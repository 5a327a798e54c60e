/*
 * Shows the state of a converter on a text, refreshed by the tick of the `TimeManager`. `Setup`
 * subscribes and `Cleanup` unsubscribes, with `isSetup` keeping the two paired.
 */
#include "meta/displays/time_conversion_display.h"

#include "app/pn_utils.h"
#include "content/core/translation.h"
#include "framework/widgets/displays.h"
#include "progression/clock/time_manager.h"
#include "progression/converters/converter.h"
#include "progression/data_manager.h"

using namespace Corvane;

TimeConversionDisplay::TimeConversionDisplay(Ref<TextDisplay> convertDisplay, std::string converterID)
    : convertDisplay(std::move(convertDisplay)), converterID(std::move(converterID)) {}

void TimeConversionDisplay::StartStep() {
    if (!converterID.empty()) Setup(converterID);
}

void TimeConversionDisplay::Setup(const std::string& id) {
    Setup(ServiceLocator::Get<DataManager>()->GetConverter(id));
}

void TimeConversionDisplay::Setup(std::shared_ptr<Converter> newConverter) {
    // To change the converter, call `Cleanup` first; a second `Setup` is ignored.
    if (!newConverter || isSetup) return;
    converter = std::move(newConverter);
    converterID = converter->ID();
    isSetup = true;
    ServiceLocator::Get<TimeManager>()->UpdateTick.Add(this, &TimeConversionDisplay::UpdateTick);
    // Fills the text at once instead of waiting for the next tick.
    UpdateTick();
}

void TimeConversionDisplay::Cleanup() {
    // The exchange clears the flag and tests its old value, so a repeated call does nothing. The
    // converter is kept.
    if (std::exchange(isSetup, false)) ServiceLocator::Get<TimeManager>()->UpdateTick.RemoveAll(this);
}

std::string TimeConversionDisplay::GetReadyToReplenishMessage() const {
    return Translate(ReadyToConvertText);
}

void TimeConversionDisplay::UpdateTick() {
    // An earlier handler of the same tick may have cleaned it up.
    if (!isSetup) return;
    convertDisplay->Object().SetActive(converter->CanProduce());
    // A finished wait takes precedence over the countdown. If there is no time conversion either,
    // the text stays as it was.
    if (converter->CanConvert()) {
        convertDisplay->SetText(GetReadyToReplenishMessage());
    } else if (const auto wait = converter->GetInputConversion<TimeConversion>()) {
        convertDisplay->SetText(PNUtils::CreateTimerString(static_cast<double>(wait->GetRemainingDuration())));
    }
}
