/*
 * Builds an appliance's figure in the scene from a record in a bundle. Both public functions go
 * through ViewTemplate, which loads the record when the template is made and keeps it in the
 * builder, so each figure built later reads its layout, particles, motion, skins and sound from
 * that one record. The view component comes last, because it takes the finished parts.
 */
#include "app/streaming/resource_address.h"
#include "engine/assets/assets.h"
#include "engine/draw/sprite_renderer.h"
#include "kitchen/look/bundle_records.h"
#include "kitchen/look/kitchen_particles.h"
#include "kitchen/views/appliance_view.h"

using namespace Corvane;

namespace {

OrderedMap<std::string, ApplianceView::Skin> ReadSkins(const KeyedRecord& description) {
    OrderedMap<std::string, ApplianceView::Skin> skins;
    for (const auto& [skinID, value] : description.RecordAt("skins")) {
        const KeyedRecord& pictures = value.AsRecord();
        // The braces fill a skin by position, so this order has to match the order in which Skin
        // takes its pictures.
        skins[skinID] = {SpriteAt(pictures, "idle"), SpriteAt(pictures, "active"), SpriteAt(pictures, "burning")};
    }
    return skins;
}

ApplianceView::Parts BuildAppliance(Ref<SceneObject> root, const KeyedRecord& description) {
    const auto body = root->AddChild("Body");
    const auto foodRoot = body->AddChild("Food");
    // The record gives pixels, and the division turns them into scene units.
    const Vec2 food = PairAt(description, "food") / PIXELS_PER_UNIT;
    foodRoot->SetLocalPosition(food);
    foodRoot->SetLocalScale(Vec2(description.Get("foodScale", 1.0f)));

    // The 0.3 is already in scene units, so it is added after the division: food at (1, 0.5) puts
    // steam, wisps and smoke at (1, 0.8), while flames stay at (1, 0.5).
    const Vec2 aboveFood = food + Vec2(0, 0.3f);
    if (description.Get("steam", false)) AddParticles(root, "Steam", KitchenParticles::Steam(), aboveFood, 3);
    AddParticles(root, "Wisps", KitchenParticles::Wisps(), aboveFood, 3);
    AddParticles(root, "Smoke", KitchenParticles::Smoke(), aboveFood, 3);
    AddParticles(root, "Flames", KitchenParticles::Flames(), food, 4);

    const auto animator = AddAnimator(root, "kitchen_appliance");
    // Any motion other than "shake" leaves the flag false.
    animator->SetBoolean("Shakes", description.Get<std::string>("motion") == "shake");
    return {.applianceAnimationController = animator,
            .body = body->AddComponent<SpriteRenderer>(),
            .foodRoot = foodRoot,
            .skins = ReadSkins(description),
            .cookingSound = description.Get<std::string>("sound", "sfx/sizzle")};
}

template <class View>
Template<View> ViewTemplate(const ResourceAddress& address) {
    // The record is captured by value, since the builder runs after this function has returned.
    return {address.FileAddress(), [description = LoadBundleRecord(address)](Ref<SceneObject> root) {
                return root->AddComponent<View>(BuildAppliance(root, description));
            }};
}

} // namespace

Template<ApplianceView> ApplianceViewTemplate(const ResourceAddress& description) {
    return ViewTemplate<ApplianceView>(description);
}

Template<RecipeApplianceView> RecipeApplianceViewTemplate(const ResourceAddress& description) {
    return ViewTemplate<RecipeApplianceView>(description);
}
