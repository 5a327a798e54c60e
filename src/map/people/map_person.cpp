/*
 * Runs one life of a pooled map person: a random skin and pose, a fade over the whole lifetime
 * and, for walkers, a move over the same time. The fade is also the clock, since its completion
 * raises the event that lets the spawner take the person back.
 */
#include "map/people/map_person.h"

#include "app/streaming/resource_address.h"
#include "engine/animation/animation_curve.h"
#include "engine/animation/skeleton_animation.h"
#include "framework/util/list_utils.h"
#include "kitchen/look/bundle_records.h"

using namespace Corvane;

namespace {

// The tweens are used again in each life, so they are rewound before they play.
void PlayOver(UITweener& tween, float seconds) {
    tween.SetTweenLength(seconds);
    tween.ResetToBeginning();
    tween.Play();
}

float OpacityOverLife(float share) {
    // Keys are shares of the lifetime. In a life of 10 seconds the person is fully visible after
    // 0.5 seconds and starts to fade at 9.5.
    static const AnimationCurve CURVE{{0, 0}, {0.05f, 1}, {0.95f, 1}, {1, 0}};
    return CURVE.Evaluate(share);
}

} // namespace

void MapPerson::InitializeStaticCharacter(float lifetime) {
    Appear(lifetime, parts.staticAnimations);
}

void MapPerson::InitializeMoving(float lifetime, Vec2 destination) {
    // Appear puts the person at its parent's origin, which is where the walk starts.
    Appear(lifetime, parts.movingAnimations);
    parts.positionTween->SetFromAndTo(Vec2(0), destination);
    PlayOver(*parts.positionTween, lifetime);
}

void MapPerson::SetSortingOrder(int order) {
    parts.personAnimation->SetSortingOrder(order);
}

void MapPerson::Appear(float lifetime, const std::vector<std::string>& poses) {
    Skeleton& skeleton = parts.personAnimation->GetSkeleton();
    const std::vector<std::string> skins = skeleton.SkinNames();
    skeleton.SetSkin(ListUtils::RandomElement(skins));
    PlayOver(*parts.alphaTween, lifetime);
    // A walker's last life left it at its destination, so the position is cleared for the next
    // one.
    Object().SetLocalPosition(Vec2(0));
    parts.personAnimatorDriver->Trigger(ListUtils::RandomElement(poses));
    StartRoutine(PutPoseOutOfStep());
}

Routine MapPerson::PutPoseOutOfStep() {
    // The pose begins when the animator next moves on, and people who appear together may be given the same one.
    co_await WaitForEndOfFrame();
    parts.animationOffset->SetRandomTrackOffset();
}

Template<MapPerson> MapPersonTemplate() {
    return {"MapPerson", [](Ref<SceneObject> root) {
                // Comes first because the skeleton animation and the animator driver fetched below
                // are expected on the root by then.
                BuildPrefab({"characters", "map_person"}, *root);
                const auto fade = root->AddComponent<TweenSkeletonAnimationColour>(
                    TweenSettings{.tweenCurve = OpacityOverLife}, Colour::White().WithAlpha(0), Colour::White());
                const auto person = root->AddComponent<MapPerson>(MapPerson::Parts{
                    .personAnimation = root->GetComponent<SkeletonAnimation>(),
                    .personAnimatorDriver = DriverOf(root),
                    .animationOffset = root->AddComponent<SkeletonAnimationOffset>(),
                    .alphaTween = fade,
                    .positionTween = root->AddComponent<TweenPosition>(),
                    .staticAnimations = {"Stand", "Wave", "Look"},
                    .movingAnimations = {"Walk", "Stroll"},
                });
                // Ties the end of the fade to the end of the life; without it no spawner would
                // hear that its person is finished.
                fade->OnComplete.Add(person, &MapPerson::HandleFadeOutComplete);
                return person;
            }};
}
