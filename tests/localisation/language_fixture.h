#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "tests/support/temp_dir.h"

// A fresh profile, a captured log and a folder to write language tables into.
class LanguageFixture : public ::testing::Test {
protected:
    LanguageFixture() { log.Capture(); }

    // Writes the table of language `member` ("EN", "DE", ...) as {"items": [ `items` ]}.
    void WriteTable(std::string_view member, std::string_view items) const {
        TempDir::Write(folder.File(std::string(member) + "_Language_Data.json"),
                       std::string(R"({"items": [)") + std::string(items) + "]}");
    }

    TempDir folder;
    Log log;
    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory(log);
};
