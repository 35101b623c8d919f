#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

// A part the scene must have is missing: a fault in how the game was put together, not a state the game
// may be in. Debug and sanitizer builds stop at once with a message naming the part and who needed it;
// the release build logs it once per part and need, and the caller goes on without it.
class WiringFault {
public:
    WiringFault() = delete;

    static void Report(std::string_view missing, std::string_view neededBy);

    // The readable name of `T`, for the message.
    template <class T>
    static std::string NameOf() {
        return Demangled(typeid(T).name());
    }

private:
    static std::string Demangled(const char* mangled);
};
