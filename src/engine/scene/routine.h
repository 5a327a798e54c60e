#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/tracked.h"

class RunningRoutine;

// What a routine can co_await, besides another Routine and a RoutineHandle.

struct WaitForNextFrame {};

/// Goes on after this frame's late steps; awaited from there, after the next frame's.
struct WaitForEndOfFrame {};

/// Scaled seconds. Like real seconds, it lasts at least until the next frame.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};

struct WaitForRealSeconds {
    explicit WaitForRealSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};

/// Tests at once, without losing a frame when the condition already holds, and then once a frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

/// Refers to a started routine. Awaiting it waits until that routine has finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// From inside its own step, the routine goes on to its next co_await and ends there.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

/// Work that is spread over frames: the return type of a coroutine. It does nothing until it is handed to
/// Component::StartRoutine, or awaited by another routine, which runs it in place and goes on as soon as it ends.
///
/// A routine takes its parameters by value and is never a capturing lambda. When it is a method of a Tracked
/// object and that object goes away, it ends, and a routine that awaits it goes on.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

class Routine::promise_type {
public:
    struct Pause {
        bool skipped;
        promise_type& promise;

        bool await_ready() const { return skipped; }
        void await_suspend(std::coroutine_handle<>) const {}
        /// Passes on the failure of an awaited routine.
        void await_resume() const {
            if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
        }
    };

    promise_type() = default;
    template <class Self, class... Args>
        requires std::is_base_of_v<Tracked, std::remove_cvref_t<Self>>
    explicit promise_type(const Self& self, const Args&...) : subject(self.GetLifetime()) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(WaitForNextFrame);
    Pause await_transform(WaitForEndOfFrame);
    Pause await_transform(WaitForSeconds wait);
    Pause await_transform(WaitForRealSeconds wait);
    Pause await_transform(WaitUntil wait);
    Pause await_transform(const RoutineHandle& other);
    Pause await_transform(Routine inner);

private:
    friend class RunningRoutine;

    RunningRoutine* running = nullptr;
    std::optional<Lifetime> subject;
    std::exception_ptr failure;
};
