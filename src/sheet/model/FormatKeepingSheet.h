#pragma once

#include "sheet/model/NameSheet.h"

#include <cstdint>

namespace korvellin {

// A sheet without a text cursor of its own keeps the insertion format here: the
// base format until it is asked for another, and again after each clear. The
// sheet in memory and the companion's streams share it, so they follow formats
// exactly alike.
class FormatKeepingSheet : public NameSheet {
public:
    TTextAttributes insertionFormat() const final { return insertion_; }
    int insertionSize() const final { return insertion_.Size; }
    void setInsertionSize(int points) final
    {
        insertion_.Size = points;
        ++formatChanges_;
    }
    void setInsertionFace(std::string_view face) final
    {
        insertion_.Name = face;
        ++formatChanges_;
    }

protected:
    const TTextAttributes& insertion() const { return insertion_; }
    void restartFormat()
    {
        insertion_ = baseFormat();
        ++formatChanges_;
    }

    // Goes up whenever the insertion format is set, so that a sheet writing as
    // it goes knows without comparing faces that a line keeps the format of
    // the line before: most lines do.
    std::uint64_t formatChanges() const { return formatChanges_; }

private:
    TTextAttributes insertion_ = baseFormat();
    std::uint64_t formatChanges_ = 0;
};

} // namespace korvellin
