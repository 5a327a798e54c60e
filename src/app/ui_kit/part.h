#pragma once

#include <string>
#include <string_view>

#include "app/ui_kit/theme.h"
#include "engine/ui/layout/layout.h"

namespace kit {

// Points of a parent's rectangle.
inline const Vec2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1};
inline const Vec2 LEFT{0, 0.5f}, CENTRE{0.5f, 0.5f}, RIGHT{1, 0.5f};
inline const Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};

/// How a row, column, grid or list sets out its children.
struct Flow {
    float spacing = GAP;
    Padding padding = {};
    /// Where they gather when there is room to spare.
    Vec2 align = CENTRE;
};

/// The work behind the methods of `Part`.
namespace placement {

void Pin(SceneObject& object, Vec2 anchor, Vec2 pivot, Vec2 offset);
void Span(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax, Padding inset);
void FixLength(SceneObject& object, Axis axis, float length);
void Grow(SceneObject& object, float share);
void FitToContent(SceneObject& object);
void Line(SceneObject& object, Axis axis, const Flow& flow, bool stretch);
void Animate(SceneObject& object, std::string_view stateMachine);

} // namespace placement

/// What the kit's builders return: a `Ref` to what was made, with methods to size and place its object that chain.
///
///     Ref<Text> score = kit::Value(root, "Score", kit::TITLE).Size(400, 80).At(kit::TOP, {0, -kit::MARGIN});
///
/// Labels, buttons, rows and columns fit their content in each direction that is not given a size.
template <class T>
class Part : public Ref<T> {
public:
    Part() = default;
    Part(const Ref<T>& ref) : Ref<T>(ref) {}
    Part(T& target) : Ref<T>(&target) {}
    /// Any component stands for its object where a `Node` is wanted.
    template <std::derived_from<Component> U>
        requires std::same_as<T, SceneObject>
    Part(const Ref<U>& component) : Ref<T>(&component->Object()) {}

    SceneObject& Object() const {
        if constexpr (std::same_as<T, SceneObject>) {
            return **this;
        } else {
            return (*this)->Object();
        }
    }

    Part Width(float width) const { return After(placement::FixLength, Axis::Horizontal, width); }
    Part Height(float height) const { return After(placement::FixLength, Axis::Vertical, height); }
    Part Size(float width, float height) const { return Width(width).Height(height); }
    /// In a row or column: takes a share of the spare length.
    Part Grow(float share = 1) const { return After(placement::Grow, share); }

    // These four take it out of the parent's row or column. Offsets have y up.

    /// Puts that point of its own rectangle on the same point of the parent's, so it lies inside the corner or edge.
    Part At(Vec2 anchor, Vec2 offset = Vec2(0)) const { return After(placement::Pin, anchor, anchor, offset); }
    /// Puts its middle on that point of the parent.
    Part CentredAt(Vec2 anchor, Vec2 offset = Vec2(0)) const { return After(placement::Pin, anchor, CENTRE, offset); }
    Part Fill(Padding inset = {}) const { return Span(BOTTOM_LEFT, TOP_RIGHT, inset); }
    /// Stretches between two points of the parent. A top bar is `Span(TOP_LEFT, TOP_RIGHT, {0, 0, 0, -height})`.
    Part Span(Vec2 lower, Vec2 upper, Padding inset = {}) const { return After(placement::Span, lower, upper, inset); }

    /// Lines up its children. A column gives its full width to each child that has no `Width` of its own.
    Part AsRow(const Flow& flow = {}) const { return After(placement::Line, Axis::Horizontal, flow, false); }
    Part AsColumn(const Flow& flow = {}) const { return After(placement::Line, Axis::Vertical, flow, true); }

    Part Named(std::string name) const { return After(&SceneObject::SetName, std::move(name)); }
    Part Hidden() const { return After(&SceneObject::SetActive, false); }
    Part Rotated(float degrees) const { return After(&SceneObject::SetLocalRotation, degrees); }
    Part Scaled(float scale) const { return After(&SceneObject::SetLocalScale, Vec2(scale)); }
    /// Runs a state machine on it, such as `kit::POP`. `Corvane::DriverOf(part.Object())` then drives that.
    Part Animated(std::string_view stateMachine) const { return After(placement::Animate, stateMachine); }

private:
    template <class Function, class... Args>
    Part After(Function function, Args&&... args) const {
        std::invoke(function, Object(), std::forward<Args>(args)...);
        return *this;
    }
};

/// An object on a canvas. Every `Part`, and every `Ref` to an object or a component, converts to one.
using Node = Part<SceneObject>;

/// An empty rectangle, to group things or to take a component of your own.
Node Box(Node parent, std::string name);
Node Row(Node parent, std::string name, const Flow& flow = {});
Node Column(Node parent, std::string name, const Flow& flow = {});
/// Equal cells; with 0 columns, as many as fit its width.
Node Grid(Node parent, std::string name, Vec2 cellSize, int columns = 0, const Flow& flow = {});
/// Empty room in a row or column; without a length, all that is spare.
Node Spacer(Node parent, float length = 0);

} // namespace kit
