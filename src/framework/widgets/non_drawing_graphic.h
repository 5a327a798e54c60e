#pragma once

#include "engine/ui/graphic.h"

/// An invisible area that still stops the pointer.
class NonDrawingGraphic : public Graphic {
public:
    void SetMeshDirty() override {}
    void Draw(DrawList& /*list*/, Colour /*tint*/) override {}
};
