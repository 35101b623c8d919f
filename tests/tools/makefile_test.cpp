#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

// What `make -n` would run for `target` with the build folder at `buildDir`.
std::string DryRun(const std::string& target, const std::string& buildDir) {
    const std::string command = "make --no-print-directory -n -C '" KERFEL_TEST_FIXTURES
                                "/../..' BUILD_DIR='" +
                                buildDir + "' " + target + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        out.append(buffer.data(), read);
    }
    pclose(pipe);
    return out;
}

// `make -j N run` on a fresh machine: the configure needs the packages, so it must not start beside their
// install, and a configure that failed half-way must run again.
TEST(Makefile, TheConfigureWaitsForThePackagesAndRedoesAHalfDoneOne) {
    TempDir dir;
    const std::string build = dir.File("build");
    const std::string configure = DryRun(build + "/configured.stamp", build);
    const size_t install = configure.find("scripts/install-deps");
    ASSERT_NE(install, std::string::npos) << configure;
    EXPECT_NE(configure.find("cmake -S . -B " + build, install), std::string::npos) << configure;

    std::filesystem::create_directories(build);
    TempDir::Write(build + "/CMakeCache.txt", "# left by a configure that failed\n");
    EXPECT_NE(DryRun("build", build).find("cmake -S . -B " + build), std::string::npos)
        << "a cache without a finished configure is configured again";
}

}  // namespace
