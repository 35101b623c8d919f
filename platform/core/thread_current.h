#pragma once

// For the services each running game makes for itself: the one made last on a thread, and still alive, is
// that thread's current one, so one process can run a game per thread, or build a fresh game per test. When
// the current one goes, the one made before it is current again.
template <class T>
class ThreadCurrent {
public:
    ThreadCurrent(const ThreadCurrent&) = delete;
    ThreadCurrent& operator=(const ThreadCurrent&) = delete;

protected:
    ThreadCurrent() : previous_(latest_) { latest_ = this; }
    ~ThreadCurrent() {
        if (latest_ == this) {
            latest_ = previous_;
        }
    }

    // Null when there is none on this thread.
    static T* Latest() { return static_cast<T*>(latest_); }

private:
    static inline thread_local ThreadCurrent* latest_ = nullptr;
    ThreadCurrent* previous_;
};
