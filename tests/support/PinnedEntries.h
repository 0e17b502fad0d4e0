#pragma once

// The pinned entries (tests/generator/seeded/pinned-entries.tsv, which says how
// they were made): the batches every face's tests make, each with the entries
// it must give at some of its places.

#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvellin::testing_support {

struct PinnedEntry {
    std::uint64_t position = 0; // in the batch
    std::string line;           // the companion's jsonl line of the entry
};

struct PinnedBatch {
    std::string name;
    std::uint64_t seed = 0;
    std::uint64_t first = 0;
    std::string gender; // male, female or any, as the companion's --gender takes it
    bool secret = false;
    bool clean = false;
    bool unique = false;
    std::vector<PinnedEntry> entries; // by position, from the first

    // The entries to make so that every pinned one is among them.
    std::uint64_t count() const { return entries.back().position + 1; }
};

inline void PrintTo(const PinnedBatch& batch, std::ostream* os)
{
    *os << batch.name;
}

inline std::vector<PinnedBatch> pinnedBatches()
{
    std::ifstream in(KORVELLIN_PINNED_ENTRIES);
    std::vector<PinnedBatch> batches;
    for (std::string row; std::getline(in, row);) {
        if (row.empty() || row.front() == '#')
            continue;
        std::istringstream fields(row);
        PinnedBatch batch;
        PinnedEntry entry;
        fields >> batch.name >> batch.seed >> batch.first >> batch.gender >> batch.secret >>
            batch.clean >> batch.unique >> entry.position >> std::ws;
        std::getline(fields, entry.line);
        if (!fields || entry.line.empty())
            throw std::runtime_error("a bad row of " KORVELLIN_PINNED_ENTRIES ": " + row);
        if (batches.empty() || batches.back().name != batch.name)
            batches.push_back(std::move(batch));
        batches.back().entries.push_back(std::move(entry));
    }
    if (batches.empty())
        throw std::runtime_error("no pinned entries in " KORVELLIN_PINNED_ENTRIES);
    return batches;
}

} // namespace korvellin::testing_support
