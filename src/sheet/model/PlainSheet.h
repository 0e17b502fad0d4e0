#pragma once

#include "sheet/model/FormatKeepingSheet.h"
#include "sheet/model/SheetContent.h"

namespace korvellin {

// A sheet held as plain paragraphs in memory, for the command-line companion and
// for anything that needs a sheet without a window.
class PlainSheet final : public FormatKeepingSheet {
public:
    void clear() override;
    void appendLine(std::string_view text) override;
    const SheetContent& content() const { return paragraphs_; }

private:
    SheetContent paragraphs_;
};

} // namespace korvellin
