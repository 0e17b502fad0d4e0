/*
 * Turns a list of names into the text of a name set. The list is read into memory, handed to the
 * learner, and the set that results is rendered under a heading. Reading and learning each give a
 * variant of result or failure, so out is touched only once both have succeeded.
 */
#include "cli/LearnCommand.h"

#include "cli/ShownArgument.h"
#include "generator/sets/NameSetFile.h"
#include "generator/sets/NameSetWriter.h"
#include "generator/sets/SetLearner.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <variant>

namespace korvellin::cli {

namespace {

// The list's text, or the errno of the failed open or read. A list larger
// than a set file may be is not read to its end: it could not be learned from.
std::variant<std::string, int> readList(const std::string& listFile)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(listFile.c_str(), "rb"),
                                                               std::fclose);
    if (!file)
        return errno;
    std::string text;
    char block[1 << 16];
    // A list of exactly the limit is still accepted; a larger one stops at most one block past it,
    // and its size then tells the caller that it is too large.
    while (text.size() <= MaximumSetFileBytes) {
        const std::size_t read = std::fread(block, 1, sizeof block, file.get());
        text.append(block, read);
        // A short read is the end of the file or an error; ferror below tells which.
        if (read < sizeof block)
            break;
    }
    if (std::ferror(file.get()))
        return errno;
    return text;
}

std::string heading(const std::string& listFile, const NameSet& set)
{
    return "A name set learned by korvellin-names from " + listFile + ", " +
           std::to_string(set.avoidedGivenNames.size()) +
           " names.\n"
           "Each table holds syllables of the list's names, each weighted by how\n"
           "often the list has it; a syllable follows only those ending in the letter\n"
           "it followed there. The patterns are the ways the names are made, weighted\n"
           "by how many names are made so. The list's own names are avoided, so none\n"
           "of them comes back. Edit it as you like, and load it as a name set.";
}

} // namespace

bool writeLearnedSet(const std::string& listFile, OutputBuffer& out, std::FILE* err)
{
    const auto text = readList(listFile);
    if (const int* error = std::get_if<int>(&text)) {
        std::fprintf(err, "korvellin-names: cannot read %s: %s\n", shownArgument(listFile).c_str(),
                     std::strerror(*error));
        return false;
    }
    const std::string& list = std::get<std::string>(text);
    // The size is checked first, so the learner never gets a list cut short. The shift gives units
    // of 1048576 bytes: a limit of 4194304 would read as 4 MB.
    const auto learned = list.size() > MaximumSetFileBytes
                             ? std::variant<NameSet, SetFault>(
                                   SetFault{listFile, 0, 0,
                                            "a list of names may hold at most " +
                                                std::to_string(MaximumSetFileBytes >> 20) + " MB"})
                             : learnNameSet(list, listFile);
    if (const auto* fault = std::get_if<SetFault>(&learned)) {
        std::fprintf(err, "%s\n", fault->message().c_str());
        return false;
    }
    const NameSet& set = std::get<NameSet>(learned);
    // True means only that out took the text: its end may wait there for a flush, and a failed
    // write shows in out.state().
    out.write(nameSetText(set, heading(listFile, set)));
    return true;
}

} // namespace korvellin::cli
