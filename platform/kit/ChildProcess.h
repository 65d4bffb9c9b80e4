// Runs a program with an argument list (never through a shell), optionally feeding it input,
// and waits for it to end.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kov {

struct ProgramRun {
    bool started = false; // false: the program could not be started (see `error`)
    int exit_status = -1; // the program's exit status; 128 + signal when a signal ended it
    std::string error;    // why it could not be started, or why the input did not all arrive
};

// Runs argv[0] (looked up on the PATH when it holds no '/'), with `input` on its standard input
// when given; the standard input is empty otherwise.
ProgramRun run_program(const std::vector<std::string>& argv, const std::optional<std::string>& input);

} // namespace kov
