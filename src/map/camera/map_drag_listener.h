#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

/// A surface by which the map can be dragged. It passes on the drags that start on its object or below it.
class MapDragListener : public Component, public DragHandler {
public:
    using MapEvent = Event<const PointerEvent&>;

    void HandlePotentialDrag(const PointerEvent& event) override { InitializePotentialDrag(event); }
    void HandleBeginDrag(const PointerEvent& event) override { BeginDrag(event); }
    void HandleDrag(const PointerEvent& event) override { Drag(event); }
    void HandleEndDrag(const PointerEvent& event) override { EndDrag(event); }
    void HandleWheel(float notches) override { Wheel(notches); }

    MapEvent InitializePotentialDrag;
    MapEvent BeginDrag;
    MapEvent Drag;
    MapEvent EndDrag;
    Event<float> Wheel;
};
