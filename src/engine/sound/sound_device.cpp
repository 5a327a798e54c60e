#include "engine/sound/sound_device.h"

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/sound_system.h"
#include "engine/sound/voice.h"

namespace {

/// 23 ms: less than a frame, and enough not to run dry.
constexpr Uint16 BUFFER_SAMPLES = 1024;

void Render(void* mix, Uint8* bytes, int size) {
    static_cast<VoiceMix*>(mix)->Render({reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)});
}

/// While it exists, keeps ALSA from printing a line for every device that it fails to find. Its library is looked up
/// at run time, as SDL does it, so the game runs without it.
class QuietAlsa {
public:
    QuietAlsa() { SetHandler(Ignore); }
    ~QuietAlsa() { SetHandler(nullptr); }

private:
    static void Ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}
    using Handler = decltype(&Ignore);

    void SetHandler(Handler handler) const {
        void* setter = library ? SDL_LoadFunction(library.get(), "snd_lib_error_set_handler") : nullptr;
        if (setter) reinterpret_cast<int (*)(Handler)>(setter)(handler);
    }

    std::unique_ptr<void, decltype(&SDL_UnloadObject)> library{SDL_LoadObject("libasound.so.2"), SDL_UnloadObject};
};

} // namespace

SoundDevice::SoundDevice() : mix(std::make_shared<VoiceMix>()) {
    const SDL_AudioSpec wanted{.freq = AudioClip::FREQUENCY,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BUFFER_SAMPLES,
                               .callback = Render,
                               .userdata = mix.get()};
    const QuietAlsa quiet;
    subsystemStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemStarted) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        Log::Info("Playing without sound: {0}", SDL_GetError());
        return;
    }
    SoundSystem::Get().PlayThrough(mix);
    Engine::Current().OnPause.Add(this, &SoundDevice::HandlePause);
    HandlePause(Engine::Current().IsPaused());
}

SoundDevice::~SoundDevice() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (device != 0 && Engine::Exists()) SoundSystem::Get().PlayThrough(nullptr);
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::HandlePause(bool paused) const {
    SDL_PauseAudioDevice(device, paused ? 1 : 0);
}
