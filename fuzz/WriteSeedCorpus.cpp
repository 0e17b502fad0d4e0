// Writes the RTF writer's seed corpus: sheets as the program fills them (each
// combination of options, from fixed seeds) and one edited by hand, in the fuzz
// target's input encoding. Each is read back with the fuzz target's own reader
// before it is written, so a seed is exactly the sheet it is named after.
//
//   korvellin-rtf-fuzz-seeds FOLDER
//
// The corpus is checked in; write it again into fuzz/corpus when the encoding
// changes (fuzz/run-briefly.sh says how).

#include "FuzzedSheet.h"
#include "sheet/model/PlainSheet.h"
#include "sheet/run/GenerationRun.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace korvellin;

SheetContent generated(TGenerationOptions options, std::uint64_t seed)
{
    PlainSheet sheet;
    RandomSource random(seed);
    GenerationRun::run(sheet, options, random);
    return sheet.content();
}

// What a user may type over a generated sheet: letters beyond ASCII, the RTF
// writer's special characters, a tab and a line break inside a paragraph, and
// runs of several faces and sizes in one line.
SheetContent editedByHand()
{
    SheetContent content =
        generated({.Gender = TGender::Female, .SecretNames = true, .DethekTranslation = true}, 4);
    const TTextAttributes base = content.front().markFormat;
    const TTextAttributes runes{"dethek", 16};
    const TTextAttributes other{"Courier", 30};
    content.insert(content.begin() + 2, SheetParagraph{{{"\xC3\x9Er\xC3\xA1in \xC3\x96"
                                                         "akenshield \xE2\x80\x93 {the elder} \\ ",
                                                         base},
                                                        {"\xC3\x9Er\xC3\xA1in", runes},
                                                        {"\tof the\nBlue Mountains", other}},
                                                       other});
    content.push_back(SheetParagraph{{{"Notes:", base}}, base});
    return content;
}

struct Seed {
    const char* name;
    SheetContent sheet;
};

bool sameExactly(const SheetContent& a, const SheetContent& b)
{
    const auto same = [](const TTextAttributes& x, const TTextAttributes& y) {
        return x.Name == y.Name && x.Size == y.Size;
    };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].runs.size() != b[i].runs.size() || !same(a[i].markFormat, b[i].markFormat))
            return false;
        for (std::size_t j = 0; j < a[i].runs.size(); ++j) {
            if (a[i].runs[j].text != b[i].runs[j].text ||
                !same(a[i].runs[j].format, b[i].runs[j].format))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: korvellin-rtf-fuzz-seeds FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    const std::vector<Seed> seeds{
        {"male-names", generated({}, 1)},
        {"female-names", generated({.Gender = TGender::Female}, 2)},
        {"secret-names", generated({.SecretNames = true}, 3)},
        {"secret-names-in-dethek", generated({.SecretNames = true, .DethekTranslation = true}, 5)},
        {"edited-by-hand", editedByHand()},
    };
    for (const Seed& seed : seeds) {
        const auto input = fuzz::fuzzInputFor(seed.sheet);
        if (!input) {
            std::fprintf(stderr, "korvellin-rtf-fuzz-seeds: %s cannot be encoded\n", seed.name);
            return EXIT_FAILURE;
        }
        FuzzedDataProvider data(reinterpret_cast<const std::uint8_t*>(input->data()),
                                input->size());
        if (!sameExactly(fuzz::sheetFrom(data), seed.sheet)) {
            std::fprintf(stderr, "korvellin-rtf-fuzz-seeds: %s reads back otherwise\n", seed.name);
            return EXIT_FAILURE;
        }
        const std::string path = std::string(argv[1]) + "/" + seed.name;
        std::ofstream file(path, std::ios::binary);
        file << *input;
        file.close();
        if (!file) {
            std::fprintf(stderr, "korvellin-rtf-fuzz-seeds: cannot write %s\n", path.c_str());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
