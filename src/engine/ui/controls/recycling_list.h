#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_view.h"

class RecyclingList;

/// The view of one entry of a `RecyclingList`. Once scrolled out of sight it is switched off, and later given another.
class ListCell : public UiComponent {
public:
    /// The entry it shows; already set when the data source gets it from `GetCellView`.
    int DataIndex() const { return dataIndex; }
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;

    int dataIndex = -1;
    std::string templateName;
};

/// What a `RecyclingList` shows. Mix it into a component.
class ListDataSource {
public:
    virtual int GetNumberOfCells() = 0;
    /// Along the list's axis.
    virtual float GetCellViewSize(int dataIndex) = 0;
    /// Takes a cell from `list.GetCellView` and fills it.
    virtual Ref<ListCell> GetCellView(RecyclingList& list, int dataIndex) = 0;

protected:
    ~ListDataSource() = default;
};

/// A scroll view that has cells only for the entries in sight. Each is as broad as the content, less the padding.
class RecyclingList : public ScrollView {
public:
    RecyclingList(Ref<RectTransform> content, Axis axis, float spacing = 0, Padding padding = {});

    template <std::derived_from<ListDataSource> Source>
    void SetDataSource(Source* newSource) {
        source = newSource;
        sourceLifetime = newSource->GetLifetime();
    }

    /// Asks the source for everything again, and scrolls to the start.
    void ReloadData();
    /// Calls `RefreshCellView` on the cells in sight.
    void RefreshActiveCellViews();
    /// Jumps so that the entry is as near the middle as can be.
    void JumpToDataIndex(int dataIndex);

    /// For the data source: an idle cell made from that template, or else a new one.
    template <std::derived_from<ListCell> Cell>
    Ref<Cell> GetCellView(const Template<Cell>& cellTemplate) {
        return TakeCell(cellTemplate).template As<Cell>();
    }

    void AttachStep() override;
    void PlaceChildren() override;

private:
    struct Span {
        float start;
        float end;
    };

    Ref<ListCell> TakeCell(const Template<ListCell>& cellTemplate);
    void ShowCellsInSight();
    void Retire(const Ref<ListCell>& cell);
    void Place(ListCell& cell, Span span) const;

    float spacing;
    Padding padding;
    ListDataSource* source = nullptr;
    Lifetime sourceLifetime;
    std::vector<Span> spans;
    std::map<int, Ref<ListCell>> shown;
    std::vector<Ref<ListCell>> idle;
    int indexBeingFilled = -1;
};
