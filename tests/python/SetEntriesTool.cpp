// set-entries FILE SEED FIRST N GENDER SECRET CLEAN: the set composer's entries
// FIRST to FIRST + N - 1 of SEED, one a line, tab-separated (given, family,
// full, gender or -, secret or -), for the Python module's tests to hold its
// entries against. GENDER is male, female or any; SECRET and CLEAN 0 or 1.

#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    using namespace korvellin;
    if (argc != 8) {
        std::cerr << "usage: set-entries FILE SEED FIRST N GENDER SECRET CLEAN\n";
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
    const std::string_view gender = argv[5];
    const EntryOptions options{gender == "male"     ? GenderChoice::Male
                               : gender == "female" ? GenderChoice::Female
                                                    : GenderChoice::Any,
                               std::string_view(argv[6]) == "1", std::string_view(argv[7]) == "1"};
    for (std::uint64_t k = 0; k < count; ++k) {
        const auto entry = composer.entry(seed, first + k, options);
        if (!entry) {
            std::cout << "refused\n";
            continue;
        }
        const char* drawn = !entry->gender                    ? "-"
                            : *entry->gender == TGender::Male ? "male"
                                                              : "female";
        std::cout << entry->givenName << '\t' << entry->familyName << '\t' << entry->everydayName()
                  << '\t' << drawn << '\t' << (options.secretNames ? entry->secretName : "-")
                  << '\n';
    }
    return 0;
}
