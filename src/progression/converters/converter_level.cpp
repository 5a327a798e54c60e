/*
 * Works out how often a recipe can run and runs it, treating its terms alike whatever they consume
 * or produce. The scarcest term sets the limit, and a conversion applies one count to every input
 * and then to every output. Once Setup has subscribed to the terms, a signal from any of them
 * makes the level raise its three events anew.
 */
#include "progression/converters/converter_level.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/serialization/serialization_utils.h"

using namespace Corvane::SerializationUtils;

namespace {

constexpr auto INPUT_CONVERSIONS_KEY = "inputs";
constexpr auto OUTPUT_CONVERSIONS_KEY = "outputs";

} // namespace

ConverterLevel::ConverterLevel(ConversionList inputs, ConversionList outputs)
    : inputConversions(std::move(inputs)), outputConversions(std::move(outputs)) {}

void ConverterLevel::Setup(PlayerData& playerData, ITimeProvider& iTime) {
    for (const auto& input : inputConversions) {
        input->Setup(playerData, iTime);
        input->OnCanConsumeEvent.Add(this, &ConverterLevel::TriggerConversionEvents);
    }
    for (const auto& output : outputConversions) {
        output->Setup(playerData, iTime);
        output->OnCanProduceEvent.Add(this, &ConverterLevel::TriggerConversionEvents);
    }
}

void ConverterLevel::CleanUp() {
    for (const auto& input : inputConversions) input->CleanUp();
    for (const auto& output : outputConversions) output->CleanUp();
    OnCanConsumeEvent.Clear();
    OnCanProduceEvent.Clear();
    OnCanConvert.Clear();
}

// The smallest count wins: inputs good for 7 and 3 conversions give 3. Without inputs the result
// stays UNBOUNDED.
int64_t ConverterLevel::GetPossibleConsumptionsCount() const {
    int64_t possible = Inventory::UNBOUNDED;
    for (const auto& input : inputConversions) possible = std::min(possible, input->GetPossibleConsumptionsCount());
    return possible;
}

int64_t ConverterLevel::GetPossibleProductionsCount() const {
    int64_t possible = Inventory::UNBOUNDED;
    for (const auto& output : outputConversions) possible = std::min(possible, output->GetPossibleProductionsCount());
    return possible;
}

int64_t ConverterLevel::GetPossibleConversionsCount() const {
    return std::min(GetPossibleConsumptionsCount(), GetPossibleProductionsCount());
}

void ConverterLevel::Convert(int64_t numberOfConversions) {
    for (const auto& input : inputConversions) input->Consume(numberOfConversions);
    for (const auto& output : outputConversions) output->Produce(numberOfConversions);
}

int64_t ConverterLevel::TryConverting() {
    const int64_t possible = GetPossibleConversionsCount();
    if (possible <= 0) return 0;
    // UNBOUNDED marks the lack of a limit and must not reach the terms as an amount. The exchange
    // returns the old flag while setting it, so the error is logged once per level object, even if
    // an automated converter tries in every frame.
    if (possible == Inventory::UNBOUNDED) {
        if (!std::exchange(hasReportedUnbounded, true)) {
            Log::Error("A converter level has no bound on its inputs or its outputs: {0}", Json::Write(Serialize()));
        }
        return 0;
    }
    Convert(possible);
    return possible;
}

KeyedRecord ConverterLevel::Serialize() const {
    return {{INPUT_CONVERSIONS_KEY, AbstractConversion::SerializeConversions(inputConversions)},
            {OUTPUT_CONVERSIONS_KEY, AbstractConversion::SerializeConversions(outputConversions)}};
}

// The terms read here have no handlers from this level yet, so Setup has to follow.
void ConverterLevel::Deserialize(const KeyedRecord& record) {
    inputConversions = AbstractConversion::DeserializeConversions(RequireList(record, INPUT_CONVERSIONS_KEY));
    outputConversions = AbstractConversion::DeserializeConversions(RequireList(record, OUTPUT_CONVERSIONS_KEY));
}

// Each answer is worked out just before its event. A converter may restart its time input while
// handling the produce event, and the convert answer then already takes that into account.
void ConverterLevel::TriggerConversionEvents() {
    OnCanConsumeEvent(CanConsume());
    OnCanProduceEvent(CanProduce());
    OnCanConvert(CanConvert());
}
