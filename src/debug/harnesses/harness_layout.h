#pragma once

#include "app/ui_kit/kit.h"

/// The test harnesses as cards of buttons in a column, and the log that they report to. `stage` is where the resource
/// tester puts what it loads.
void BuildHarnessPanel(kit::Node column, kit::Node logArea, kit::Node stage);
