#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class AbstractRuleInstance;

/// Shows why a level was lost.
// TODO: shake the goal bar; highlight the culprit under a card.
class LevelFailAnimationController : public Component {
public:
    void PlayMissedGoalAnimations(const AbstractRuleInstance&, Action onComplete) { onComplete(); }
    /// The item's position is the middle of its station; there may be no item.
    void PlayFailedRestriction(Ref<SceneObject>, const AbstractRuleInstance&, Action onComplete) { onComplete(); }
};
