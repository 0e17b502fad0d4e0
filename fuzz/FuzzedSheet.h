#pragma once

// How the RTF writer's fuzz target turns its input bytes into a sheet, and the
// inverse, which writes a given sheet as such input so that the seed corpus can
// hold real sheets. The two live side by side so that they change together.
//
// FuzzedDataProvider reads strings from the front of the input and numbers from
// its back: a string ends at a backslash followed by anything but a backslash
// (two backslashes are one), each number used here is one byte, and a Boolean is
// that byte's lowest bit.

#include "sheet/model/SheetContent.h"

#include <algorithm>
#include <cstddef>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>

namespace korvellin::fuzz {

// A few faces often, so that the font table is shared; any bytes sometimes.
inline const std::string Faces[] = {"Comic Sans MS", "comic sans ms", "dethek", "DETHEK",
                                    "Courier"};
constexpr std::size_t FaceLength = 16;
constexpr std::size_t RunLength = 64;
constexpr int MaxRuns = 4;
constexpr int MaxPlainSize = 72;

inline SheetContent sheetFrom(FuzzedDataProvider& data)
{
    const auto format = [&]() {
        TTextAttributes attributes;
        attributes.Name =
            data.ConsumeBool()
                ? Faces[data.ConsumeIntegralInRange<std::size_t>(0, std::size(Faces) - 1)]
                : data.ConsumeRandomLengthString(FaceLength);
        attributes.Size = data.ConsumeBool() ? data.ConsumeIntegralInRange(1, MaxPlainSize)
                                             : data.ConsumeIntegral<int>();
        return attributes;
    };
    SheetContent content;
    while (data.remaining_bytes() > 0) {
        SheetParagraph& paragraph = content.emplace_back();
        const auto runs = data.ConsumeIntegralInRange(0, MaxRuns);
        for (int i = 0; i < runs; ++i) {
            TTextAttributes attributes = format();
            paragraph.runs.push_back(
                {data.ConsumeRandomLengthString(RunLength), std::move(attributes)});
        }
        paragraph.markFormat = format();
    }
    return content;
}

// The input that sheetFrom reads back as exactly this sheet, or nothing when the
// sheet has what the input cannot say this way: more than four runs in a
// paragraph, a run of 64 bytes or more, a face of 16 or more, a size outside
// 1 to 72.
inline std::optional<std::string> fuzzInputFor(const SheetContent& content)
{
    std::string front;
    std::string back; // in the order it is read, from the input's last byte on
    const auto string = [&](const std::string& text, std::size_t maxLength) {
        if (text.size() >= maxLength)
            return false;
        for (const char c : text)
            front += c == '\\' ? std::string("\\\\") : std::string(1, c);
        front += "\\.";
        return true;
    };
    const auto byte = [&](std::size_t value) {
        back += static_cast<char>(value);
    };
    const auto format = [&](const TTextAttributes& attributes) {
        const auto* face = std::find(std::begin(Faces), std::end(Faces), attributes.Name);
        if (face != std::end(Faces)) {
            byte(1);
            byte(static_cast<std::size_t>(face - std::begin(Faces)));
        } else {
            byte(0);
            if (!string(attributes.Name, FaceLength))
                return false;
        }
        if (attributes.Size < 1 || attributes.Size > MaxPlainSize)
            return false;
        byte(1);
        byte(static_cast<std::size_t>(attributes.Size - 1));
        return true;
    };
    for (const SheetParagraph& paragraph : content) {
        if (paragraph.runs.size() > MaxRuns)
            return std::nullopt;
        byte(paragraph.runs.size());
        for (const SheetRun& run : paragraph.runs) {
            if (!format(run.format) || !string(run.text, RunLength))
                return std::nullopt;
        }
        if (!format(paragraph.markFormat))
            return std::nullopt;
    }
    return front + std::string(back.rbegin(), back.rend());
}

} // namespace korvellin::fuzz
