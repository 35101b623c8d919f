#pragma once

#include <exception>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

// Runs one lifecycle hook; a hook that throws is logged with its node and the game goes on.
template <class Call>
void GuardedCall(Component& component, const char* hookName, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Current().Error(std::string(hookName) + " failed on '" + component.node().name +
                             "': " + error.what());
    } catch (...) {
        Log::Current().Error(std::string(hookName) + " failed on '" + component.node().name + "'");
    }
}
