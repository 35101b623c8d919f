#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/temp_dir.h"

// What a run of the built `kerfel` program printed and how it ended.
struct KerfelRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the built `kerfel` program through the shell with `arguments`, `environment` (assignments such as
// "KERFEL_DATA_DIR='…'") put before it; standard error goes through a file in `dir`.
inline KerfelRun RunKerfel(const std::string& arguments, const TempDir& dir,
                           const std::string& environment = "") {
    const std::string errFile = dir.File("stderr.txt");
    const std::string command = environment + " '" KERFEL_BINARY "' " + arguments + " 2>'" + errFile + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        out.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, TempDir::Read(errFile)};
}
