/*
 * Stores an object's local placement and derives the world placement through its parents. A setter
 * that changes a value marks the object and its descendants stale, and LocalToWorld rebuilds and
 * caches the matrix at the next read. Rotation and WorldScale are worked out on each call and
 * leave the pose out.
 */
#include <utility>

#include "engine/scene/component.h"

void SceneObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(localPosition, position) != position) InvalidatePlacement();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) != degrees) InvalidatePlacement();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(localScale, scale) != scale) InvalidatePlacement();
}

void SceneObject::SetPose(const Pose& newPose) {
    if (std::exchange(pose, newPose) != newPose) InvalidatePlacement();
}

float SceneObject::Rotation() const {
    return localRotation + (parent ? parent->Rotation() : 0);
}

Vec2 SceneObject::WorldScale() const {
    return parent ? localScale * parent->WorldScale() : localScale;
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent ? parent->Rotation() : 0));
}

const Affine& SceneObject::LocalToWorld() const {
    if (placementStale) {
        const Affine local = pose.OnTopOf(localPosition, localRotation, localScale);
        // Brings the ancestors up to date first, so a fresh object has no stale ancestor.
        // InvalidatePlacement relies on that when it stops early.
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        placementStale = false;
    }
    return localToWorld;
}

void SceneObject::InvalidatePlacement() {
    // Below a stale object everything is stale already.
    if (std::exchange(placementStale, true)) return;
    for (const auto& child : children) child->InvalidatePlacement();
}
