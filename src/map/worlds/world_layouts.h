#pragma once

#include "app/ui_kit/part.h"
#include "engine/ui/image.h"
#include "framework/popups/popup.h"

// Pieces of the screens that show off a world.

/// A picture of that size in a frame, which is its parent and is what stands in a row or column.
kit::Part<Image> BuildFramedPicture(kit::Node parent, std::string name, Vec2 size);

/// Throws confetti, with a fanfare, when the popup is first open.
void CelebrateOpening(Ref<Corvane::Popup> popup);
