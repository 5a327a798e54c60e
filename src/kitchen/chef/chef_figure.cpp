/*
 * Builds the chef's body and head from look data and attaches them to a parent object. Each maker
 * builds the prefab, sets the skin and then adds the component that stands for the result; the
 * body also gets an item display in each hand. Initialize is a separate step that connects the
 * animation's reveal events to the body.
 */
#include "kitchen/chef/chef_figure.h"

#include "content/core/chef_look_data.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/template.h"
#include "kitchen/look/bundle_records.h"
#include "kitchen/views/ingredient_display.h"

using namespace Corvane;

namespace {

constexpr auto REVEAL_RIGHT_HAND_EVENT = "ShowCarriedItem-1";
constexpr auto REVEAL_LEFT_HAND_EVENT = "ShowCarriedItem-2";
constexpr auto REVEAL_BOTH_HAND_EVENT = "ShowCarriedItem-Both";

// The prefab has to come first, as it brings the skeleton whose skin is set here.
void BuildLook(const ResourceAddress& prefab, const ChefLookData& look, SceneObject& root) {
    BuildPrefab(prefab, root);
    root.GetComponent<SkeletonAnimation>()->GetSkeleton().SetSkin(look.SkinID());
}

Ref<IngredientDisplay> AddCarriedItem(Ref<SceneObject> body, std::string_view hand) {
    // Two above the body's own order, so a body at 3 gives an item at 5.
    const int inFrontOfHead = body->GetComponent<SkeletonAnimation>()->SortingOrder() + 2;
    const auto item = body->Find(hand)->AddChild("Item");
    item->SetLocalPosition({0, 0.42f});
    item->SetLocalScale(Vec2(0.9f));
    AddAnimator(item, "kitchen_pop");
    return item->AddComponent<IngredientDisplay>(item->AddComponent<SpriteRenderer>(nullptr, inFrontOfHead));
}

} // namespace

ChefBody::ChefBody(Ref<AnimatorDriver> bodyAnimation, Ref<IngredientDisplay> leftHandItemDisplay,
                   Ref<IngredientDisplay> rightHandItemDisplay)
    : bodyAnimation(std::move(bodyAnimation)),
      heldItems(std::move(leftHandItemDisplay), std::move(rightHandItemDisplay)) {}

void ChefBody::Initialize() {
    for (const char* reveal : {REVEAL_LEFT_HAND_EVENT, REVEAL_RIGHT_HAND_EVENT, REVEAL_BOTH_HAND_EVENT}) {
        bodyAnimation->AddEvent(reveal, {this, &ChefBody::UpdateHandVisibility});
    }
    // Sets the hands once at the start, without waiting for an animation event.
    UpdateHandVisibility();
}

Ref<ChefBody> MakeChefBody(const ChefBodyData& look, Ref<SceneObject> parent) {
    const auto build = [&](Ref<SceneObject> root) {
        BuildLook(look.BodyTemplateAddress(), look, *root);
        // AddCarriedItem looks up the skeleton and the hand objects, so it can run only once
        // BuildLook has made them.
        return root->AddComponent<ChefBody>(DriverOf(root), AddCarriedItem(root, "HandLeft"),
                                            AddCarriedItem(root, "HandRight"));
    };
    return Template<ChefBody>("Body", build).Instantiate(parent);
}

Ref<ChefHead> MakeChefHead(const ChefHeadData& look, Ref<SceneObject> parent) {
    const auto build = [&](Ref<SceneObject> root) {
        BuildLook(look.HeadTemplateAddress(), look, *root);
        return root->AddComponent<ChefHead>(DriverOf(root));
    };
    return Template<ChefHead>("Head", build).Instantiate(parent);
}
