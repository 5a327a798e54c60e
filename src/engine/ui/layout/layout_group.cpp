/*
 * Measures and places the children of rows, columns and grids. The preferred sizes and
 * `PlaceChildren` share the same arithmetic, so what a group asks for matches what it then fills.
 * A linear group measures its members into slots, adjusts those to the room and sets the
 * rectangles from them; a grid needs only counts and the cell size. Y grows upwards, so both count
 * down from the top to put the first child there.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/ui/layout/content_size_fitter.h"

namespace {

LayoutElement::Settings ElementOf(const SceneObject& object) {
    const auto element = object.GetComponent<LayoutElement>();
    return element ? element->GetSettings() : LayoutElement::Settings();
}

int RowsFor(size_t count, int columns) {
    // Rounds up: 7 in 3 columns make 9 / 3 = 3 rows, and none make 0. `columns` must be at least
    // 1.
    return (int(count) + columns - 1) / columns;
}

} // namespace

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        RectTransform* rect = child.FindRectTransform();
        if (rect && child.IsActiveSelf() && !child.IsDoomed() && !ElementOf(child).ignoreLayout)
            members.push_back(rect);
    }
    return members;
}

float LinearLayout::PreferredWidth() const {
    return Extent(Measure({}, {})).x + settings.padding.Total().x;
}

float LinearLayout::PreferredHeight(float width) const {
    const Vec2 padding = settings.padding.Total();
    // The children see the width without the padding, or they would be measured too wide and
    // wrapped text would come out too short.
    return Extent(Measure(width - padding.x, {})).y + padding.y;
}

void LinearLayout::PlaceChildren() {
    const Rect room = settings.padding.Inset(GetRectTransform().LocalRect());
    const std::vector<Slot> slots = Measure(room.Width(), room.Height());
    const Vec2 extent = Extent(slots);
    const Vec2 origin = room.min + (room.Size() - extent) * settings.alignment;
    float used = 0;
    for (const Slot& slot : slots) {
        Vec2 corner = origin + (extent - slot.size) * settings.alignment;
        // With an extent of 100, spacing 10 and heights of 60 and 30, the corners lie 40 and 0
        // above the origin.
        corner[Along()] = axis == Axis::Horizontal ? origin.x + used : origin.y + extent.y - used - slot.size.y;
        slot.rect->SetRectInParent({corner, corner + slot.size});
        used += slot.size[Along()] + settings.spacing;
    }
}

std::vector<LinearLayout::Slot> LinearLayout::Measure(std::optional<float> width, std::optional<float> height) const {
    std::vector<Slot> slots;
    for (RectTransform* rect : Members()) {
        const LayoutElement::Settings element = ElementOf(rect->Object());
        const auto fitter = rect->Object().GetComponent<ContentSizeFitter>();
        Slot& slot = slots.emplace_back(rect, Vec2(0), element, fitter && fitter->FitsWidth() && !element.fixedWidth);
        slot.size.x = WidthIn(slot, width);
    }
    // Without a width there is no spare room or excess to deal with, and the row reports what it
    // would like.
    if (axis == Axis::Horizontal && width) {
        ShareSpare(slots, *width);
        Squeeze(slots, *width);
    }
    // Heights come second because a text's depends on its width.
    for (Slot& slot : slots) slot.size.y = HeightIn(slot, height);
    if (axis == Axis::Vertical && height) ShareSpare(slots, *height);
    return slots;
}

float LinearLayout::WidthIn(const Slot& slot, std::optional<float> width) const {
    // Asked what it needs, a row counts a flexible child's content; given a width, it shares that out afresh.
    if (axis == Axis::Horizontal && slot.element.flexible > 0 && (width || !slot.squeezable)) {
        return slot.element.preferredWidth.value_or(0);
    }
    const bool bounded = axis == Axis::Vertical && width && !slot.element.fixedWidth;
    // In a column, stretching takes the whole width; otherwise a fitted child is capped at it, and
    // others may stick out.
    if (bounded && settings.stretch) return *width;
    const float wanted = Layout::WidthOf(*slot.rect);
    return bounded && slot.squeezable ? std::min(wanted, *width) : wanted;
}

float LinearLayout::HeightIn(const Slot& slot, std::optional<float> height) const {
    // Starts from the preferred height or 0; `ShareSpare` adds the rest once the column's height
    // is known.
    if (axis == Axis::Vertical && slot.element.flexible > 0) return slot.element.preferredHeight.value_or(0);
    const bool stretched = axis == Axis::Horizontal && settings.stretch && height && !slot.element.fixedHeight;
    return stretched ? *height : Layout::HeightOf(*slot.rect, slot.size.x);
}

void LinearLayout::ShareSpare(std::vector<Slot>& slots, float length) const {
    float shares = 0;
    for (const Slot& slot : slots) shares += slot.element.flexible;
    const float spare = length - Extent(slots)[Along()];
    if (shares <= 0 || spare <= 0) return;
    // Shares come on top of the size already there: a spare 90 between flexible 1 and 2 adds 30
    // and 60.
    for (Slot& slot : slots) slot.size[Along()] += spare * slot.element.flexible / shares;
}

void LinearLayout::Squeeze(std::vector<Slot>& slots, float width) const {
    float squeezable = 0;
    for (const Slot& slot : slots) squeezable += slot.squeezable ? slot.size.x : 0;
    const float excess = Extent(slots).x - width;
    if (squeezable <= 0 || excess < 0.01f) return;
    // For a width of 100, a squeezable 80 beside a fixed 40 without spacing is 20 over, so it
    // shrinks by 1 - 20 / 80 to 60. If the excess is more than the squeezable length, those slots
    // drop to 0 and the row still overflows.
    for (Slot& slot : slots) slot.size.x *= slot.squeezable ? Clamp01(1 - excess / squeezable) : 1;
}

Vec2 LinearLayout::Extent(const std::vector<Slot>& slots) const {
    Vec2 extent(0);
    // Starts one spacing short, as there is one gap fewer than slots: three of 10 with spacing 5
    // give -5 + 45 = 40.
    float length = slots.empty() ? 0 : -settings.spacing;
    for (const Slot& slot : slots) {
        extent = glm::max(extent, slot.size);
        length += slot.size[Along()] + settings.spacing;
    }
    extent[Along()] = length;
    return extent;
}

float GridLayout::PreferredWidth() const {
    const int count = int(Members().size());
    // With no fixed column count, the grid asks for room for all members in one row.
    return Extent(settings.columns > 0 ? std::min(settings.columns, count) : count, 1).x + settings.padding.Total().x;
}

float GridLayout::PreferredHeight(float width) const {
    return Extent(1, RowsFor(Members().size(), ColumnsAt(width))).y + settings.padding.Total().y;
}

void GridLayout::PlaceChildren() {
    const Rect room = settings.padding.Inset(GetRectTransform().LocalRect());
    const std::vector<RectTransform*> members = Members();
    const int count = int(members.size());
    // Takes the full width, not `room`, because `ColumnsAt` subtracts the padding itself.
    const int columns = ColumnsAt(GetRectTransform().Size().x);
    const int rows = RowsFor(members.size(), columns);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // A row's extent counts its own members, so a short last row is aligned by itself: of 5 in
        // 3 columns, the second row has 2.
        const Vec2 extent = Extent(std::min(columns, count - row * columns), rows);
        const Vec2 origin = room.min + (room.Size() - extent) * settings.alignment;
        const Vec2 corner = origin + Vec2(i % columns, rows - 1 - row) * (settings.cellSize + settings.spacing);
        members[size_t(i)]->SetRectInParent({corner, corner + settings.cellSize});
    }
}

int GridLayout::ColumnsAt(float width) const {
    if (settings.columns > 0) return settings.columns;
    // One spacing is added to make up for the missing last gap: cells of 50 with spacing 10 in a
    // room of 170 give 180 / 60 = 3 columns.
    const float room = width - settings.padding.Total().x + settings.spacing.x;
    // The small addition keeps an exact fit from losing a column to rounding. The lower bound of 1
    // keeps the callers from dividing by 0.
    return std::clamp(FloorTo(room / (settings.cellSize.x + settings.spacing.x) + 0.001f), 1, 1000);
}

Vec2 GridLayout::Extent(int columns, int rows) const {
    // Without members the subtraction would give a negative size, so it stops at 0.
    return glm::max(Vec2(columns, rows) * (settings.cellSize + settings.spacing) - settings.spacing, Vec2(0));
}
