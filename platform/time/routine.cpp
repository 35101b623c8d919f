/*
 * Passes control between nested routines and records in their shared RoutineTask what the
 * scheduler needs to know. Awaiting a routine makes it the task's current one, a wait notes when
 * that one may go on, and finishing hands control back to the awaiting routine, or marks the task
 * finished when there is none.
 */
#include "platform/time/routine.h"

#include <exception>
#include <string>

#include "platform/log/log.h"
#include "platform/time/clock.h"
#include "platform/time/routine_scheduler.h"

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    promise_type& promise = finished.promise();
    RoutineTask* task = promise.task;
    // After a failure the awaiting routine is not resumed, so the error ends the whole chain.
    if (promise.continuation && !task->failed) {
        task->current = promise.continuation;
        return promise.continuation;
    }
    task->finished = true;
    // Control returns to whoever resumed the task; the frame stays suspended until it is
    // destroyed.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const {
    // A failing routine ends, with its callers; the game goes on.
    task->failed = true;
    // Rethrows the exception in flight only to learn its type for the log.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Current().Error(std::string("Routine stopped by an error: ") + error.what());
    } catch (...) {
        Log::Current().Error("Routine stopped by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    promise_type& promise = handle_.promise();
    promise.continuation = awaiting;
    // The awaited routine joins the caller's task, so its own waits and errors land there.
    promise.task = awaiting.promise().task;
    promise.task->current = handle_;
    return handle_;
}

void RoutineTask::Wait(Routine::Handle awaiting, RoutineWait kind, double duration,
                       std::function<bool()> condition) {
    const Clock& clock = scheduler->clock();
    current = awaiting;
    wait = kind;
    predicate = std::move(condition);
    // The count at the start of the wait; the scheduler resumes only once it has grown.
    since = kind == RoutineWait::FixedStep ? clock.fixedStepCount() : clock.frameCount();
    if (kind == RoutineWait::ScaledSeconds) {
        target = clock.time() + duration;
    } else if (kind == RoutineWait::RealSeconds) {
        target = clock.realtimeSinceStartup() + duration;
    }
}
