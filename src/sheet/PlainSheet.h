#pragma once

#include "NameSheet.h"
#include "SheetContent.h"

namespace korvellin {

// A sheet held as plain paragraphs in memory, for the command-line companion and
// for anything that needs a sheet without a window.
class PlainSheet final : public NameSheet {
public:
    void clear() override;
    void appendLine(std::string_view text) override;
    TTextAttributes insertionFormat() const override { return insertion_; }
    void setInsertionSize(int points) override { insertion_.Size = points; }
    void setInsertionFace(std::string_view face) override { insertion_.Name = canonicalFace(face); }
    const SheetContent& content() const { return paragraphs_; }

private:
    SheetContent paragraphs_;
    TTextAttributes insertion_ = baseFormat();
};

} // namespace korvellin
