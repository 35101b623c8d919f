#pragma once

#include <iosfwd>
#include <string>

#include "platform/store/preference_store.h"

namespace CLI {
class App;
class Validator;
}  // namespace CLI

// The `kerfel profile` commands: look into a player's profile and change single values, for support,
// testing and scripted set-ups. Reading never changes the file; a file that is not a profile is refused.
class ProfileTool {
public:
    static constexpr int EXIT_KEY_ABSENT = 1;
    static constexpr int EXIT_STORE_FAILED = 2;

    ProfileTool(std::ostream& out, std::ostream& err);

    // Refuses an empty profile path, which would otherwise mean the player's own profile, and a folder,
    // which is never a profile.
    static CLI::Validator ProfilePath();

    // Adds "profile dump|get|set". A command that fails ends the run through CLI::RuntimeError, which
    // carries its exit code.
    void AddCommands(CLI::App& app);

    // Each returns the exit code of its command.
    // Every key with its type and value, as one JSON object sorted by key.
    int Dump(const std::string& path);
    // The value alone; nothing when the key is absent.
    int Get(const std::string& path, const std::string& key);
    // Creates the profile when there is none yet.
    int Set(const std::string& path, const std::string& key, const PreferenceStore::Value& value);

private:
    std::unique_ptr<PreferenceStore> OpenExisting(const std::string& path, bool writable);
    std::unique_ptr<PreferenceStore> CreateProfile(const std::string& path);

    std::ostream& out_;
    std::ostream& err_;
    std::string path_;
    std::string key_;
    int32_t intValue_ = 0;
    float floatValue_ = 0.0f;
    std::string textValue_;
};
