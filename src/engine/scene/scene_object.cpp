/*
 * Keeps the tree of objects consistent while it is built, rearranged and switched on and off.
 * Between calls an object sits in one owning list, its parent's children or its scene's roots, and
 * Siblings picks that list from parent and rootOf. A move takes the object out of one list and
 * puts it into another. Switching recomputes activeInHierarchy down the tree and then has
 * Lifecycle refresh the affected components.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto* object = new SceneObject(std::move(name));
    object->parent = parent.Get();
    object->rootOf = parent ? nullptr : &Scenes::Get().HomeOfNewRoots();
    object->activeInHierarchy = !parent || parent->activeInHierarchy;
    object->Siblings().emplace_back(object);
    Lifecycle::Get().NoteHierarchyChange();
    return object;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::Destroy() {
    // The flag lets an object be condemned just once, however often this is called.
    if (!std::exchange(doomed, true)) Lifecycle::Get().Condemn(*this);
}

bool SceneObject::IsDoomed() const {
    return doomed || (parent && parent->IsDoomed());
}

void SceneObject::SurviveSceneLoads() {
    if (parent) return parent->SurviveSceneLoads();
    MoveTo(nullptr, Scenes::Get().Survivors());
}

Scene& SceneObject::GetScene() const {
    return parent ? parent->GetScene() : *rootOf;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActiveState();
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(*this)) throw std::logic_error("Cannot put " + Path() + " inside itself.");

    // Read before the move, since all three depend on the old ancestors.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    // GetScene still answers for the old place here, so an object without a new parent becomes a
    // root of the scene it was in.
    MoveTo(newParent.Get(), GetScene());
    InvalidatePlacement();
    AnnounceMove();
    if (keep == Keep::WorldPlacement) {
        const Vec2 inherited = parent ? parent->WorldScale() : Vec2(1);
        // A world scale of 2 under a parent scaled by 4 needs a local scale of 0.5. A zero on
        // either axis cannot be divided out, so the local scale then stays.
        if (inherited.x != 0 && inherited.y != 0) SetLocalScale(scale / inherited);
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActiveState();
    Lifecycle::Get().AnnounceNewParent(*this);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> copy;
    for (const auto& child : children) copy.emplace_back(child.get());
    return copy;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view first = path.substr(0, path.find('/'));
    // For "a/b/c", first is "a" and rest is "b/c". For "a" the start is clamped from 2 to 1, so
    // rest is empty and the child returns itself.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    for (const auto& child : children) {
        if (child->name != first) continue;
        // When the rest of the path is not found here, a sibling of the same name gets its turn.
        if (auto found = child->Find(rest)) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    const Owned& siblings = Siblings();
    return int(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Owned& siblings = Siblings();
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (index == SiblingIndex()) return;
    auto self = Detach();
    // The index counts after the removal: moving A to 2 in A, B, C leaves B, C and gives B, C, A.
    siblings.insert(siblings.begin() + index, std::move(self));
    AnnounceMove();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(int(Siblings().size()));
}

// The starting object is visited even if it is switched off; the choice applies to its
// descendants.
void SceneObject::ForEachComponentInTree(Inactive inactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) {
        if (child->activeSelf || inactive == Inactive::Include) child->ForEachComponentInTree(inactive, visit);
    }
}

void SceneObject::Attach(Component* component, RepeatedSteps steps) {
    components.emplace_back(component);
    component->object = this;
    component->repeatedSteps = steps;
    component->AttachStep();
    Lifecycle::Get().Admit(*component);
}

SceneObject::Owned& SceneObject::Siblings() const {
    return parent ? parent->children : rootOf->roots;
}

// Leaves parent and rootOf as they were. The caller must put the returned pointer into a list, or
// the object dies with it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Owned& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    Lifecycle::Get().NoteHierarchyChange();
    return self;
}

void SceneObject::MoveTo(SceneObject* newParent, Scene& newScene) {
    // Detach finds the old list through parent and rootOf, so it has to run before they change;
    // Siblings then finds the new one.
    auto self = Detach();
    parent = newParent;
    rootOf = newParent ? nullptr : &newScene;
    Siblings().push_back(std::move(self));
}

void SceneObject::AnnounceMove() {
    for (size_t i = 0; i < components.size(); ++i) components[i]->MovedInTreeStep();
}

void SceneObject::RefreshActiveState() {
    // The whole tree has its new state before the first step hears of it.
    std::vector<Ref<Component>> affected;
    SpreadActiveState(affected);
    Lifecycle& lifecycle = Lifecycle::Get();
    lifecycle.NoteHierarchyChange();
    for (const auto& component : affected) {
        // A step run earlier in this loop may have led to the end of this component.
        if (component) lifecycle.Refresh(*component);
    }
}

void SceneObject::SpreadActiveState(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // An unchanged object stops the descent, because its descendants depend on its state and their
    // own switches. A child that is off itself thus shields its whole subtree.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& component : components) affected.emplace_back(component.get());
    for (const auto& child : children) child->SpreadActiveState(affected);
}
