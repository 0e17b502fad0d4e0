#pragma once

// An entry as the table words drawn for it (NameComposer's Entry), not their
// texts: what a unique sequence makes of the many entries it looks at and
// leaves out, since an entry's draws name its texts (UniqueEntries) and cost
// a few stores against a whole entry's copies. The texts are made only when
// asked for, by the word filter.

#include "generator/compose/NameText.h"
#include "generator/compose/Tables.h"

#include <cstddef>

namespace korvellin {

class DrawnWords {
public:
    // The words of one text in the order they were drawn.
    class Words {
    public:
        void append(const tables::Word& word)
        {
            // Members by name rather than an array indexed by a count, so that
            // they are kept in registers.
            if (first_ == nullptr)
                first_ = &word;
            else if (second_ == nullptr)
                second_ = &word;
            else
                third_ = &word;
        }

        // The words drawn, in order, or null.
        const tables::Word* first() const { return first_; }
        const tables::Word* second() const { return second_; }
        const tables::Word* third() const { return third_; }

        NameText text() const
        {
            // Word by word, not a loop over a list: a list of them would be
            // stored for every entry drawn, in case the filter asks.
            NameText text;
            if (first_ != nullptr)
                text.append(*first_);
            if (second_ != nullptr)
                text.append(*second_);
            if (third_ != nullptr)
                text.append(*third_);
            return text;
        }

    private:
        const tables::Word* first_ = nullptr;
        const tables::Word* second_ = nullptr;
        const tables::Word* third_ = nullptr;
    };
    // A secret name's pattern draws the most words of any text.
    static_assert(tables::SecretNamePatterns[0].size() <= 3);

    Words FirstName; // stem, ending
    Words LastName;  // first half, second half
    Words SecretName;

    void clear() { *this = DrawnWords(); }

    JoinedNameText everydayName() const { return {FirstName.text(), LastName.text()}; }
    NameText secretName() const { return SecretName.text(); }
};

} // namespace korvellin
