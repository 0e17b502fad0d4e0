/*
 * Runs the companion inside the test process and gives back its status and what it wrote. Output
 * and messages go to temporary files, which readAll reads back once the run has returned. The
 * other helpers cut such output into lines or lay it out as a saved sheet, for comparison.
 */
#include "CompanionRun.h"

#include "cli/Companion.h"
#include "sheet/model/PlainSheet.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/model/SheetFaceNames.h"

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace korvellin::cli {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

} // namespace

std::string readAll(std::FILE* file)
{
    // The flush brings out what the stream still buffers; the rewind is needed because writing
    // left the file's position at its end.
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, n);
    return text;
}

Outcome runWith(const std::vector<std::string_view>& arguments)
{
    const File out(std::tmpfile(), &std::fclose);
    const File err(std::tmpfile(), &std::fclose);
    Outcome outcome;
    outcome.status = runCompanion(arguments, fileno(out.get()), err.get());
    outcome.out = readAll(out.get());
    outcome.err = readAll(err.get());
    return outcome;
}

Outcome runOnFullDevice(const std::vector<std::string_view>& arguments)
{
    const int full = open("/dev/full", O_WRONLY);
    const File err(std::tmpfile(), &std::fclose);
    Outcome outcome;
    outcome.status = runCompanion(arguments, full, err.get());
    close(full);
    outcome.err = readAll(err.get());
    return outcome;
}

std::vector<std::string> linesOf(const std::string& text)
{
    // A last newline adds no empty line, but blank lines between others are kept: "a\n\nb\n" gives
    // three.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string savedSheetOf(const std::string& text, bool dethek)
{
    PlainSheet sheet;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines count from 0, so these are 2, 6, 10 and so on.
        const bool dethekLine = dethek && i % 4 == 2;
        if (dethekLine) {
            sheet.setInsertionSize(sheet.insertionSize() + DethekSizeStep);
            sheet.setInsertionFace(DethekFaceAsAsked);
        }
        sheet.appendLine(lines[i]);
        // Size and face are put back so that the next line does not inherit them.
        if (dethekLine) {
            sheet.setInsertionSize(sheet.insertionSize() - DethekSizeStep);
            sheet.setInsertionFace(BaseFace);
        }
    }
    return rtfDocument(sheet.content());
}

} // namespace korvellin::cli
