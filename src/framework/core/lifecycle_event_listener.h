#pragma once

#include "engine/scene/component.h"

/// Tells code that does not own an object about the moments of that object's life. One that is added to a live object
/// is created and enabled before anybody can subscribe.
class LifecycleEventListener : public Component {
public:
    Event<LifecycleEventListener&> OnCreated;
    Event<LifecycleEventListener&> OnEnabled;
    Event<LifecycleEventListener&> OnStarted;
    Event<LifecycleEventListener&> OnDisabled;
    Event<LifecycleEventListener&> OnDestroyed;

    void CreateStep() override { OnCreated(*this); }
    void EnableStep() override { OnEnabled(*this); }
    void StartStep() override { OnStarted(*this); }
    void DisableStep() override { OnDisabled(*this); }
    void DestroyStep() override { OnDestroyed(*this); }
};
