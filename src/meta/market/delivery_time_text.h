#pragma once

#include <cstdint>
#include <string>

/// A wait in whole minutes, rounded down, with its unit.
std::string DeliveryTimeText(int64_t seconds);
