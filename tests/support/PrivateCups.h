#pragma once

// A CUPS scheduler of the test's own: a child process with its configuration,
// spool and logs in a temporary folder, listening only on a socket there (no
// network port), for the program to reach through CUPS_SERVER. Its queues send
// their jobs to a device that discards them. Where it cannot run (no cupsd
// installed, or it does not start) unavailable() says why, for the test to skip.

#include "RunCommand.h"
#include "TempFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace korvellin::testing_support {

class PrivateCups {
public:
    PrivateCups()
    {
        for (const char* tool : {"cupsd", "lpadmin", "lpstat", "cupsreject", "cupsdisable"}) {
            if (runCommand(std::string("command -v ") + tool + " >/dev/null").status != 0) {
                unavailable_ = std::string(tool) + " is not installed";
                return;
            }
        }
        for (const char* folder : {"spool", "cache", "state", "temp", "log"})
            std::filesystem::create_directory(folder_ / folder);
        socket_ = (folder_ / "socket").string();
        writeConfiguration();
        start();
    }

    ~PrivateCups()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGCONT);
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    const std::string& unavailable() const { return unavailable_; }
    // What CUPS_SERVER is set to for the program to use this scheduler.
    const std::string& server() const { return socket_; }

    // A queue that takes jobs and discards them; true when it was made.
    bool addQueue(const std::string& name) const
    {
        return admin("lpadmin", "-p " + name + " -E -v file:/dev/null -m raw");
    }
    bool removeQueue(const std::string& name) const { return admin("lpadmin", "-x " + name); }
    bool rejectJobs(const std::string& name) const { return admin("cupsreject", name); }
    // A queue that takes jobs and keeps them pending, printing none.
    bool stopPrinting(const std::string& name) const { return admin("cupsdisable", name); }

    // How many jobs the queue holds: all it was ever given, or only those not
    // yet done with (pending, held or printing).
    int jobs(const std::string& queue, bool includingDone) const
    {
        const CommandOutput list = runCommand("lpstat -h " + shellQuoted(socket_) +
                                              (includingDone ? " -W all" : " -W not-completed") +
                                              " -o " + queue + " 2>/dev/null");
        int count = 0;
        for (const char c : list.out)
            count += c == '\n';
        return count;
    }

    // A scheduler that still takes connections but answers none, as a hung one
    // does, until answering() lets it go on.
    void silence() const { ::kill(pid_, SIGSTOP); }
    void answering() const { ::kill(pid_, SIGCONT); }

private:
    void writeConfiguration() const
    {
        const std::string root = folder_.path().string();
        std::ofstream files(folder_ / "cups-files.conf");
        files << "ServerRoot " << root << "\nRequestRoot " << root << "/spool\nCacheDir " << root
              << "/cache\nStateDir " << root << "/state\nTempDir " << root << "/temp\nErrorLog "
              << root << "/log/error_log\nAccessLog " << root << "/log/access_log\nPageLog " << root
              << "/log/page_log\nFileDevice Yes\n";
        // Run as root, cupsd wants an unprivileged account for its filters.
        if (::geteuid() == 0 && ::getpwnam("lp"))
            files << "User lp\nGroup lp\nSystemGroup root\n";
        std::ofstream daemon(folder_ / "cupsd.conf");
        daemon << "Listen " << socket_
               << "\nBrowsing No\nWebInterface No\nLogLevel warn\nDefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
                  "  </Limit>\n</Policy>\n";
    }

    void start()
    {
        const std::string daemon = (folder_ / "cupsd.conf").string();
        const std::string files = (folder_ / "cups-files.conf").string();
        const std::string log = (folder_ / "log" / "out").string();
        pid_ = ::fork();
        if (pid_ == 0) {
            // Gone with the test even when the test is killed, stopped or not.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(out, STDERR_FILENO);
            ::execlp("cupsd", "cupsd", "-f", "-c", daemon.c_str(), "-s", files.c_str(), nullptr);
            ::_exit(127);
        }
        // Ready once it answers on its socket.
        for (int tries = 0; tries < 100; ++tries) {
            if (runCommand("LC_ALL=C lpstat -h " + shellQuoted(socket_) + " -r 2>/dev/null").out ==
                "scheduler is running\n")
                return;
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        unavailable_ = "cupsd did not start: " +
                       runCommand("tail -n 3 " + shellQuoted((folder_ / "log").string()) +
                                  "/error_log " + shellQuoted(log) + " 2>/dev/null")
                           .out;
    }

    bool admin(const std::string& tool, const std::string& arguments) const
    {
        return runCommand(tool + " -h " + shellQuoted(socket_) + " " + arguments +
                          " >/dev/null 2>&1")
                   .status == 0;
    }

    TempFolder folder_;
    std::string socket_;
    std::string unavailable_;
    pid_t pid_ = -1;
};

} // namespace korvellin::testing_support
