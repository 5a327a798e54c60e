#pragma once

#include "framework/popups/popup_manager.h"

/// The popup service with all that it shows: its camera and canvas, the dimming of the scene, the input blocker and
/// the tooltip.
Template<Corvane::PopupManager> PopupManagerTemplate();
