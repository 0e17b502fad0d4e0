#include "cli/Companion.h"

#include <csignal>
#include <cstdlib>
#include <new>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Called when an allocation fails, before an exception would be made: making one
// needs memory too, and where there is none the C++ runtime aborts instead. The
// message is written without formatting, which could itself want memory.
[[noreturn]] void endOutOfMemory()
{
    constexpr std::string_view message = "korvellin-names: out of memory\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message.data(), message.size());
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv)
{
    std::set_new_handler(endOutOfMemory);
    // A closed pipe then shows up as EPIPE from write(), which ends the run quietly.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return korvellin::cli::runCompanion(arguments, STDOUT_FILENO, stderr);
}
