#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"

/// Places those children of its object that are switched on, in sibling order.
class LayoutGroup : public LayoutController {
public:
    /// The size at which all children fit, padding included.
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

protected:
    std::vector<RectTransform*> Members() const;
};

/// Lines its children up: left to right in a row, or top to bottom in a column. Where it is too narrow, the children
/// that fit their width to their content are squeezed, so that texts wrap or shrink instead of sticking out.
class LinearLayout : public LayoutGroup {
public:
    struct Settings {
        float spacing = 0;
        Padding padding = {};
        /// Where the children gather when there is room to spare, from (0, 0), bottom left, to (1, 1).
        Vec2 alignment{0.5f};
        /// Gives each child the row's full height, or the column's full width.
        bool stretch = false;
    };

    LinearLayout(Axis axis, const Settings& settings) : axis(axis), settings(settings) {}

    /// Lines the children up anew, in place of the way it was made with.
    void Reset(Axis newAxis, const Settings& newSettings) {
        axis = newAxis;
        settings = newSettings;
        MarkDirty();
    }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void PlaceChildren() override;

private:
    struct Slot {
        RectTransform* rect;
        Vec2 size;
        LayoutElement::Settings element;
        bool squeezable;
    };

    /// The children's sizes inside that much room; where it is not given, without any growth.
    std::vector<Slot> Measure(std::optional<float> width, std::optional<float> height) const;
    float WidthIn(const Slot& slot, std::optional<float> width) const;
    float HeightIn(const Slot& slot, std::optional<float> height) const;
    void ShareSpare(std::vector<Slot>& slots, float length) const;
    void Squeeze(std::vector<Slot>& slots, float width) const;
    Vec2 Extent(const std::vector<Slot>& slots) const;
    int Along() const { return axis == Axis::Horizontal ? 0 : 1; }

    Axis axis;
    Settings settings;
};

/// Sets its children out in equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    struct Settings {
        Vec2 cellSize{100};
        Vec2 spacing{0};
        Padding padding = {};
        /// With 0, as many as fit.
        int columns = 0;
        /// Also applies to a last row that is not full.
        Vec2 alignment{0.5f};
    };

    explicit GridLayout(const Settings& settings) : settings(settings) {}

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void PlaceChildren() override;

private:
    int ColumnsAt(float width) const;
    Vec2 Extent(int columns, int rows) const;

    Settings settings;
};
