#pragma once

// How much of Qt's text layout a stretch of text will take, estimated from its
// characters and formats without laying it out: fast enough to judge a paste of
// millions of lines before it goes in. Heights are overestimated rather than
// under: every line is as tall as the block's tallest font, and a margin is
// never shared with the next block's.

#include <QtGlobal>

class QFont;
class QPaintDevice;
class QString;
class QTextBlockFormat;
class QTextDocument;

namespace korvellin::ui {

struct TextBulk {
    double height = 0;              // in the layout's pixels
    qsizetype longestParagraph = 0; // in characters
};

struct LayoutFrame {
    const QPaintDevice* device; // the layout's, or nullptr for the screen's
    double width;               // the page width, in the layout's pixels
};

// The blocks of a document that lie wholly outside [skipFrom, skipTo); fonts
// that a format leaves open come from the document's default font.
TextBulk bulkOf(const QTextDocument& document, const LayoutFrame& frame, int skipFrom = 0,
                int skipTo = 0);

// Plain text, each line a block in the given formats.
TextBulk bulkOf(const QString& text, const QFont& font, const QTextBlockFormat& block,
                const LayoutFrame& frame);

} // namespace korvellin::ui
