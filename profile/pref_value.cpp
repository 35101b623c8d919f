/*
 * Reads a date-time preference from its stored text and logs an error when that text does not
 * parse. Read then returns the fallback, leaving the stored text as it was.
 */
#include "profile/pref_value.h"

#include <optional>

#include "platform/log/log.h"

void ReportDamagedPref(std::string_view key, std::string_view text, std::string_view problem,
                       std::string_view replacement) {
    Log::Current().Error("Preference " + std::string(key) + " holds \"" + std::string(text) + "\", " +
                         std::string(problem) + "; reading it as " + std::string(replacement));
}

DateTime PrefValue<DateTime>::Read(const PreferenceStore& store, std::string_view key,
                                   const DateTime& fallback) {
    // The fallback goes in as text, so a missing key takes the same parse as a stored value.
    const std::string text = store.GetString(key, fallback.ToText());
    if (const std::optional<DateTime> time = DateTime::Parse(text)) {
        return *time;
    }
    ReportDamagedPref(key, text, "which is not a date-time", fallback.ToText());
    return fallback;
}
