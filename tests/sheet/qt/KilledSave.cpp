// A save of a large sheet over a file with two names (so written in place), which
// a signal meets at a chosen moment, for the tests that kill a real save:
//
//   killed_save TARGET LINES SIGNAL MOMENT
//
// MOMENT is copy (half the old text's copy written), first (before the rewrite's
// first byte), half (half of it written), last (all of it written, the file not
// yet cut to length), wait (at the rewrite's first byte: says "rewriting" on
// standard output and waits for a line on standard input, while the test sends a
// signal of its own; SIGNAL is then 0), or none (a whole save, to be timed). The
// signal is raised in the process; another thread, idle, may take one sent from
// outside. Exits 0 when saved, 1 with the error when not; a signal held back ends
// it afterwards. Ends itself after a minute, so that a test never waits for ever.

#include "SheetOfLines.h"
#include "sheet/qt/AtomicFileSave.h"
#include "sheet/qt/SheetSaving.h"

#include <QIODevice>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

ino_t targetFile = 0;
int signalToRaise = 0;
std::string moment;
bool metAlready = false;

bool isTarget(int fd)
{
    struct stat status {};
    return ::fstat(fd, &status) == 0 && status.st_ino == targetFile;
}

// Writes the whole, or the part up to the moment, and raises the signal there.
ssize_t writeUntilTheMoment(int fd, const void* bytes, std::size_t size, off_t offset)
{
    const bool copying = !isTarget(fd);
    if (metAlready || moment == "none" || copying != (moment == "copy"))
        return ::pwrite(fd, bytes, size, offset);
    metAlready = true;
    if (moment == "wait") {
        std::cout << "rewriting" << std::endl;
        std::string line;
        std::getline(std::cin, line);
        return ::pwrite(fd, bytes, size, offset);
    }
    if (moment == "first") {
        ::raise(signalToRaise);
        return ::pwrite(fd, bytes, size, offset);
    }
    const ssize_t written = ::pwrite(fd, bytes, moment == "last" ? size : size / 2, offset);
    ::raise(signalToRaise);
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    ::alarm(60);
    const QString target = QString::fromLocal8Bit(argv[1]);
    const korvellin::SheetContent content =
        korvellin::testing_support::sheetOfLines(std::atoi(argv[2]));
    signalToRaise = std::atoi(argv[3]);
    moment = argv[4];
    struct stat status {};
    if (::stat(argv[1], &status) != 0)
        return 2;
    targetFile = status.st_ino;
    std::thread([] {
        for (;;)
            ::pause();
    }).detach();

    korvellin::SaveSystemCalls calls;
    calls.pwrite = writeUntilTheMoment;
    const auto error = korvellin::saveFileAtomically(
        target,
        [&content](QIODevice& device) { return korvellin::writeSheetAsRtf(content, device); },
        korvellin::rtfSaveMessages(target), calls);
    if (error) {
        std::cerr << (error->message + " / " + error->reason).toStdString() << '\n';
        return 1;
    }
    return 0;
}
