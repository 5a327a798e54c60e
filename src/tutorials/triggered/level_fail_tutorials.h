#pragma once

#include "tutorials/triggered/triggered_tutorial.h"

class LevelReport;

/// Comforts the player, with a gift of power-ups, the first time that a level is lost in a certain way. It asks for no
/// flags and no level. When a loss matches several kinds, they take turns.
class LevelFailTutorial : public TriggeredTutorial {
public:
    static constexpr auto POWERUP_LIST_KEY = "powerups";
    static constexpr auto DIALOGUE_KEY = "failDialogue";
    static constexpr int FREE_AMOUNT = 1;

    virtual bool MatchesFailCondition(const LevelReport& failedLevel) const = 0;

protected:
    using TriggeredTutorial::TriggeredTutorial;

private:
    void Listen() override;
    void HandlePopupOpened(Ref<Corvane::Popup> popup);
    Routine TakeTurn();
    Routine Script();
};

/// After burning food where that was forbidden.
class FailedNoBurnTutorial final : public LevelFailTutorial {
public:
    static constexpr auto TUTORIAL_ID = "FailedNoBurnTutorial";

    FailedNoBurnTutorial() : LevelFailTutorial(TUTORIAL_ID) {}
    bool MatchesFailCondition(const LevelReport& failedLevel) const override;
};

/// After using the trash where that was forbidden.
class FailedNoTrashTutorial final : public LevelFailTutorial {
public:
    static constexpr auto TUTORIAL_ID = "FailedNoTrashTutorial";

    FailedNoTrashTutorial() : LevelFailTutorial(TUTORIAL_ID) {}
    bool MatchesFailCondition(const LevelReport& failedLevel) const override;
};

/// After a customer has walked out where that was forbidden.
class FailedNoWalkoutTutorial final : public LevelFailTutorial {
public:
    static constexpr auto TUTORIAL_ID = "FailedNoWalkoutTutorial";

    FailedNoWalkoutTutorial() : LevelFailTutorial(TUTORIAL_ID) {}
    bool MatchesFailCondition(const LevelReport& failedLevel) const override;
};

/// After a goal was missed with no restriction broken.
class MissedVictoryConditionTutorial final : public LevelFailTutorial {
public:
    static constexpr auto TUTORIAL_ID = "MissedVictoryConditionTutorial";

    MissedVictoryConditionTutorial() : LevelFailTutorial(TUTORIAL_ID) {}
    bool MatchesFailCondition(const LevelReport& failedLevel) const override;
};
