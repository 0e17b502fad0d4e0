#pragma once

// Runs a shell command, as the tests do to ask an independent tool (an RTF reader,
// the PDF utilities) what it makes of our output.

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace korvellin::testing_support {

struct CommandOutput {
    int status = -1; // the exit status, -1 if it did not exit normally
    std::string out;
};

inline CommandOutput runCommand(const std::string& command)
{
    CommandOutput result;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        result.out.append(buffer, n);
    const int status = ::pclose(pipe);
    if (status != -1 && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

// The text quoted for the shell, whatever it holds.
inline std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace korvellin::testing_support
