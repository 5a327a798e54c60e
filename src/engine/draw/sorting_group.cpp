/*
 * Draws its members as one block, back to front, and when it is enabled or disabled has the active
 * drawables found from its object join again, so that each looks anew for its nearest active
 * group.
 */
#include "engine/draw/sorting_group.h"

void SortingGroup::Draw(DrawList& list) {
    for (const DrawableSet::Entry& member : members.Sorted()) member.drawable->Draw(list);
}

void SortingGroup::EnableStep() {
    RegroupDescendants();
}

void SortingGroup::DisableStep() {
    Drawable::DisableStep();
    RegroupDescendants();
}

void SortingGroup::RegroupDescendants() {
    for (const auto& drawable : Object().GetComponentsInChildren<Drawable>(Inactive::Include)) {
        if (drawable->IsActiveAndEnabled()) drawable->Join();
    }
}
