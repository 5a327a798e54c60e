#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_value.h"
#include "framework/serialization/serializable.h"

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

/// One rule of a level: a quantity, a limit and what it means to reach it. The kitchen makes a tracker for each.
class AbstractLevelRule : public Corvane::ISerializable {
public:
    /// A goal to reach, a restriction that fails the level, or a limit that ends its intake.
    enum class RuleCondition { None, Victory, Failure, Limit };

    /// Builds the kind that each record's "limitType" names. An unknown one is logged and left out.
    static std::vector<std::shared_ptr<AbstractLevelRule>> DeserializeLevelRules(
        const std::vector<KeyedRecord>& records);
    static JsonList SerializeLevelRule(const std::vector<std::shared_ptr<AbstractLevelRule>>& rules);

    const std::string& RuleType() const { return ruleType; }
    RuleCondition Condition() const { return condition; }
    virtual std::string_view ValueType() const = 0;

    KeyedRecord Serialize() const override;
    void Deserialize(const KeyedRecord& record) override;

protected:
    AbstractLevelRule() = default;
    AbstractLevelRule(std::string ruleType, RuleCondition condition);

private:
    std::string ruleType;
    RuleCondition condition = RuleCondition::None;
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
        KeyedRecord record = AbstractLevelRule::Serialize();
        record.Set("limit", limit);
        return record;
    }

    void Deserialize(const KeyedRecord& record) override {
        AbstractLevelRule::Deserialize(record);
        limit = record.Get("limit", limit);
    }

private:
    Number limit = 0;
};

using IntLevelRule = LevelRule<int32_t>;
using LongLevelRule = LevelRule<int64_t>;
using FloatLevelRule = LevelRule<float>;
