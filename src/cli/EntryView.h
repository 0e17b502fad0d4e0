#pragma once

// One entry as the formats write it, whoever made it: the built-in composer
// (a TNameEntry) or a name set read from a file (a SetEntry). The texts lie in
// storage of the caller's, which outlives the view. Each maker has a view of
// its own, so that what its texts are known to be costs the formats nothing
// at run time.

#include "generator/compose/NameText.h"
#include "generator/compose/TGenerationOptions.h"
#include "generator/compose/TNameEntry.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace korvellin::cli {

struct EntryTexts {
    std::string_view givenName;
    std::string_view familyName;
    // The full name in two pieces, one after the other, so that it is joined
    // only for a format that writes it whole: a built-in entry's given name
    // with the space its ending carries, and its family name; a set's whole
    // full name (SetEntry::everydayName), and nothing.
    std::string_view everydayStart;
    std::string_view everydayEnd;
    std::string_view secretName;   // empty without secret names
    std::optional<TGender> gender; // none from a set without genders
};

// A built-in entry's texts. None holds anything a CSV or JSON reader needs
// quoted or escaped (checked at compile time: EntryFormats.cpp). Each, each
// piece of the full name too, holds at most NameText::Capacity bytes and has
// that many readable from its start, so that a format copies a fixed size,
// much cheaper than a copy that depends on the length.
struct BuiltInEntryView : EntryTexts {
    // Constants where a set's view has members of the same names: one writer
    // reads either view, and for this one its checks cost nothing.
    static constexpr bool plain = true;
    static constexpr bool padded = true;

    BuiltInEntryView(const TNameEntry& entry, TGender entryGender)
        : EntryTexts{entry.givenName(),     entry.LastName.view(),   entry.FirstName.view(),
                     entry.LastName.view(), entry.SecretName.view(), entryGender}
    {
    }
};

// A set's entry: its texts are as long as the set makes them.
struct SetEntryView : EntryTexts {
    // No text of the set needs quoting or escaping (needsNoEscaping), so the
    // formats copy them as they are.
    bool plain = true;
    static constexpr bool padded = false;
};

// The full name as one text, for the formats that take it so (a sheet's
// lines). One for a whole run: what it holds is the last entry's.
class EverydayNameJoiner {
public:
    template <class View> std::string_view joined(const View& entry)
    {
        if constexpr (View::padded) {
            // Whole-capacity copies: the end lands at the start's end and fits.
            std::memcpy(fixed_, entry.everydayStart.data(), NameText::Capacity);
            std::memcpy(fixed_ + entry.everydayStart.size(), entry.everydayEnd.data(),
                        NameText::Capacity);
            return {fixed_, entry.everydayStart.size() + entry.everydayEnd.size()};
        } else {
            held_.assign(entry.everydayStart).append(entry.everydayEnd);
            return held_;
        }
    }

private:
    char fixed_[2 * NameText::Capacity];
    std::string held_;
};

} // namespace korvellin::cli
