#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Selectable;
enum class RuntimePlatform;

/// Hides its object, once it starts, until a player flag is set.
class TutorialDisabler : public Component {
public:
    explicit TutorialDisabler(std::string enableFlag) : enableFlag(std::move(enableFlag)) {}

    void StartStep() override;

private:
    void HandlePlayerFlagSet(const std::string& flag);

    std::string enableFlag;
};

/// Hides its object for as long as the current world is an event world.
class WorldEventDisabler : public Component {
public:
    void StartStep() override;

private:
    void Apply();
};

/// Hides its object on every platform but those listed.
class PlatformDependentEnabled : public Component {
public:
    explicit PlatformDependentEnabled(std::vector<RuntimePlatform> enabledPlatform)
        : enabledPlatform(std::move(enabledPlatform)) {}

    void StartStep() override;

private:
    std::vector<RuntimePlatform> enabledPlatform;
};

/// Shows one set of objects online and another offline. It looks only when it is enabled.
class ConnectionDisabler : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    ConnectionDisabler(Objects enableWhileConnected, Objects enableWhileDisconnected)
        : enableWhileConnected(std::move(enableWhileConnected)),
          enableWhileDisconnected(std::move(enableWhileDisconnected)) {}

    void EnableStep() override;

private:
    Objects enableWhileConnected;
    Objects enableWhileDisconnected;
};

/// Lets controls be used only online. It looks only when it is enabled.
class ConnectionInteractablility : public Component {
public:
    explicit ConnectionInteractablility(std::vector<Ref<Selectable>> selectables)
        : selectables(std::move(selectables)) {}

    void EnableStep() override;

private:
    std::vector<Ref<Selectable>> selectables;
};
