/*
 * Starts the game on a desktop and turns its outcome into an exit code. The command line is parsed
 * into the setup first; Play then creates the window and engine, starts the game and runs the loop
 * until it ends. A failure comes back either as Play's text or as an exception, and both end in
 * CommandLine::Fail.
 */
#include <random>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture.h"
#include "engine/program/command_line.h"
#include "engine/program/desktop_loop.h"
#include "engine/program/run_folders.h"
#include "engine/render/window.h"
#include "platform/local/desktop_notifier.h"
#include "platform/local/local_notifications.h"

namespace {

void ShowNotificationsOnDesktop(DesktopLoop& loop) {
    using Notification = INotificationService::Notification;
    // Only the local service has a Poll to drive, so with any other service the cast gives null
    // and nothing is hooked up.
    auto* notifications = dynamic_cast<LocalNotifications*>(Platform::Get().notifications.get());
    if (!notifications) return;
    loop.OnIdle.Add(notifications, &LocalNotifications::Poll);
    notifications->OnDisplay.Add(notifications,
                                 [](const Notification& due) { ShowDesktopNotification(due.title, due.text); });
}

/// Gives the reason when the game gave up, and otherwise nothing.
std::string Play(const EngineSetup& setup, const Window::Settings& windowSettings) {
    // The order of these objects matters, since they are destroyed in reverse: first the loop,
    // then the engine, the window and the folders.
    const RunFolders folders(setup);
    Window window(windowSettings);
    Engine engine(setup);
    window.SyncScreen();

    DesktopLoop loop(window);
    // Decoding its atlas would hold the first frame back.
    loop.OnFirstFrameShown.Add(Callback<>::Unowned([&window] {
        // The window is captured by reference, which holds because it is declared before the loop
        // and outlives it. If the sprite is not found, the icon is left alone.
        if (const SpritePtr icon = Assets::TryFindSprite("atlas_app/App_Icon")) {
            window.SetIcon(icon->GetTexture().Load(icon->GetTexture().RenditionFor(1)));
        }
    }));
    ShowNotificationsOnDesktop(loop);
    StartGame();
    loop.Run();
    // The returned text is built before the engine is destroyed.
    return engine.AbortReason();
}

} // namespace

int main(int argc, char** argv) {
    // The seed joins two draws, the first in the upper 32 bits and the second in the lower: draws
    // of 1 and 2 give 4294967298.
    EngineSetup setup{.clock = std::make_shared<SystemClock>(),
                      .seed = uint64_t{std::random_device()()} << 32 | std::random_device()(),
                      .dataFolder = Folders::DefaultData(),
                      .language = DesktopLanguage()};
    CommandLine::Size size;
    // The flag is bound to this variable, which has its final value only after Parse.
    bool fullScreen = false;

    CLI::App app("Pantoro, a cooking and time-management game.", "pantoro");
    CommandLine::AddSharedOptions(app, setup, size);
    app.add_flag("--fullscreen", fullScreen, "Start in full screen; F11 switches");
    app.set_version_flag("--version", Format("{0} {1}", Application::NAME, Application::VERSION));
    // A status means that the program ends here with it; without one, the game starts.
    if (const auto status = CommandLine::Parse(app, argc, argv)) return *status;

    try {
        const std::string failure = Play(setup, {Application::NAME, size.width, size.height, fullScreen});
        return failure.empty() ? 0 : CommandLine::Fail(app, failure);
    } catch (const std::exception& error) {
        return CommandLine::Fail(app, error.what());
    }
}
