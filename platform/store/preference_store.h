#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/thread_current.h"

class Log;

// A store operation that could not be done at all (the profile tools' missing or foreign file).
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's key-value preferences: 32-bit ints, 32-bit floats and texts under case-sensitive keys.
// Every value lives in an in-memory cache; changes reach the SQLite file in one transaction about a
// second after the first unsaved write (`Tick`), on focus loss and at exit (`Flush`).
// The store created last on a thread is that thread's `Current()` store until it is destroyed.
class PreferenceStore : public ThreadCurrent<PreferenceStore> {
public:
    using Value = std::variant<int32_t, float, std::string>;

    // Why the player's progress cannot reach the profile file.
    enum class SaveProblem { DiskFull, ReadOnly, InUse, NotAFile, Unopenable };
    // Told once per store, the first time its progress cannot be saved.
    using SaveProblemHandler = std::function<void(SaveProblem)>;

    // Seconds between the first unsaved change and the flush that `Tick` makes.
    static constexpr double FLUSH_DELAY = 1.0;
    // After the first failed flush is logged, further failures are logged at most this often.
    static constexpr double FAILURE_LOG_INTERVAL = 300.0;

    // The game's way in: opens or creates the profile at `path`. A file that SQLite finds is not a
    // database, or that fails its integrity check, is renamed aside with a timestamp, one log line says
    // so, and a fresh profile starts. A profile out of reach for now (a full disk, a lock held too long,
    // a read-only folder) and a folder at `path` are left where they are: one log line says why, and the
    // game plays on in memory, its progress unsaved (see OnSaveProblem).
    static std::unique_ptr<PreferenceStore> OpenProfile(const std::string& path, Log& log);
    // The profile tools' way in: the file must exist and be a profile, else StoreError naming the file.
    // The file is never moved; with `writable` false it is never changed, nor is any file made beside it.
    static std::unique_ptr<PreferenceStore> OpenExisting(const std::string& path, bool writable, Log& log);
    // A store without a file (nothing is ever written to disk).
    static std::unique_ptr<PreferenceStore> InMemory(Log& log);

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key, or a key holding another type, reads as the default.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    std::optional<Value> Find(std::string_view key) const;
    // Every stored key with its value, sorted by key.
    std::vector<std::pair<std::string, Value>> Entries() const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();

    // Writes every unsaved change in one transaction. On failure the error is logged, the changes stay
    // unsaved (a later flush retries) and the cached values stay as they are; returns false.
    bool Flush();
    // Flushes once FLUSH_DELAY seconds have passed since the first unsaved change.
    void Tick(double realtimeSeconds);
    bool HasUnsavedChanges() const;
    // `handler` hears of the first problem that keeps progress from being saved: at once when the profile
    // could not be opened, else at the first failed flush.
    void OnSaveProblem(SaveProblemHandler handler);

    // The file behind the store; empty for an in-memory store.
    const std::string& path() const;

    static PreferenceStore* Current();

private:
    struct Impl;
    explicit PreferenceStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
