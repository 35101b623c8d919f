/*
 * Starts routines, resumes them when their waits are over and destroys them when they finish, fail
 * or are stopped. Start runs a routine at once to its first wait; after that ResumeFrame serves
 * every kind of wait but fixed steps, which belong to ResumeFixedStep. A destroyed task keeps its
 * place in the list with an empty root until Compact removes it, which waits until no resume is
 * under way.
 */
#include "platform/time/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log/log.h"
#include "platform/time/clock.h"

namespace {
// Waits end on the first frame whose clock has reached the target; frame times such as 1/60 s do
// not sum exactly, so a hair of slack keeps "0.5 s" at 30 frames.
constexpr double TIME_TOLERANCE = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineId RoutineScheduler::Start(uint64_t owner, Routine routine) {
    // From here on the scheduler owns the coroutine frame, and Destroy frees it.
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return 0;
    }
    auto task = std::make_unique<RoutineTask>();
    task->scheduler = this;
    task->id = nextId_++;
    task->owner = owner;
    task->root = handle;
    task->current = handle;
    handle.promise().task = task.get();
    // Stays valid if the routine starts others and the list reallocates, because each task has its
    // own heap object.
    RoutineTask& started = *task;
    tasks_.push_back(std::move(task));
    ++ownerCounts_[owner];
    // Holds off Compact in nested calls, which could otherwise delete this task while it is still
    // in use.
    ++resumeDepth_;
    Resume(started);
    --resumeDepth_;
    // A routine that ended during its first run has an empty root and gives 0, as there is nothing
    // left to stop.
    const RoutineId id = started.root ? started.id : 0;
    Compact();
    return id;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& task : tasks_) {
        if (task->id == id && task->root) {
            Stop(*task);
            return;
        }
    }
}

void RoutineScheduler::StopAll(uint64_t owner) {
    if (!HasRoutines(owner)) {
        return;
    }
    for (auto& task : tasks_) {
        if (task->owner == owner && task->root) {
            Stop(*task);
        }
    }
    Compact();
}

void RoutineScheduler::StopEverything() {
    for (auto& task : tasks_) {
        if (task->root) {
            Stop(*task);
        }
    }
    Compact();
}

size_t RoutineScheduler::PendingCount() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                             [](const auto& task) { return task->root && !task->stopped; }));
}

void RoutineScheduler::ResumeFrame() {
    ++resumeDepth_;
    // Routines started during this phase have already run to their first wait.
    const size_t count = tasks_.size();
    // Goes by index because a resumed routine may start another, and the growing list would
    // invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.root && !task.stopped && task.wait != RoutineWait::FixedStep && IsReady(task)) {
            Resume(task);
        }
    }
    --resumeDepth_;
    Compact();
}

void RoutineScheduler::ResumeFixedStep() {
    ++resumeDepth_;
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        // A wait begun when the count was 5 ends once it reaches 6, so a routine passes at most
        // one fixed-step wait per step.
        if (task.root && !task.stopped && task.wait == RoutineWait::FixedStep &&
            clock_.fixedStepCount() > task.since) {
            Resume(task);
        }
    }
    --resumeDepth_;
    Compact();
}

bool RoutineScheduler::IsReady(RoutineTask& task) const {
    // No wait ends in the frame it began, not even one of zero seconds; a condition is first
    // checked on the next frame.
    if (clock_.frameCount() <= task.since) {
        return false;
    }
    switch (task.wait) {
        case RoutineWait::ScaledSeconds:
            return clock_.time() + TIME_TOLERANCE >= task.target;
        case RoutineWait::RealSeconds:
            return clock_.realtimeSinceStartup() + TIME_TOLERANCE >= task.target;
        case RoutineWait::Until:
        case RoutineWait::While:
            try {
                // Until is ready when the condition is true, While when it is false.
                return task.predicate() == (task.wait == RoutineWait::Until);
            } catch (const std::exception& error) {
                Log::Current().Error(std::string("Routine stopped by an error in its wait condition: ") +
                                     error.what());
                // Reporting a failed task as ready sends it to Resume, which destroys it without
                // running it again.
                task.failed = true;
                return true;
            }
        default:
            return true;
    }
}

void RoutineScheduler::Resume(RoutineTask& task) {
    if (!task.failed) {
        task.running = true;
        // Cleared before resuming, since the routine records its next wait during the call.
        task.wait = RoutineWait::None;
        task.current.resume();
        task.running = false;
    }
    if (task.finished || task.failed || task.stopped) {
        Destroy(task);
    }
}

void RoutineScheduler::Stop(RoutineTask& task) {
    task.stopped = true;
    // A routine that stops itself keeps running until its next wait; Resume then destroys it.
    if (!task.running) {
        Destroy(task);
    }
}

void RoutineScheduler::Destroy(RoutineTask& task) {
    if (!task.root) {
        return;
    }
    // Destroying the outermost frame destroys the routines it awaits as well.
    Routine::Handle root = std::exchange(task.root, {});
    task.current = {};
    task.predicate = nullptr;
    const auto count = ownerCounts_.find(task.owner);
    // Dropping owners at zero keeps the map to those that still have routines.
    if (count != ownerCounts_.end() && --count->second == 0) {
        ownerCounts_.erase(count);
    }
    needsCompaction_ = true;
    // Comes last because destructors of the routine's locals run here and may call the scheduler,
    // which by now sees this task as gone.
    root.destroy();
}

void RoutineScheduler::Compact() {
    if (resumeDepth_ > 0 || !needsCompaction_) {
        return;
    }
    needsCompaction_ = false;
    std::erase_if(tasks_, [](const auto& task) { return !task->root; });
}
