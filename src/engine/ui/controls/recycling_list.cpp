/*
 * Lays out every entry as a span of lengths along the axis, but keeps cells only for the spans
 * that meet the view. `ReloadData` measures the entries and sizes the content; after that,
 * scrolling and layout both lead to `ShowCellsInSight`, which retires cells that left and asks the
 * source for those that came in. Retired cells wait in `idle`, switched off, until `TakeCell`
 * hands them out again.
 */
#include "engine/ui/controls/recycling_list.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"

RecyclingList::RecyclingList(Ref<RectTransform> content, Axis axis, float spacing, Padding padding)
    : ScrollView(content, axis), spacing(spacing), padding(padding) {}

void RecyclingList::ReloadData() {
    for (const auto& [index, cell] : std::exchange(shown, {})) Retire(cell);
    spans.clear();

    const bool row = GetAxis() == Axis::Horizontal;
    // The source is a plain pointer, so its lifetime is asked before it is used.
    const int count = sourceLifetime.IsAlive() ? source->GetNumberOfCells() : 0;
    float length = row ? padding.left : padding.top;
    for (int i = 0; i < count; ++i) {
        // Spacing goes between entries only. With padding 10, spacing 5 and two entries of 100,
        // the spans are 10 to 110 and 115 to 215.
        const float start = length + (i > 0 ? spacing : 0);
        length = start + source->GetCellViewSize(i);
        spans.push_back({start, length});
    }
    Vec2 size = Content().Size();
    size[int(GetAxis())] = length + (row ? padding.right : padding.bottom);
    Content().SetSize(size);
    SetOffset(0);
    // Setting the offset raises no event if the content did not move, so the cells are shown
    // explicitly.
    ShowCellsInSight();
}

void RecyclingList::RefreshActiveCellViews() {
    // Walks a copy, since refreshing a cell may change `shown`.
    for (const auto& [index, cell] : std::map(shown)) {
        if (cell) cell->RefreshCellView();
    }
}

void RecyclingList::JumpToDataIndex(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= int(spans.size())) return;
    const Span span = spans[size_t(dataIndex)];
    // An entry from 500 to 600 in a view of 400 gives 350, which leaves 150 on either side. Near
    // the ends `SetOffset` clamps it.
    SetOffset((span.start + span.end - ViewLength()) / 2);
}

void RecyclingList::AttachStep() {
    ScrollView::AttachStep();
    OnScrolled.Add(this, &RecyclingList::ShowCellsInSight);
}

void RecyclingList::PlaceChildren() {
    ScrollView::PlaceChildren();
    ShowCellsInSight();
}

Ref<ListCell> RecyclingList::TakeCell(const Template<ListCell>& cellTemplate) {
    std::erase(idle, nullptr);
    // Cells are matched by template name alone, so templates for different cells need different
    // names.
    const auto found =
        std::ranges::find_if(idle, [&](auto& cell) { return cell->templateName == cellTemplate.Name(); });
    Ref<ListCell> cell;
    if (found == idle.end()) {
        cell = cellTemplate.Instantiate(Content().Object());
        cell->templateName = cellTemplate.Name();
    } else {
        cell = *found;
        idle.erase(found);
    }
    cell->dataIndex = indexBeingFilled;
    cell->Object().SetActive(true);
    return cell;
}

void RecyclingList::ShowCellsInSight() {
    // Filling a cell may force a layout, which comes back here.
    if (indexBeingFilled >= 0 || !sourceLifetime.IsAlive()) return;
    // The first entry that ends after the view starts, up to but not including the first that
    // starts at or after its end. With the spans 10 to 110 and 115 to 215, offset 110 and view
    // 100, that is just the second.
    const int first = int(std::ranges::upper_bound(spans, Offset(), {}, &Span::end) - spans.begin());
    const int last = int(std::ranges::lower_bound(spans, Offset() + ViewLength(), {}, &Span::start) - spans.begin());

    // Cells are retired before new ones are asked for, so the same pass can reuse them.
    for (const auto& [index, cell] : std::map(shown)) {
        if (index >= first && index < last) continue;
        shown.erase(index);
        Retire(cell);
    }
    for (int index = first; index < last; ++index) {
        if (!shown[index]) {
            indexBeingFilled = index;
            Engine::Guard([&] { shown[index] = source->GetCellView(*this, index); }, [&] { return Describe(); });
            indexBeingFilled = -1;
        }
        // An entry whose cell is still null is skipped here, and its source is asked again on the
        // next pass.
        if (const auto cell = shown[index]) Place(*cell, spans[size_t(index)]);
    }
}

void RecyclingList::Retire(const Ref<ListCell>& cell) {
    if (!cell) return;
    cell->Object().SetActive(false);
    idle.push_back(cell);
}

void RecyclingList::Place(ListCell& cell, Span span) const {
    const Rect whole = Content().LocalRect();
    Rect place = padding.Inset(whole);
    if (GetAxis() == Axis::Horizontal) {
        place.min.x = whole.min.x + span.start;
        place.max.x = whole.min.x + span.end;
    } else {
        // Spans count down from the content's top, while y grows upwards.
        place.min.y = whole.max.y - span.end;
        place.max.y = whole.max.y - span.start;
    }
    cell.GetRectTransform().SetRectInParent(place);
}
