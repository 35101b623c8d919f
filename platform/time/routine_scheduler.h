#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/time/routine.h"

class Clock;

using RoutineId = uint64_t;

// Keeps every started routine and resumes each one when its wait is over. Routines are grouped by
// owner (a component's key) so an owner's routines can be stopped together.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait; returns 0 when it ended already.
    RoutineId Start(uint64_t owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(uint64_t owner);
    void StopEverything();
    bool HasRoutines(uint64_t owner) const { return ownerCounts_.contains(owner); }
    size_t PendingCount() const;

    // The routine phase of a frame: resumes frame, timed and conditional waits that are over.
    void ResumeFrame();
    // After a physics step: resumes the routines waiting for it.
    void ResumeFixedStep();

    const Clock& clock() const { return clock_; }

private:
    bool IsReady(RoutineTask& task) const;
    void Resume(RoutineTask& task);
    void Stop(RoutineTask& task);
    void Destroy(RoutineTask& task);
    void Compact();

    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::unordered_map<uint64_t, int> ownerCounts_;
    uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
    bool needsCompaction_ = false;
};
