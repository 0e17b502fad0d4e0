#pragma once

#include "sheet/model/SheetContent.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvellin {

// The faces a sheet uses, numbered as the document's \f numbers: the base face is
// 0 (the document's default font), the others follow in order of first use. Faces
// that differ only in case are one entry, spelled as first met.
class RtfFontTable {
public:
    explicit RtfFontTable(const SheetContent& content);

    // The number of a face in the table. A face outside it cannot be written
    // with any number, so it is refused with std::out_of_range.
    int numberOf(std::string_view face) const;

    // Appends the {\fonttbl ...} group.
    void write(std::string& out) const;

private:
    void add(std::string_view face);

    // Hash and equality that ignore ASCII case, as sameFace does; transparent so
    // that looking a run's face up allocates nothing.
    struct FaceHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view face) const;
    };
    struct FaceEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::unordered_map<std::string, int, FaceHash, FaceEqual> numbers_;
    std::vector<std::string> faces_; // in number order
};

} // namespace korvellin
