#pragma once

#include "progression/converters/conversions.h"

/// The recipe of a converter at one upgrade level: the terms it consumes and those it produces.
class ConverterLevel : public Corvane::ISerializable, public Tracked {
public:
    ConverterLevel() = default;
    ConverterLevel(ConversionList inputs, ConversionList outputs);

    void Setup(PlayerData& playerData, ITimeProvider& iTime);
    void CleanUp();

    int64_t GetPossibleConsumptionsCount() const;
    int64_t GetPossibleProductionsCount() const;
    int64_t GetPossibleConversionsCount() const;
    bool CanConsume() const { return GetPossibleConsumptionsCount() > 0; }
    bool CanProduce() const { return GetPossibleProductionsCount() > 0; }
    bool CanConvert() const { return GetPossibleConversionsCount() > 0; }

    /// Does not check that so many are possible.
    void Convert(int64_t numberOfConversions);
    /// Converts as often as possible and says how often that was. A recipe that nothing bounds converts nothing.
    int64_t TryConverting();

    /// The first term of that kind, or null.
    template <class T>
    std::shared_ptr<T> GetInputConversion() const {
        return FirstOfKind<T>(inputConversions);
    }
    template <class T>
    std::shared_ptr<T> GetOutputConversion() const {
        return FirstOfKind<T>(outputConversions);
    }

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

    Event<bool> OnCanConsumeEvent;
    Event<bool> OnCanProduceEvent;
    Event<bool> OnCanConvert;

private:
    template <class T>
    static std::shared_ptr<T> FirstOfKind(const ConversionList& terms) {
        for (const auto& term : terms) {
            if (auto found = std::dynamic_pointer_cast<T>(term)) return found;
        }
        return nullptr;
    }

    void TriggerConversionEvents();

    ConversionList inputConversions;
    ConversionList outputConversions;
    bool hasReportedUnbounded = false;
};
