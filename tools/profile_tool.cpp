/*
 * Offers a player profile's stored values on the command line: where it is, all of it, one key, or
 * a change to one key. AddCommands binds the options to this object's fields, and each callback
 * passes those fields to Dump, Get or Set and the returned exit code to Finish. The three open the
 * store afresh through OpenExisting or CreateProfile, which print the reason and return null when
 * that fails. Reading commands open the store as not writable, and just Set asks for a writable
 * one.
 */
#include "tools/profile_tool.h"

#include <CLI/CLI.hpp>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "platform/log/log.h"
#include "platform/store/default_profile_path.h"

namespace {

// Floats kept as floats, so they print in their own shortest form ("0.1", not "0.10000000149011612").
using ProfileJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// to_chars without a precision writes the shortest digits that read back as the same float. It
// adds no terminating zero, so the text is cut at the returned end.
std::string ShortestText(float value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}

// For std::visit, which picks the overload by the type held. Floats go through ShortestText so
// that "get" shows 0.1 rather than the stream's own rounding of longer values.
struct ValueText {
    std::ostream& out;
    void operator()(int32_t value) const { out << value; }
    void operator()(float value) const { out << ShortestText(value); }
    void operator()(const std::string& value) const { out << value; }
};

// The type is written beside the value because JSON has a single number type; the names are those
// of the options "--int", "--float" and "--text" that store such a value.
ProfileJson ToJson(const PreferenceStore::Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return {{"type", "int"}, {"value", *number}};
    }
    if (const auto* real = std::get_if<float>(&value)) {
        return {{"type", "float"}, {"value", *real}};
    }
    return {{"type", "text"}, {"value", std::get<std::string>(value)}};
}

// CLI11 callbacks return nothing, so a failing code leaves as an exception, and 0 returns
// normally.
void Finish(int exitCode) {
    if (exitCode != 0) {
        throw CLI::RuntimeError(exitCode);
    }
}

}  // namespace

ProfileTool::ProfileTool(std::ostream& out, std::ostream& err)
    : out_(out), err_(err), path_(DefaultProfilePath()) {}

// CLI11 takes an empty string from a validator as success and any other text as the error to show.
CLI::Validator ProfileTool::ProfilePath() {
    return CLI::Validator(
        [](const std::string& path) -> std::string {
            if (path.empty()) {
                return "the profile path is empty";
            }
            // False for a path where nothing exists, so "set" can still name a profile that is yet
            // to be created.
            if (std::filesystem::is_directory(path)) {
                return path + " is a folder, not a profile file";
            }
            return "";
        },
        "PROFILE");
}

void ProfileTool::AddCommands(CLI::App& app) {
    CLI::App* profile = app.add_subcommand("profile", "Look into or change a player profile");
    profile->require_subcommand(1);
    const auto addPath = [this](CLI::App* command) {
        // The commands share `path_`, which works because exactly one of them runs.
        // capture_default_str shows the default path in the help.
        command->add_option("--profile", path_, "Profile file")->capture_default_str()->check(ProfilePath());
    };

    // Has no "--profile" option, so it prints the default path the constructor stored.
    CLI::App* where = profile->add_subcommand("where", "Print the game's version and the profile it uses");
    where->callback([this] {
        out_ << "Kerfel " << KERFEL_VERSION << "\n"
             << "Profile: " << path_ << "\n";
        Finish(0);
    });

    CLI::App* dump =
        profile->add_subcommand("dump", "Print every stored key with its type and value as JSON");
    addPath(dump);
    dump->callback([this] { Finish(Dump(path_)); });

    CLI::App* get =
        profile->add_subcommand("get", "Print the value of one key; exit code 1 when it is absent");
    addPath(get);
    get->add_option("key", key_, "Preference key")->required();
    get->callback([this] { Finish(Get(path_, key_)); });

    CLI::App* set = profile->add_subcommand("set", "Store one value and save the profile");
    addPath(set);
    set->add_option("key", key_, "Preference key")->required();
    CLI::Option_group* value = set->add_option_group("value", "The value and its type");
    CLI::Option* asInt = value->add_option("--int", intValue_, "A 32-bit integer");
    CLI::Option* asFloat = value->add_option("--float", floatValue_, "A 32-bit float");
    value->add_option("--text", textValue_, "A text");
    // Exactly one of the three must be given, so the callback can take the text as the remaining
    // case.
    value->require_option(1);
    set->callback([this, asInt, asFloat] {
        // Asks whether the option was given, not what the field holds: after "--int 0" the field
        // looks the same as when it was never set.
        if (asInt->count() > 0) {
            Finish(Set(path_, key_, intValue_));
        } else if (asFloat->count() > 0) {
            Finish(Set(path_, key_, floatValue_));
        } else {
            Finish(Set(path_, key_, textValue_));
        }
    });
}

int ProfileTool::Dump(const std::string& path) {
    const auto store = OpenExisting(path, false);
    if (!store) {
        return EXIT_STORE_FAILED;
    }
    ProfileJson entries = ProfileJson::object();
    for (const auto& [key, value] : store->Entries()) {
        entries[key] = ToJson(value);
    }
    // Prints on one line (-1) and leaves non-ASCII text unescaped. With `replace`, bytes that are
    // not valid UTF-8 become the replacement character; the default handler would throw and lose
    // the whole dump.
    out_ << entries.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace) << "\n";
    return 0;
}

int ProfileTool::Get(const std::string& path, const std::string& key) {
    const auto store = OpenExisting(path, false);
    if (!store) {
        return EXIT_STORE_FAILED;
    }
    const std::optional<PreferenceStore::Value> value = store->Find(key);
    if (!value) {
        // Prints nothing, and the code differs from EXIT_STORE_FAILED, so a script can tell a
        // missing key from an unreadable profile.
        return EXIT_KEY_ABSENT;
    }
    std::visit(ValueText{out_}, *value);
    out_ << "\n";
    return 0;
}

int ProfileTool::Set(const std::string& path, const std::string& key, const PreferenceStore::Value& value) {
    // A profile may be started here, but an existing file that is not a profile is left as it is.
    const auto store = std::filesystem::exists(path) ? OpenExisting(path, true) : CreateProfile(path);
    if (!store) {
        return EXIT_STORE_FAILED;
    }
    // The type held by the variant decides which setter is called, so storing 1 through "--float"
    // gives a float entry and not an int.
    if (const auto* number = std::get_if<int32_t>(&value)) {
        store->SetInt(key, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        store->SetFloat(key, *real);
    } else {
        store->SetString(key, std::get<std::string>(value));
    }
    // The store has logged why a flush failed.
    return store->Flush() ? 0 : EXIT_STORE_FAILED;
}

// Turns a StoreError into a printed message and null, which each caller maps to EXIT_STORE_FAILED.
// Exceptions of other types pass through.
std::unique_ptr<PreferenceStore> ProfileTool::OpenExisting(const std::string& path, bool writable) {
    try {
        return PreferenceStore::OpenExisting(path, writable, Log::Current());
    } catch (const StoreError& error) {
        err_ << "kerfel: " << error.what() << "\n";
        return nullptr;
    }
}

// Reports failure as OpenExisting does, by a message and null, so Set needs one check for both
// ways of getting a store.
std::unique_ptr<PreferenceStore> ProfileTool::CreateProfile(const std::string& path) {
    auto store = PreferenceStore::OpenProfile(path, Log::Current());
    // The game plays on without a file when it cannot make one; a tool must not pretend it saved.
    if (store->path().empty()) {
        err_ << "kerfel: cannot create profile " << path << "\n";
        return nullptr;
    }
    return store;
}
