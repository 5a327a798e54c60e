#pragma once

#include "app/ui_kit/part.h"
#include "engine/scene/template.h"
#include "map/events/world_event_popups.h"

class WorldEventBannerController;
class WorldEventButtonController;

kit::Part<WorldEventButtonController> BuildWorldEventButton(kit::Node parent);
kit::Part<WorldEventBannerController> BuildWorldEventBanner(kit::Node parent);

// An event's popups are dressed in its banner art, and have the names that its record gives them.
Template<WorldEventNavigationPopup> WorldEventNavigationPopupTemplate(std::shared_ptr<WorldEventData> event);
Template<WorldEventIntroPopup> WorldEventIntroPopupTemplate(std::shared_ptr<WorldEventData> event);
Template<Corvane::AnimatedPopup> WorldEventCompletePopupTemplate(std::shared_ptr<WorldEventData> event);
