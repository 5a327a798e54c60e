/*
 * Builds a framed picture and sets off a one-time celebration, both for popups that present a
 * world.
 */
#include "map/worlds/world_layouts.h"

#include "app/audio/audio_manager.h"
#include "app/ui_kit/kit.h"

kit::Part<Image> BuildFramedPicture(kit::Node parent, std::string name, Vec2 size) {
    // The frame is 20 larger each way, so a 480 by 360 picture takes up 500 by 380 in a layout.
    const kit::Node frame = kit::Box(parent, std::move(name)).Size(size.x + 20, size.y + 20);
    const auto picture = kit::Picture(frame, "Picture").Size(size.x, size.y);
    kit::Surface(frame, "Frame", "atlas_nodes/Picture_Frame").Fill();
    return picture;
}

void CelebrateOpening(Ref<Corvane::Popup> popup) {
    const auto confetti = kit::Confetti(popup);
    popup->OnOpenComplete.Add(confetti, [popup, confetti] {
        // The handler removes itself, so a later open event of the same popup does not repeat the
        // confetti.
        popup->OnOpenComplete.RemoveAll(confetti.Get());
        confetti->Play();
        PlaySFX("sfx/jingle");
    });
}
