#pragma once

// Everything a layout is made from; see docs/ui.md. Include it in layout files only.

#include "app/ui_kit/buttons.h"
#include "app/ui_kit/dialog.h"
#include "app/ui_kit/effects.h"
#include "app/ui_kit/fields.h"
#include "app/ui_kit/labels.h"
#include "app/ui_kit/lists.h"
#include "app/ui_kit/meters.h"
#include "app/ui_kit/part.h"
#include "app/ui_kit/pictures.h"
#include "app/ui_kit/theme.h"
#include "app/ui_kit/toggles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/animation/animator_driver.h"
