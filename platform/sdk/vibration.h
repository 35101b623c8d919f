#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The device's vibrator, honouring the player's vibration setting (the profile key SETTING_KEY; 0 is off,
// anything else or a missing key is on). The desktop build has no vibrator: it keeps the last request of
// the thread's game so the game's behaviour can be checked, and does nothing else.
class Vibration {
public:
    static constexpr std::string_view SETTING_KEY = "Vibration";
    // What a request without a length asks for: the device's own default buzz.
    static constexpr int32_t DEFAULT_LENGTH = -1;

    struct Request {
        int32_t milliseconds = DEFAULT_LENGTH;
        uint64_t number = 0;
    };

    Vibration() = delete;

    static void Vibrate();
    static void Vibrate(int32_t milliseconds);

    // The last request that reached the vibrator on this thread; none after Forget.
    static std::optional<Request> LastRequest();
    static void Forget();
};
