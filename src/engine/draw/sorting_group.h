#pragma once

#include "engine/draw/drawable_set.h"

/// Makes all that is drawn on and below its object one thing to sort: nothing else can come between the pieces of a
/// figure, whatever their own orders are. Groups nest.
class SortingGroup : public Drawable {
public:
    explicit SortingGroup(int sortingOrder = 0) { SetSortingOrder(sortingOrder); }

    void Draw(DrawList& list) override;
    void EnableStep() override;
    void DisableStep() override;

private:
    friend class Drawable;

    void RegroupDescendants();

    DrawableSet members;
};
