#pragma once

#include "check/place.h"

/// Starts the game's services on the running engine, which must have an empty data folder, and runs every check.
Findings CheckContent();

// One function to a file. To add a check, declare it here and list it in checks.cpp.

/// Every language has every text, with the same placeholders and with icons that exist.
void CheckTranslations(Findings& findings);
/// Every character of every language has a glyph in the game's typeface.
void CheckGlyphs(Findings& findings);
/// The languages on offer have their texts and flags, and English is one of them.
void CheckLanguages(Findings& findings);
/// Every text key that the code names exists.
void CheckCodeTexts(Findings& findings);
/// Every text key, sprite, prefab and sound that any data file names exists.
void CheckReferences(Findings& findings);
void CheckStaticData(Findings& findings);
void CheckCustomers(Findings& findings);
void CheckGoals(Findings& findings);
void CheckStore(Findings& findings);
void CheckWorlds(Findings& findings);
void CheckEvents(Findings& findings);
/// Step types, targets, dialogues that wait, the flags that show hidden features, and when fever is offered.
void CheckTutorials(Findings& findings);
