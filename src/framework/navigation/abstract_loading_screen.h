#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Corvane::inline SceneManagement {

/// Covers the display while scenes change. There is one of each kind for the whole run, switched off while closed.
/// A request that the current state does not accept is ignored; an accepted one cancels the opposite animation.
class AbstractLoadingScreen : public Component {
public:
    enum class LoadingScreenState { Closed, Opening, Open, Closing };

    /// What a kind of screen needs to know about one showing.
    class ILoadingScreenData {
    public:
        virtual ~ILoadingScreenData() = default;
    };
    using SetupData = std::shared_ptr<const ILoadingScreenData>;

    /// The screen stays fully open for at least `minimumDisplayTime` real seconds.
    explicit AbstractLoadingScreen(float minimumDisplayTime) : minimumDisplayTime(minimumDisplayTime) {}

    Event<> OnLoadingScreenWillOpen;
    Event<> OnLoadingScreenOpen;
    Event<> OnLoadingScreenWillClose;
    Event<> OnLoadingScreenClosed;

    /// The name of the template it was made from.
    std::string LoadingScreenID() const;
    LoadingScreenState State() const { return currentLoadingScreenState; }

    /// Accepted when closed or closing.
    void Open(const SetupData& data = {});
    void OpenImmediate(const SetupData& data = {});
    /// Accepted when open or opening.
    void Close();
    /// Also skips the minimum display time.
    void CloseImmediate();

    /// From 0 to 1, while a scene loads.
    virtual void SetPercentageLoaded(float /*percentLoaded*/) {}

protected:
    virtual void HandleLoadingData(const SetupData& /*data*/) {}
    virtual void OpenComplete();
    virtual void CloseComplete();

    virtual Routine AnimateOpen() = 0;
    virtual Routine AnimateClosed() = 0;
    virtual void InstantOpen() = 0;
    virtual void InstantClose() = 0;

private:
    bool IsOpenOrOpening() const;
    bool BeginOpening(const SetupData& data);
    bool BeginClosing();
    Routine OpenRoutine();
    Routine CloseRoutine();

    float minimumDisplayTime;
    double openTime = 0;
    LoadingScreenState currentLoadingScreenState = LoadingScreenState::Closed;
    RoutineHandle transition;
};

} // namespace Corvane::inline SceneManagement
