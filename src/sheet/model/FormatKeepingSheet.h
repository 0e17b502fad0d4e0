#pragma once

#include "sheet/model/NameSheet.h"

namespace korvellin {

// A sheet without a text cursor of its own keeps the insertion format here: the
// base format until it is asked for another, and again after each clear. The
// sheet in memory and the companion's streams share it, so they follow formats
// exactly alike.
class FormatKeepingSheet : public NameSheet {
public:
    TTextAttributes insertionFormat() const final { return insertion_; }
    int insertionSize() const final { return insertion_.Size; }
    void setInsertionSize(int points) final { insertion_.Size = points; }
    void setInsertionFace(std::string_view face) final { insertion_.Name = face; }

protected:
    const TTextAttributes& insertion() const { return insertion_; }
    void restartFormat() { insertion_ = baseFormat(); }

private:
    TTextAttributes insertion_ = baseFormat();
};

} // namespace korvellin
