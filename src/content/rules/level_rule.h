#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_value.h"
#include "framework/serialization/serializable.h"
#include "framework/serialization/serialization_utils.h"

/// The quantities that a rule can count.
namespace RuleTypes {
inline constexpr const char* SERVED = "served";
inline constexpr const char* SEATED = "seated";
inline constexpr const char* CURRENCY = "currency";
inline constexpr const char* TIME = "time";
inline constexpr const char* BURN = "burn";
inline constexpr const char* TRASH = "trash";
inline constexpr const char* WALKOUT = "walkout";
} // namespace RuleTypes

/// The "limitType" under which rules and reports with this kind of number are stored.
template <class Number>
inline constexpr std::string_view VALUE_TYPE_VALUE = std::same_as<Number, float>     ? "float"
                                                     : std::same_as<Number, int64_t> ? "long"
                                                                                     : "int";

/// What a rule and the report of it share: the quantity, what reaching it means, and the kind of number it is counted
/// in. Both are stored under the same three keys.
class RuleHeading : public Corvane::ISerializable {
public:
    /// A goal to reach, a restriction that fails the level, or a limit that ends its intake.
    enum class RuleCondition { None, Victory, Failure, Limit };

    const std::string& RuleType() const { return ruleType; }
    RuleCondition Condition() const { return condition; }
    virtual std::string_view ValueType() const = 0;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

protected:
    RuleHeading() = default;
    RuleHeading(std::string ruleType, RuleCondition condition);

    /// Builds `Kind<Number>` from the record for the number that its "limitType" names; null for any other.
    template <template <class> class Kind, class Base>
    static std::shared_ptr<Base> CreateByValueType(const KeyedRecord& record, std::string_view valueType);

private:
    std::string ruleType;
    RuleCondition condition = RuleCondition::None;
};

template <template <class> class Kind, class Base>
std::shared_ptr<Base> RuleHeading::CreateByValueType(const KeyedRecord& record, std::string_view valueType) {
    using Corvane::SerializationUtils::CreateSharedObject;
    if (valueType == VALUE_TYPE_VALUE<int32_t>) return CreateSharedObject<Kind<int32_t>>(record);
    if (valueType == VALUE_TYPE_VALUE<int64_t>) return CreateSharedObject<Kind<int64_t>>(record);
    if (valueType == VALUE_TYPE_VALUE<float>) return CreateSharedObject<Kind<float>>(record);
    return nullptr;
}

/// One rule of a level: a quantity, a limit and what it means to reach it. The kitchen makes a tracker for each.
class AbstractLevelRule : public RuleHeading {
public:
    /// Builds the kind that each record's "limitType" names. An unknown one is logged and left out.
    static std::vector<std::shared_ptr<AbstractLevelRule>> DeserializeLevelRules(
        const std::vector<KeyedRecord>& records);
    static JsonList SerializeLevelRule(const std::vector<std::shared_ptr<AbstractLevelRule>>& rules);

protected:
    using RuleHeading::RuleHeading;
};

/// A rule with its limit, in the kind of number that its quantity is counted in.
template <class Number>
class LevelRule : public AbstractLevelRule {
public:
    LevelRule() = default;
    LevelRule(std::string ruleType, RuleCondition condition, Number limit)
        : AbstractLevelRule(std::move(ruleType), condition), limit(limit) {}

    Number Limit() const { return limit; }
    std::string_view ValueType() const override { return VALUE_TYPE_VALUE<Number>; }

    KeyedRecord Serialize() const override {
        KeyedRecord record = RuleHeading::Serialize();
        record.Set("limit", limit);
        return record;
    }

    void Deserialize(const KeyedRecord& record) override {
        RuleHeading::Deserialize(record);
        limit = record.Get("limit", limit);
    }

private:
    Number limit = 0;
};

using IntLevelRule = LevelRule<int32_t>;
using LongLevelRule = LevelRule<int64_t>;
using FloatLevelRule = LevelRule<float>;
