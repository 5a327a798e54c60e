#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "framework/popups/animated_popup.h"

class Image;
class Text;
class WorldData;

/// Announces a newly unlocked world or, after the last one, that more are to come.
class WorldUnlockedPopup : public Corvane::AnimatedPopup {
public:
    static constexpr const char* POPUP_ID = "New_World_Unlocked_Popup";

    struct Parts {
        std::vector<Ref<SceneObject>> newWorldDisplay;
        std::vector<Ref<SceneObject>> comingSoonDisplay;
        Ref<Image> unlockedWorldImage;
        Ref<Text> unlockedWorldName;
    };

    explicit WorldUnlockedPopup(Parts parts) : parts(std::move(parts)) {}

    /// Null shows the coming-soon notice. Sets the player flag that keeps either from being shown again.
    void Initialize(const std::shared_ptr<WorldData>& nextWorld);

private:
    Parts parts;
};

Template<WorldUnlockedPopup> WorldUnlockedPopupTemplate();
