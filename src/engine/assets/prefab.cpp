/*
 * Turns a tree of PrefabNode descriptions into scene objects. Build starts at the root and
 * BuildNode calls itself for the children, with the root's ui flag alone deciding whether the
 * whole copy gets canvas or world components. World positions, sprite sizes and colliders are
 * divided by PIXELS_PER_UNIT here, while canvas ones stay in art pixels. Copies share one
 * read-only node tree, so building must not change it.
 */
#include "engine/assets/prefab.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/assets/prefab_node.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_graphic.h"

namespace {

void AddWorldLooks(SceneObject& object, const PrefabNode& node, int order) {
    if (node.sprite) {
        const auto renderer = object.AddComponent<SpriteRenderer>(node.sprite, order);
        renderer->SetColour(node.colour);
        if (node.size && node.tiled) renderer->SetTiled(*node.size / PIXELS_PER_UNIT);
        if (node.size && !node.tiled) renderer->SetSliced(*node.size / PIXELS_PER_UNIT);
    }
    if (node.skeleton) object.AddComponent<SkeletonAnimation>(node.skeleton, order);
    if (node.particles) object.AddComponent<ParticleSystem>(*node.particles, order);
    if (node.collider) {
        object.AddComponent<Collider2D>(node.collider->Size() / PIXELS_PER_UNIT,
                                        node.collider->Centre() / PIXELS_PER_UNIT);
    }
}

// Unlike in the world, where the looks add up, a canvas object gets just the first it has of
// sprite, skeleton and particles. Its order and collider are not used.
void AddCanvasLooks(SceneObject& object, const PrefabNode& node) {
    RectTransform& rect = RectTransform::Of(object);
    // A given size wins, then the sprite's own; an object with neither gets a size of zero.
    rect.SetSize(node.size.value_or(node.sprite ? node.sprite->Size() : Vec2(0)));
    if (node.sprite) {
        rect.SetPivot(node.sprite->Pivot());
        const auto image =
            object.AddComponent<Image>(node.sprite, node.tiled ? ImageType::Tiled : ImageType::Stretched);
        image->SetColour(node.colour);
        // Code that wants this picture to be a raycast target has to turn that on in the copy.
        image->SetRaycastTarget(false);
    } else if (node.skeleton) {
        object.AddComponent<SkeletonGraphic>(node.skeleton);
    } else if (node.particles) {
        ParticleGraphic::AddTo(object, *node.particles);
    }
}

// An empty skin or play name leaves that part of the skeleton as it was created.
void DressSkeleton(Skeleton& skeleton, const PrefabNode& node) {
    skeleton.SetColour(node.colour);
    if (!node.skin.empty()) skeleton.SetSkin(node.skin);
    if (!node.play.empty()) skeleton.SetAnimation(0, node.play, true);
}

void BuildNode(SceneObject& object, const PrefabNode& node, bool onCanvas, int parentOrder) {
    // A node without an order takes its parent's. Under a root with none, a child of order 5
    // passes 5 on to its own children, while its siblings without an order get 0.
    const int order = node.order.value_or(parentOrder);
    if (onCanvas) {
        AddCanvasLooks(object, node);
        RectTransform::Of(object).SetAnchoredPosition(node.placement.position);
    } else {
        AddWorldLooks(object, node, order);
        object.SetLocalPosition(node.placement.position / PIXELS_PER_UNIT);
    }
    object.SetLocalRotation(node.placement.rotation);
    object.SetLocalScale(node.placement.scale);
    object.SetActive(node.active);
    if (node.data) object.AddComponent<PrefabData>(*node.data);

    // This has to follow the adding of the looks, which is what puts the skeleton component on the
    // object.
    Skeleton* skeleton = node.skeleton ? Skeleton::On(object) : nullptr;
    if (skeleton) DressSkeleton(*skeleton, node);
    for (const PrefabNode& childNode : node.children) {
        const auto child = object.AddChild(childNode.name);
        // Positions count from the parent's pivot, on a canvas as in the world.
        if (onCanvas)
            RectTransform::Of(*child).SetAnchors(RectTransform::Of(object).Pivot(), RectTransform::Of(object).Pivot());
        BuildNode(*child, childNode, onCanvas, order);
        if (skeleton && !childNode.follow.empty()) skeleton->AddFollower(childNode.follow, child);
    }
    if (node.animator) object.AddComponent<Animator>(node.animator);
}

} // namespace

Prefab::Prefab(std::string name, const KeyedRecord& record)
    : name(std::move(name)), rootNode(std::make_shared<PrefabNode>(PrefabNode::Read(record))) {}

Template<SceneObject> Prefab::AsTemplate() const {
    // The builder holds a copy of the prefab, which shares the node tree, so the template still
    // works after this prefab is destroyed.
    return {name, [prefab = *this](Ref<SceneObject> root) {
                prefab.Build(*root);
                return root;
            }};
}

void Prefab::Build(SceneObject& root) const {
    BuildNode(root, *rootNode, rootNode->ui, 0);
}
