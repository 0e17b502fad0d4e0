#pragma once

// One entry as the formats write it, whoever made it: the built-in composer
// (a TNameEntry) or a name set read from a file (a SetEntry). The texts lie in
// storage of the caller's, which outlives the view.

#include "generator/compose/TGenerationOptions.h"
#include "generator/compose/TNameEntry.h"

#include <optional>
#include <string_view>

namespace korvellin::cli {

struct EntryView {
    std::string_view givenName;
    std::string_view familyName;
    // The given name, a space and the family name; the one there when a set
    // makes only one of them.
    std::string_view everydayName;
    std::string_view secretName;   // empty without secret names
    std::optional<TGender> gender; // none from a set without genders
    // No text holds anything a CSV or JSON reader needs quoted or escaped
    // (needsNoEscaping), so the formats copy them as they are.
    bool plain = true;
    // Each text has NameText::Capacity bytes readable from its start, the full
    // name twice that (a built-in entry's storage), so that a format copies a
    // fixed size, much cheaper than a copy that depends on the length.
    bool padded = false;
};

// A built-in entry as a view, with the joined full name it points into.
class BuiltInEntryView {
public:
    BuiltInEntryView(const TNameEntry& entry, TGender gender)
        : everyday_(entry.everydayName())
        , view_{entry.givenName(),
                entry.LastName.view(),
                everyday_.view(),
                entry.SecretName.view(),
                gender,
                true,
                true}
    {
    }
    BuiltInEntryView(const BuiltInEntryView&) = delete;
    BuiltInEntryView& operator=(const BuiltInEntryView&) = delete;

    const EntryView& view() const { return view_; }

private:
    JoinedNameText everyday_;
    EntryView view_;
};

} // namespace korvellin::cli
