#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

/// The game's own little commercial, which stands in for every video ad: a few slides under a countdown. It stays,
/// on its last slide, until its object is destroyed.
class HouseClip : public Component {
public:
    static constexpr int SECONDS_PER_SLIDE = 2;

    struct Parts {
        std::vector<Ref<SceneObject>> slides;
        Ref<Text> countdown;
        Ref<Button> close;
        /// Switched on at the end.
        Ref<SceneObject> finale;
    };

    explicit HouseClip(Parts parts) : parts(std::move(parts)) {}

    Ref<Button> CloseButton() const { return parts.close; }

    Event<> OnWatched;

private:
    void StartStep() override { StartRoutine(Play()); }
    Routine Play();

    Parts parts;
};

/// Fills a canvas with the clip.
Ref<HouseClip> LayOutHouseClip(Ref<SceneObject> root);
