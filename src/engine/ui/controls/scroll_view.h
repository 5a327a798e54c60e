#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/layout/layout.h"

/// A window on a longer child, which the pointer drags and the wheel turns along one axis. It glides on after a
/// drag and springs back from beyond the ends, in real time. It clips to its own rectangle.
class ScrollView : public LayoutController, public DragHandler {
public:
    /// `content` is a child of the view's object, and keeps whatever size it is given.
    ScrollView(Ref<RectTransform> content, Axis axis) : content(content), axis(axis) {}

    RectTransform& Content() const { return *content; }
    Axis GetAxis() const { return axis; }
    /// Where content that is too short to scroll rests: 0 (the default) at the start, 0.5 in the middle.
    void SetShortAlignment(float alignment);

    /// How far the view is from the content's left or top edge, in canvas pixels.
    float Offset() const;
    /// Jumps as near to there as the ends allow.
    void SetOffset(float offset);
    float ViewLength() const;
    float ContentLength() const;

    void HandlePotentialDrag(const PointerEvent& event) override;
    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent& event) override;
    void HandleWheel(float notches) override;

    void AttachStep() override;
    void PlaceChildren() override;
    void LateStep() override;
    void DisableStep() override;

    Event<> OnScrolled;

private:
    enum class Motion { Resting, Dragged, Gliding, Easing };

    float Clamped(float offset) const;
    float PointerTravel(const PointerEvent& event) const;
    void MoveTo(float offset);
    void Glide(float seconds);
    void Ease(float seconds);

    Ref<RectTransform> content;
    Axis axis;
    float shortAlignment = 0;
    Motion motion = Motion::Resting;
    float velocity = 0;
    float easeTarget = 0;
    float grabbedAt = 0;
    float lastFrameOffset = 0;
};
