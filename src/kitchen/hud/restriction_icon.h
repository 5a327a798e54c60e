#pragma once

#include <string_view>

#include "app/ui_kit/part.h"

/// A "no" sign over the picture of a restriction: "burn", "walkout" or "trash", which also names its object.
kit::Node BuildRestrictionIcon(kit::Node parent, std::string_view ruleType, float size);
