#pragma once

#include "engine/core/ordered.h"

#include <cstdint>
#include <memory>
#include <string>

class AbstractRuleInstance;
class ApplianceInstance;
class CustomerInstance;
class OrderInstance;

using AppliancePtr = std::shared_ptr<ApplianceInstance>;
using CustomerPtr = std::shared_ptr<CustomerInstance>;
using OrderPtr = std::shared_ptr<OrderInstance>;
using RulePtr = std::shared_ptr<AbstractRuleInstance>;

/// Money by where it came from: "base", "tip" and, in old worlds, "powerLevel".
using Earnings = OrderedMap<std::string, int64_t>;
