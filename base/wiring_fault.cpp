/*
 * Reports a missing scene part, either logging it or ending the process depending on NDEBUG, and
 * makes type names readable for that message.
 */
#include "base/wiring_fault.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

#include "platform/log/log.h"

void WiringFault::Report(std::string_view missing, std::string_view neededBy) {
    const std::string message =
        "Wiring fault: no " + std::string(missing) + " in the scene, needed by " + std::string(neededBy);
#ifdef NDEBUG
    // Keyed by the whole message, so the same part needed by another caller is logged again.
    static thread_local std::set<std::string> reported;
    if (reported.insert(message).second) {
        Log::Current().Error(message);
    }
#else
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
#endif
}

std::string WiringFault::Demangled(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free, not delete.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}
