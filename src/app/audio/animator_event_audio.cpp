/*
 * Routes two event names to the global PlaySFX and StopSFX, and returns false for any other name.
 */
#include "app/audio/animator_event_audio.h"

#include "app/audio/audio_manager.h"

bool AnimatorEventAudio::ReceiveAnimationEvent(std::string_view function, const std::string& sfxURI) {
    if (function == "PlaySFX") {
        PlaySFX(sfxURI);
    } else if (function == "StopSFX") {
        StopSFX(sfxURI);
    } else {
        return false;
    }
    return true;
}
