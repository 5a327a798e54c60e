/*
 * Passes each request on to whichever engine is current and keeps no state of its own. The paths
 * and the language are returned by reference, so copy them if they must outlast that engine.
 */
#include "engine/core/application.h"

#include <algorithm>

#include "engine/core/engine.h"

const std::string& Application::PersistentDataPath() {
    return Engine::Current().Setup().dataFolder;
}

const std::string& Application::StreamingAssetsPath() {
    return Engine::Current().Setup().assetsFolder;
}

const std::string& Application::SystemLanguage() {
    return Engine::Current().Setup().language;
}

bool Application::UsesPlainFiles() {
    return Engine::Current().Setup().plainFiles;
}

int Application::TargetFrameRate() {
    return Engine::Current().Timing().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Both 0 and -5 are stored as 1, so this never sets a rate that cannot be divided by.
    Engine::Current().Timing().targetFrameRate = std::max(framesPerSecond, 1);
}

void Application::Abort(const std::string& reason) {
    Engine::Current().Abort(reason);
}
