#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class AbstractLevelRule;
class AbstractPowerUpToggle;
class LevelData;
class Text;

using LevelRules = std::vector<std::shared_ptr<AbstractLevelRule>>;
using PowerUpToggleList = std::vector<Ref<AbstractPowerUpToggle>>;

/// The ids of the toggles that are on, in order.
std::vector<std::string> SelectedPowerUps(const PowerUpToggleList& toggles);

/// The signs for what a level forbids.
struct RestrictionIcons {
    Ref<SceneObject> noBurnIcon;
    Ref<SceneObject> noLeaveIcon;
    Ref<SceneObject> noTrashIcon;

    /// Shows those that the rules call for, and says whether there is any.
    bool Show(const LevelRules& rules) const;
};

/// A level's goals, limits and restrictions, each on a panel that shows only when it has something to say.
class AbstractLevelRuleDisplay : public Component {
public:
    struct Parts {
        Ref<SceneObject> goalDescriptionPanel;
        Ref<Text> goalDescription;
        Ref<SceneObject> limitDescriptionPanel;
        Ref<Text> limitDescription;
        Ref<SceneObject> modifierDescriptionPanel;
        RestrictionIcons restrictions;
    };

    explicit AbstractLevelRuleDisplay(Parts parts) : parts(std::move(parts)) {}

    void DisplayAbstractLevelRules(const LevelRules& rules);
    const Ref<SceneObject>& NoBurnIcon() const { return parts.restrictions.noBurnIcon; }

private:
    Parts parts;
};

/// The shorter account of a level that a replay starts with: its name, goals and restrictions, and the power-ups.
class LevelStartDisplay : public Component {
public:
    struct Parts {
        Ref<Text> levelNameDisplay;
        Ref<Text> goalDescription;
        RestrictionIcons restrictions;
        PowerUpToggleList powerUpToggles;
    };

    explicit LevelStartDisplay(Parts parts) : parts(std::move(parts)) {}

    void InitializeLevelGoalDisplay(const LevelData& level);
    std::vector<std::string> GetSelectedPowerUps() const { return SelectedPowerUps(parts.powerUpToggles); }

private:
    Parts parts;
};
