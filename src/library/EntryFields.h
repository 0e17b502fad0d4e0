#pragma once

// A caller's korvellin_entry as the composer's entry (NameComposer's Entry):
// each table word is copied once, a fixed copy of its slot, straight into the
// fields that show it, so that no entry is held and copied over. Copying a
// text just written, a word at a time, into another field made each entry wait
// for its own stores. The cursors are plain numbers in the sink, which lives
// in the loop that fills the entries, so they stay in registers.

#include "generator/compose/TGenerationOptions.h"
#include "generator/compose/Tables.h"
#include "korvellin.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace korvellin::library {

class EntryFields {
public:
    // entry: entrySize bytes, at least a korvellin_entry, whatever they held.
    explicit EntryFields(unsigned char* entry)
        : entry_(entry)
    {
    }
    EntryFields(const EntryFields&) = delete;
    EntryFields& operator=(const EntryFields&) = delete;

    // What the composer appends a text's words to: a view of the sink.
    class Part {
    public:
        explicit Part(EntryFields& fields)
            : fields_(fields)
        {
        }

    protected:
        EntryFields& fields_;
    };

    // The given name's words land in given_name and at the start of full_name.
    class Given : public Part {
    public:
        using Part::Part;
        void append(const tables::Word& word)
        {
            fields_.put(Field::GivenName, fields_.given_, word);
            fields_.put(Field::FullName, fields_.given_, word);
            fields_.given_ += word.size;
        }
    };

    // The family name's land in family_name and in full_name past the given name.
    class Family : public Part {
    public:
        using Part::Part;
        void append(const tables::Word& word)
        {
            fields_.put(Field::FamilyName, fields_.family_, word);
            fields_.put(Field::FullName, fields_.given_ + fields_.family_, word);
            fields_.family_ += word.size;
        }
    };

    class Secret : public Part {
    public:
        using Part::Part;
        void append(const tables::Word& word)
        {
            fields_.put(Field::SecretName, fields_.secret_, word);
            fields_.secret_ += word.size;
        }
        operator std::string_view() const
        {
            return {fields_.text(Field::SecretName), fields_.secret_};
        }
    };

    Given FirstName{*this};
    Family LastName{*this};
    Secret SecretName{*this};

    // Every field NUL to its end, as a zeroed struct's: an entry drawn again
    // starts from here too.
    void clear()
    {
        // Field by field: a loop over them, or one store of the four, is slower.
        std::memset(entry_ + offset(Field::GivenName), 0, KORVELLIN_TEXT_CAPACITY);
        std::memset(entry_ + offset(Field::FamilyName), 0, KORVELLIN_TEXT_CAPACITY);
        std::memset(entry_ + offset(Field::FullName), 0, KORVELLIN_TEXT_CAPACITY);
        std::memset(entry_ + offset(Field::SecretName), 0, KORVELLIN_TEXT_CAPACITY);
        given_ = 0;
        family_ = 0;
        secret_ = 0;
    }

    // Given name, the space its ending carries, and family name.
    std::string_view everydayName() const { return {text(Field::FullName), given_ + family_}; }

    std::string_view secretName() const { return SecretName; }

    // Ends the entry: the given name's field without the space its ending
    // carries, the gender, and the bytes of a later release's members (past
    // this release's struct) zero.
    void finish(TGender gender, std::size_t entrySize)
    {
        if (given_ > 0)
            entry_[offset(Field::GivenName) + given_ - 1] = '\0';
        const std::uint32_t code =
            gender == TGender::Male ? KORVELLIN_GENDER_MALE : KORVELLIN_GENDER_FEMALE;
        std::memcpy(entry_ + offsetof(korvellin_entry, gender), &code, sizeof code);
        if (entrySize >
            sizeof(korvellin_entry)) // rare, and a call to memset costs as much as a text
            std::memset(entry_ + sizeof(korvellin_entry), 0, entrySize - sizeof(korvellin_entry));
    }

private:
    enum class Field { GivenName, FamilyName, FullName, SecretName };

    static constexpr std::size_t offset(Field field)
    {
        switch (field) {
        case Field::GivenName:
            return offsetof(korvellin_entry, given_name);
        case Field::FamilyName:
            return offsetof(korvellin_entry, family_name);
        case Field::FullName:
            return offsetof(korvellin_entry, full_name);
        case Field::SecretName:
            break;
        }
        return offsetof(korvellin_entry, secret_name);
    }

    const char* text(Field field) const
    {
        return reinterpret_cast<const char*>(entry_ + offset(field));
    }

    // A whole word slot at `at` of the field: the longest texts leave room
    // for it (EntryWriting.h checks them against the fields).
    void put(Field field, std::size_t at, const tables::Word& word)
    {
        std::memcpy(entry_ + offset(field) + at, word.text, tables::Word::Width);
    }

    unsigned char* entry_;
    std::size_t given_ = 0;
    std::size_t family_ = 0;
    std::size_t secret_ = 0;
};

} // namespace korvellin::library
