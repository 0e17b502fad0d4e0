#pragma once

// The dwarves' name set as the reader gives it, for tests that compare the
// composer's built-in tables with their one home.

#include "generator/sets/NameSetFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvellin {

inline const NameSet& dwarvesSet()
{
    static const NameSet set = [] {
        auto read = readNameSetFile(KORVELLIN_DWARVES_SET);
        if (const auto* fault = std::get_if<SetFault>(&read))
            throw std::runtime_error(fault->message());
        return std::get<NameSet>(std::move(read));
    }();
    return set;
}

// The texts of one of the set's tables, in order, each followed by suffix.
inline std::vector<std::string> setTexts(std::string_view table, std::string_view suffix = {})
{
    const auto& tables = dwarvesSet().tables;
    const auto found = std::find_if(tables.begin(), tables.end(),
                                    [&](const NameTable& t) { return t.name == table; });
    if (found == tables.end())
        throw std::runtime_error("the dwarves' set has no table " + std::string(table));
    std::vector<std::string> texts;
    for (const WeightedText& text : found->texts)
        texts.push_back(text.text + std::string(suffix));
    return texts;
}

} // namespace korvellin
