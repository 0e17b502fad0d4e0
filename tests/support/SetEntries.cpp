// What SetComposer makes of a name set file, for the faces' tests (Python, the
// npm package, the page): entries as jsonl writes them, one a line, or the
// reader's fault on standard error.
//
//   korvellin_set_entries SET.toml SEED FIRST N GENDER SECRET CLEAN
//   (GENDER male, female or any; SECRET and CLEAN 0 or 1)

#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace korvellin;

std::string json(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

GenderChoice genderChoice(std::string_view name)
{
    return name == "female" ? GenderChoice::Female
           : name == "any"  ? GenderChoice::Any
                            : GenderChoice::Male;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::cerr << "usage: korvellin_set_entries SET SEED FIRST N GENDER SECRET CLEAN\n";
        return 2;
    }
    auto read = readNameSetFile(argv[1]);
    if (const auto* fault = std::get_if<SetFault>(&read)) {
        std::cerr << fault->message() << '\n';
        return 1;
    }
    const SetComposer composer(std::get<NameSet>(std::move(read)));
    const std::uint64_t seed = std::stoull(argv[2]);
    const std::uint64_t first = std::stoull(argv[3]);
    const std::uint64_t count = std::stoull(argv[4]);
    const bool secret = std::string_view(argv[6]) == "1";
    const EntryOptions options{genderChoice(argv[5]), secret, std::string_view(argv[7]) == "1"};
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::optional<SetEntry> entry = composer.entry(seed, first + i, options);
        if (!entry) {
            std::cerr << "entry " << first + i << " refused\n";
            return 1;
        }
        const std::string gender = !entry->gender                    ? "null"
                                   : *entry->gender == TGender::Male ? json("male")
                                                                     : json("female");
        std::cout << "{\"given_name\":" << json(entry->givenName)
                  << ",\"family_name\":" << json(entry->familyName)
                  << ",\"full_name\":" << json(entry->everydayName()) << ",\"gender\":" << gender
                  << ",\"secret_name\":" << (secret ? json(entry->secretName) : "null") << "}\n";
    }
    return 0;
}
