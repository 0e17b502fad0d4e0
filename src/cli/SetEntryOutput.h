#pragma once

// A loaded name set's entries as a source for writeFormat (cli/EntryOutput.h),
// so that the companion and the web core write a set's batch with one code.

#include "cli/EntryView.h"
#include "generator/sets/NameSet.h"
#include "generator/sets/SetSequence.h"

#include <optional>
#include <string>
#include <variant>

namespace korvellin::cli {

// Whether no text of the set needs quoting or escaping in the formats: every
// entry is made of these texts.
bool hasPlainTexts(const NameSet& set);

// A loaded set's entries, each handed on as a view, until the count or the
// entry the set refused to make.
class SetEntries {
public:
    SetEntries(SetSequence& entries, bool plain)
        : sequence(entries)
        , plain_(plain)
    {
    }

    template <class Write> bool next(Write write)
    {
        auto step = sequence.next();
        if (auto* refusal = std::get_if<SetDrawsRefusal>(&step)) {
            refusal_ = *refusal;
            return false;
        }
        const SetEntry* entry = std::get<const SetEntry*>(step);
        if (!entry)
            return false;
        everyday_ = entry->everydayName();
        write(SetEntryView{
            {entry->givenName, entry->familyName, everyday_, {}, entry->secretName, entry->gender},
            plain_});
        return true;
    }

    const std::optional<SetDrawsRefusal>& refusal() const { return refusal_; }

    SetSequence& sequence;

private:
    bool plain_;
    std::string everyday_;
    std::optional<SetDrawsRefusal> refusal_;
};

} // namespace korvellin::cli
