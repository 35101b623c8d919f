#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

class RoutineScheduler;
struct RoutineTask;

// A step-by-step procedure that the frame loop resumes after each wait, written as a C++20 coroutine:
//
//     Routine Blink() {
//         co_await Wait::seconds(0.5f);
//         ...
//     }
//     StartRoutine(Blink());
//
// A routine belongs to a component and never outlives it. Member functions and capture-free lambdas
// make good routines; a capturing lambda does not (its captures die with the lambda object).
// Awaiting another Routine runs it to its end before going on.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        Handle continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

enum class RoutineWait { None, Frame, ScaledSeconds, RealSeconds, FixedStep, Until, While };

// One started routine (with the routines it awaits) as the scheduler keeps it.
struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    uint64_t owner = 0;
    Routine::Handle root;
    Routine::Handle current;
    RoutineWait wait = RoutineWait::None;
    double target = 0.0;
    uint64_t since = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool failed = false;

    void Wait(Routine::Handle awaiting, RoutineWait kind, double duration = 0.0,
              std::function<bool()> condition = {});
};

namespace Wait {

struct Awaiter {
    RoutineWait kind;
    double duration = 0.0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) {
        awaiting.promise().task->Wait(awaiting, kind, duration, condition);
    }
    void await_resume() const noexcept {}
};

// Scaled seconds: frozen while the time scale is 0.
inline Awaiter seconds(float duration) {
    return {RoutineWait::ScaledSeconds, duration, {}};
}
// Real seconds: go on whatever the time scale.
inline Awaiter realtime(float duration) {
    return {RoutineWait::RealSeconds, duration, {}};
}
// Until the routine phase of the next frame.
inline Awaiter frame() {
    return {RoutineWait::Frame, 0.0, {}};
}
// Until after the next physics step.
inline Awaiter fixed_step() {
    return {RoutineWait::FixedStep, 0.0, {}};
}
// Checked once a frame, from the next frame on.
inline Awaiter until(std::function<bool()> predicate) {
    return {RoutineWait::Until, 0.0, std::move(predicate)};
}
inline Awaiter while_(std::function<bool()> predicate) {
    return {RoutineWait::While, 0.0, std::move(predicate)};
}

}  // namespace Wait
