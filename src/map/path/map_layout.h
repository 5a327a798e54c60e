#pragma once

#include <memory>

#include "engine/scene/template.h"

class MapController;
class WorldData;

/// A world's map, with its scenery, path and people, as the world's map asset arranges them; see docs/content.md.
/// Instantiating it throws when the arrangement does not fit the world's record.
Template<MapController> MapTemplate(std::shared_ptr<WorldData> world);
