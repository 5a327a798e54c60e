#pragma once

#include "app/ui_kit/part.h"
#include "meta/daily_reward/reward_display.h"

/// A reward on a round plaque of that size, with its amount on the rim. A tap explains it.
kit::Part<RewardDisplay> BuildRewardMedallion(kit::Node parent, std::string name, float size);

/// The card of one day of the week, counted from 1.
kit::Part<DailyRewardDisplay> BuildDailyRewardCell(kit::Node week, int day);
