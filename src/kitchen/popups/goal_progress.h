#pragma once

#include <cstdint>

#include "app/ui_kit/part.h"

class AbstractRuleReport;
class Image;
class TextFillBar;

/// Where a rule stood, in whole units.
struct RuleStanding {
    int64_t achieved = 0;
    int64_t target = 0;
};

RuleStanding StandingOf(const AbstractRuleReport& report);

/// How far a lost level got with its goal.
class GoalProgress : public Component {
public:
    GoalProgress(Ref<TextFillBar> progressBar, Ref<Image> goalImage)
        : progressBar(std::move(progressBar)), goalImage(std::move(goalImage)) {}

    /// It is hidden until this is called with a goal of earning or serving.
    void Show(const AbstractRuleReport& goal);

private:
    Ref<TextFillBar> progressBar;
    Ref<Image> goalImage;
};

kit::Part<GoalProgress> BuildGoalProgress(kit::Node parent, float width);
