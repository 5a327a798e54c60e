#pragma once

#include <string>

#include "engine/draw/sprite.h"
#include "engine/ui/controls/selectable.h"

namespace kit {

/// Makes a control answer a tap: its face dips, springs back and sounds, and turns grey while the control is locked.
/// Only the face moves, so a press at the very edge does not slip off.
class ControlFeel : public Component {
public:
    /// `lockedSprite` replaces that of the face's image; without one, the face fades instead.
    ControlFeel(Ref<Selectable> control, Ref<SceneObject> face, std::string sound, SpritePtr lockedSprite = {});

    Ref<SceneObject> Face() const { return face; }
    /// Changes what the face shows while the control is not locked.
    void SetSprite(SpritePtr sprite);

    void AttachStep() override;
    void DisableStep() override;

private:
    void HandleTapped();
    void HandleLookChanged();
    void ShowLock();
    Routine SpringBack();

    Ref<Selectable> control;
    Ref<SceneObject> face;
    std::string sound;
    SpritePtr normalSprite;
    SpritePtr lockedSprite;
    bool dipped = false;
};

} // namespace kit
