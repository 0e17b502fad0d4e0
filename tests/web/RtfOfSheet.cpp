// The program's RTF document of a sheet read from standard input, for the page
// tests to compare the page's save with. A line a piece, texts in hexadecimal
// so that they may hold anything:
//   R FACE SIZE TEXT   a run of the paragraph being read
//   P FACE SIZE        the end of the paragraph, with its mark's format

#include "sheet/model/RtfWriter.h"

#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string fromHex(const std::string& hex)
{
    std::string text;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        text += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return text;
}

} // namespace

int main()
{
    korvellin::SheetContent content;
    korvellin::SheetParagraph paragraph;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string kind;
        std::string face;
        std::string text;
        int size = 0;
        fields >> kind >> face >> size >> text;
        korvellin::TTextAttributes format{fromHex(face), size};
        if (kind == "R") {
            paragraph.runs.push_back({fromHex(text), format});
        } else {
            paragraph.markFormat = format;
            content.push_back(paragraph);
            paragraph = {};
        }
    }
    std::cout << korvellin::rtfDocument(content);
    return std::cout.good() ? 0 : 1;
}
