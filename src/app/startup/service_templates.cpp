/*
 * Holds the recipes for the service objects and binds them in the registry. A service of one
 * component goes through `Plain`, while audio, popups, navigation and tutorials have templates of
 * their own. The `Initialize` calls come later, from `PNServiceLocator`, in an order that does not
 * depend on the one here.
 */
#include "app/startup/service_templates.h"

#include "app/audio/audio_manager.h"
#include "app/language/language_manager.h"
#include "app/loading/loading_screen_templates.h"
#include "app/popups/popup_layer.h"
#include "app/streaming/resource_manager.h"
#include "engine/sound/audio_mixer.h"
#include "framework/effects/particle_effects.h"
#include "meta/store/store_manager.h"
#include "progression/clock/time_manager.h"
#include "progression/data_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/pn_analytics_manager.h"
#include "services/backend/pn_backend_controller.h"
#include "services/notifications/android_notification_manager.h"
#include "tutorials/tutorial_manager.h"

using namespace Corvane;

namespace {

/// For a service that is a single component.
template <class T>
Template<T> Plain() {
    // The object is named by the type's own service ID, so a type must declare `SERVICE` to be
    // used here.
    return {std::string(T::SERVICE.ServiceID), [](Ref<SceneObject> root) { return root->AddComponent<T>(); }};
}

Template<AudioManager> AudioManagerTemplate() {
    return {"AudioManager", [](Ref<SceneObject> root) {
                const auto addPlayer = [&](const std::string& name) {
                    // "Music" gives the key "MusicVolume" and "SFX" gives "SFXVolume". Mixer and
                    // player must receive the same key, and renaming a child changes it for both.
                    const std::string volumeKey = name + "Volume";
                    return root->AddChild(name)->AddComponent<SoundPlayer>(std::make_shared<AudioMixer>(volumeKey),
                                                                           volumeKey);
                };
                // C++ leaves the order of evaluating arguments open, so a statement of its own
                // ensures that "Music" is added before "SFX".
                const auto music = addPlayer("Music");
                return root->AddComponent<AudioManager>(music, addPlayer("SFX"));
            }};
}

} // namespace

void BindServiceTemplates() {
    ServiceLocator::BindTemplate(Plain<TimeManager>());
    ServiceLocator::BindTemplate(Plain<ResourceManager>());
    ServiceLocator::BindTemplate(Plain<LanguageManager>());
    ServiceLocator::BindTemplate(Plain<EffectManager>());
    ServiceLocator::BindTemplate(AudioManagerTemplate());
    ServiceLocator::BindTemplate(PopupManagerTemplate());
    ServiceLocator::BindTemplate(NavigationSceneManagerTemplate());
    // This one object is fetched both as `AnalyticsManager` and as `PNAnalyticsManager`.
    ServiceLocator::BindTemplate(Plain<PNAnalyticsManager>());
    ServiceLocator::BindTemplate(Plain<PNBackendController>());
    ServiceLocator::BindTemplate(Plain<DataManager>());
    ServiceLocator::BindTemplate(Plain<AdManager>());
    ServiceLocator::BindTemplate(TutorialManagerTemplate());
    ServiceLocator::BindTemplate(Plain<StoreManager>());
    // The registry starts this through the type `NotificationManager`, so the platform's
    // implementation is chosen only here.
    ServiceLocator::BindTemplate(Plain<AndroidNotificationManager>());
}
