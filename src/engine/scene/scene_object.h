#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/pose.h"

class Component;
class RectTransform;
class Scene;

/// Whether a search goes into children that are switched off.
enum class Inactive { Skip, Include };

/// What stays as it is when an object gets a new parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// The every-frame steps that a kind of component overrides.
struct RepeatedSteps {
    bool fixed = false;
    bool frame = false;
    bool late = false;
    bool endOfFrame = false;
};

/// A named node of a scene, with a 2D placement. It owns its children and its components, and is itself owned by
/// its parent or, as a root, by its scene. The component templates are defined in component.h.
class SceneObject final : public Tracked {
public:
    /// Without a parent it becomes a root of the scene that is being built, or else of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// Takes effect at the end of the frame, children included.
    void Destroy();
    /// Whether it or an ancestor is waiting for its destruction.
    bool IsDoomed() const;
    /// Moves the root above this object out of its scene, so that it outlives every unload.
    void SurviveSceneLoads();
    Scene& GetScene() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    Ref<SceneObject> AddChild(std::string childName) { return Create(std::move(childName), this); }
    SceneObject* Parent() const { return parent; }
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::LocalPlacement);
    /// Also true for the object itself.
    bool IsChildOf(const SceneObject& ancestor) const;
    int ChildCount() const { return int(children.size()); }
    SceneObject& Child(int index) const { return *children.at(size_t(index)); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// A descendant by child name or "/" path, active or not; the empty path is the object itself.
    Ref<SceneObject> Find(std::string_view path);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Components, found by any base type

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args);
    template <class T>
    Ref<T> GetComponent() const;
    /// This and the next two look at the object itself first.
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// As GetComponent<RectTransform>(), but without a search.
    RectTransform* FindRectTransform() const { return rectTransform.Get(); }
    /// Parents before children. The visitor must not change the tree.
    void ForEachComponentInTree(Inactive inactive, const std::function<void(Component&)>& visit) const;

    // Placement; rotations are degrees, counter-clockwise

    Vec2 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    /// What an animator adds to those three. It shows in Position and LocalToWorld.
    const Pose& GetPose() const { return pose; }
    void SetPose(const Pose& newPose);

    Vec2 Position() const { return LocalToWorld().origin; }
    float Rotation() const;
    /// The product of the local scales from the root down.
    Vec2 WorldScale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    const Affine& LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

    /// Fades whatever the object and its descendants draw.
    float LocalAlpha() const { return localAlpha; }
    void SetLocalAlpha(float alpha) { localAlpha = alpha; }
    float WorldAlpha() const { return parent ? localAlpha * parent->WorldAlpha() : localAlpha; }

private:
    friend class Lifecycle;
    friend class RectTransform;
    friend class Scene;
    using Owned = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);

    void Attach(Component* component, RepeatedSteps steps);
    Owned& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(SceneObject* newParent, Scene& newScene);
    void AnnounceMove();
    void RefreshActiveState();
    void SpreadActiveState(std::vector<Ref<Component>>& affected);
    void InvalidatePlacement();

    std::string name;
    SceneObject* parent = nullptr;
    Scene* rootOf = nullptr;
    Owned children;
    std::vector<std::unique_ptr<Component>> components;
    Ref<RectTransform> rectTransform;

    Vec2 localPosition;
    float localRotation = 0;
    Vec2 localScale{1, 1};
    Pose pose;
    float localAlpha = 1;
    mutable Affine localToWorld;
    mutable bool placementStale = true;

    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
};
