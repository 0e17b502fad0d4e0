#pragma once

#include "sheet/model/NameSheet.h"
#include "sheet/model/ShortBytes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvellin {

// A sheet without a text cursor of its own keeps the insertion format here: the
// base format until it is asked for another, and again after each clear. The
// sheet in memory and the companion's streams share it, so they follow formats
// exactly alike.
class FormatKeepingSheet : public NameSheet {
public:
    TTextAttributes insertionFormat() const final { return {std::string(insertionFace()), size_}; }
    int insertionSize() const final { return size_; }
    void setInsertionSize(int points) final
    {
        size_ = points;
        ++formatChanges_;
    }
    void setInsertionFace(std::string_view face) final
    {
        face_ = spellingNumber(face);
        ++formatChanges_;
    }

protected:
    std::string_view insertionFace() const { return spellings_[face_]; }
    void restartFormat()
    {
        face_ = 0;
        size_ = baseFormat().Size;
        ++formatChanges_;
    }

    // Goes up whenever the insertion format is set, so that a sheet writing as
    // it goes knows without comparing faces that a line keeps the format of
    // the line before: most lines do.
    std::uint64_t formatChanges() const { return formatChanges_; }

private:
    // A run switches between the same two faces for every entry: finding the
    // spelling among the few given so far costs less than copying it each time.
    std::size_t spellingNumber(std::string_view face)
    {
        for (std::size_t met = 0; met < spellings_.size(); ++met) {
            if (sameBytes(spellings_[met], face))
                return met;
        }
        spellings_.emplace_back(face);
        return spellings_.size() - 1;
    }

    // Each spelling of a face given so far, the base face's first; the
    // insertion face is one of them.
    std::vector<std::string> spellings_{baseFormat().Name};
    std::size_t face_ = 0;
    int size_ = baseFormat().Size;
    std::uint64_t formatChanges_ = 0;
};

} // namespace korvellin
