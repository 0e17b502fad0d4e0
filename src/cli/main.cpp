#include "Companion.h"

#include <csignal>
#include <new>
#include <string_view>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    // A closed pipe then shows up as EPIPE from write(), which ends the run quietly.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        return korvellin::cli::runCompanion(arguments, STDOUT_FILENO, stderr);
    } catch (const std::bad_alloc&) {
        // Written without formatting, which could itself want memory.
        constexpr std::string_view message = "korvellin-names: out of memory\n";
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, message.data(), message.size());
        return 1;
    }
}
