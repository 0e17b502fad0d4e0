#include "Companion.h"

#include <csignal>
#include <string_view>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    // A closed pipe then shows up as EPIPE from write(), which ends the run quietly.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return korvellin::cli::runCompanion(arguments, STDOUT_FILENO, stderr);
}
