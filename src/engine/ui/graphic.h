#pragma once

#include "engine/core/colour.h"
#include "engine/draw/mesh.h"
#include "engine/ui/rect_transform.h"

class DrawList;

/// Something that a canvas draws in an object's rectangle, before the object's children; an object has at most one.
/// Its mesh is kept from frame to frame, and built again only when it is drawn after a change.
class Graphic : public UiComponent {
public:
    Colour GetColour() const { return colour; }
    void SetColour(Colour newColour);

    /// Whether its rectangle stops the pointer from reaching what lies behind, as it does by default.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool target) { raycastTarget = target; }

    /// The size that the content asks for, which a `ContentSizeFitter` gives it.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }

    /// The mesh is out of date.
    virtual void SetMeshDirty() { meshDirty = true; }
    /// The preferred size may have changed.
    void SetLayoutDirty();
    /// The up-to-date mesh, with the modifiers applied.
    const Mesh& GetMesh();

    /// `tint` comes from the groups and objects above; the graphic's own colour is not in it.
    virtual void Draw(DrawList& list, Colour tint);

    void AttachStep() override;
    void RectChangedStep() override { SetMeshDirty(); }

protected:
    /// Fills an empty mesh, in the space of the rectangle's `LocalRect()` and coloured with `GetColour()`.
    virtual void BuildMesh(Mesh& /*mesh*/) {}

private:
    Mesh builtMesh;
    Colour colour;
    bool meshDirty = true;
    bool raycastTarget = true;
};

/// Reworks the mesh of the graphic on the same object whenever that is built, while it is enabled.
class MeshModifier : public UiComponent {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

    void EnableStep() override { SetMeshDirty(); }
    void DisableStep() override { SetMeshDirty(); }

protected:
    void SetMeshDirty();
};
