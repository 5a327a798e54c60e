/*
 * Keeps a built mesh behind a dirty flag: changes merely set the flag, and the next `GetMesh`
 * builds, lets the modifiers rework the result and clears it.
 */
#include "engine/ui/graphic.h"

#include <utility>

#include "engine/draw/draw_list.h"
#include "engine/ui/layout/content_size_fitter.h"

void Graphic::SetColour(Colour newColour) {
    if (std::exchange(colour, newColour) != newColour) SetMeshDirty();
}

void Graphic::SetLayoutDirty() {
    // Without a fitter here, layout never asks for the graphic's preferred size, so there is
    // nothing to redo.
    if (Object().GetComponent<ContentSizeFitter>()) Layout::MarkDirty(GetRectTransform());
}

const Mesh& Graphic::GetMesh() {
    if (!meshDirty) return builtMesh;
    builtMesh.Clear();
    BuildMesh(builtMesh);
    // Modifiers run in component order, each on what the one before it left.
    for (const auto& component : Object().Components()) {
        auto* modifier = dynamic_cast<MeshModifier*>(component.get());
        if (modifier && modifier->IsActiveAndEnabled()) modifier->ModifyMesh(builtMesh);
    }
    meshDirty = false;
    return builtMesh;
}

void Graphic::Draw(DrawList& list, Colour tint) {
    // A fully transparent graphic is not even built; its flag stays set until it shows.
    if (colour.a > 0) list.Add(GetMesh(), Object().LocalToWorld(), tint);
}

void Graphic::AttachStep() {
    RectTransform& rect = GetRectTransform();
    if (rect.graphic) throw std::logic_error(Object().Path() + " has a graphic already.");
    rect.graphic = this;
}

void MeshModifier::SetMeshDirty() {
    if (const auto graphic = Object().GetComponent<Graphic>()) graphic->SetMeshDirty();
}
