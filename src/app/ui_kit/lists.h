#pragma once

#include "app/ui_kit/part.h"
#include "engine/ui/controls/recycling_list.h"

/// Scrolling areas, which show a thin scroll bar when there is more to see. Give each a size, or let it grow.
namespace kit {

/// A row or a column that scrolls; add to `ContentOf(list)`. A row that is too short to scroll is centred.
Part<ScrollView> ScrollList(Node parent, std::string name, Axis axis, const Flow& flow = {.padding = 16});
/// A grid of as many columns as fit, which scrolls vertically.
Part<ScrollView> ScrollGrid(Node parent, std::string name, Vec2 cellSize, const Flow& flow = {.padding = 16});
/// A list that takes its cells from a `ListDataSource`.
Part<RecyclingList> DataList(Node parent, std::string name, Axis axis, const Flow& flow = {.padding = 16});

Node ContentOf(Ref<ScrollView> list);

} // namespace kit
