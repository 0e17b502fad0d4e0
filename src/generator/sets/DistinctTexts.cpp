/*
 * Counts the different texts that name tables can spell, and from them the different entries of a
 * name set, without listing either. Each part is read as a set of places in tries, and Counter
 * moves all its parts on together, byte by byte, dropping a state once a part is stuck or a listed
 * word is complete. Each text so follows exactly one path of states, and counting texts becomes
 * counting paths, with each state's total remembered. distinctSetEntries multiplies the totals of
 * the parts and joins the two genders. Sums and products too large for 64 bits stop at the largest
 * number.
 */
#include "generator/sets/DistinctTexts.h"

#include "generator/seeded/OffensiveWords.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvellin {

namespace {

// Once a sum has reached the largest number it stays there whatever is added, so that number reads
// as "at least this many" in all later sums.
std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::uint64_t>::max() : sum;
}

// A factor of 0 still gives 0, even against a saturated count: a part that spells nothing leaves
// no entries.
std::uint64_t saturatingProduct(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t product = 0;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<std::uint64_t>::max()
                                                  : product;
}

// The distinct texts of one table, letter by letter; node 0 is the empty text.
class Trie {
public:
    // Texts listed twice end at the same node, so repeats in a table add nothing to the count. An
    // empty text marks node 0 itself as an end.
    explicit Trie(const NameTable& table)
        : nodes_(1)
    {
        for (const WeightedText& text : table.texts) {
            std::uint32_t node = 0;
            for (const char c : text.text)
                node = child(node, static_cast<unsigned char>(c), true);
            nodes_[node].end = true;
        }
    }

    // The node below node by byte, or NoNode.
    std::uint32_t next(std::uint32_t node, unsigned char byte) const
    {
        for (const auto& [b, to] : nodes_[node].children)
            if (b == byte)
                return to;
        return NoNode;
    }
    bool ends(std::uint32_t node) const { return nodes_[node].end; }
    template <class F> void forEachByte(std::uint32_t node, F&& f) const
    {
        for (const auto& entry : nodes_[node].children)
            f(entry.first);
    }

    static constexpr std::uint32_t NoNode = std::numeric_limits<std::uint32_t>::max();

private:
    std::uint32_t child(std::uint32_t node, unsigned char byte, bool make)
    {
        const std::uint32_t found = next(node, byte);
        if (found != NoNode || !make)
            return found;
        // Growing nodes_ may move every node, so nodes are named by index, and the parent is
        // looked up again after the push.
        nodes_.push_back({});
        const auto made = static_cast<std::uint32_t>(nodes_.size() - 1);
        nodes_[node].children.emplace_back(byte, made);
        return made;
    }

    struct Node {
        std::vector<std::pair<unsigned char, std::uint32_t>> children;
        bool end = false;
    };
    std::vector<Node> nodes_;
};

// Where a reading of one part stands: pattern, table of the pattern, and the
// node of that table's trie, packed in one number.
using Place = std::uint64_t;
// The node takes the low 32 bits, the step the next 8 and the pattern the rest, so a step must
// stay below 256 to keep out of the pattern's bits. Pattern 2, step 1, node 5 becomes 2 << 40 | 1
// << 32 | 5, and the three functions below take it apart again.
Place place(std::uint64_t pattern, std::uint64_t step, std::uint64_t node)
{
    return pattern << 40 | step << 32 | node;
}
std::size_t patternOf(Place p)
{
    return static_cast<std::size_t>(p >> 40);
}
std::size_t stepOf(Place p)
{
    return static_cast<std::size_t>((p >> 32) & 0xFF);
}
std::uint32_t nodeOf(Place p)
{
    return static_cast<std::uint32_t>(p);
}

// One part read as an automaton: the places every prefix can stand at.
class PartReading {
public:
    // Patterns that use the same table share one trie. Each pattern needs at least one table,
    // since start() looks at the trie of its step 0 at once.
    explicit PartReading(const SpelledPart& part)
    {
        for (const Pattern& pattern : part.recipe->patterns) {
            std::vector<const Trie*> chain;
            for (const std::size_t table : pattern.tables) {
                auto found = tries_.find(table);
                if (found == tries_.end())
                    found = tries_.emplace(table, Trie(part.set->tables[table])).first;
                chain.push_back(&found->second);
            }
            patterns_.push_back(std::move(chain));
        }
    }

    std::vector<Place> start() const
    {
        std::vector<Place> places;
        for (std::size_t p = 0; p < patterns_.size(); ++p)
            enter(place(p, 0, 0), places);
        return normalised(std::move(places));
    }

    // An empty result means that no pattern can go on with this byte, so no text of the part
    // begins with what was read.
    std::vector<Place> next(const std::vector<Place>& places, unsigned char byte) const
    {
        std::vector<Place> reached;
        for (const Place at : places) {
            const std::uint32_t node = trie(at).next(nodeOf(at), byte);
            if (node != Trie::NoNode)
                enter(place(patternOf(at), stepOf(at), node), reached);
        }
        return normalised(std::move(reached));
    }

    // The text is whole only at the end of a text of the pattern's last table; an end in an
    // earlier table merely lets the next one begin.
    bool ends(const std::vector<Place>& places) const
    {
        return std::any_of(places.begin(), places.end(), [this](Place at) {
            return stepOf(at) + 1 == patterns_[patternOf(at)].size() && trie(at).ends(nodeOf(at));
        });
    }

    std::array<bool, 256> bytes(const std::vector<Place>& places) const
    {
        std::array<bool, 256> present{};
        for (const Place at : places)
            trie(at).forEachByte(nodeOf(at), [&present](unsigned char b) { present[b] = true; });
        return present;
    }

private:
    const Trie& trie(Place at) const { return *patterns_[patternOf(at)][stepOf(at)]; }

    // A place at the end of a table's text also stands at the start of the
    // pattern's next table.
    void enter(Place at, std::vector<Place>& places) const
    {
        places.push_back(at);
        // A loop, not a single test, because the next table may hold the empty text: its node 0 is
        // then an end as well, and the table after it can start at the same point.
        while (trie(at).ends(nodeOf(at)) && stepOf(at) + 1 < patterns_[patternOf(at)].size()) {
            at = place(patternOf(at), stepOf(at) + 1, 0);
            places.push_back(at);
        }
    }

    // Sorted and without repeats, equal sets of places become equal lists, which lets Counter
    // recognise a state it has met. Tables {An, Ann} and {a, na} make four pairs but three texts:
    // Anna comes from An + na and from Ann + a, and both readings lie in one list.
    static std::vector<Place> normalised(std::vector<Place> places)
    {
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        return places;
    }

    // A map, since its elements stay where they are as others are added: patterns_ holds pointers
    // to them.
    std::map<std::size_t, Trie> tries_;
    std::vector<std::vector<const Trie*>> patterns_;
};

// The listed words as one Aho-Corasick automaton over small letters, matched
// as containsOffensiveWord does: a byte stands for the small letter it becomes
// by its 0x20 bit.
class WordWatch {
public:
    // While the words are laid out, a move of 0 means "none yet"; no word's letter leads back to
    // state 0, so the two cannot be confused. The words must be made of a to z only, as each
    // letter indexes a row of 26.
    WordWatch()
    {
        goTo_.push_back({});
        found_.push_back(false);
        for (const std::string_view word : OffensiveWords) {
            std::uint32_t state = 0;
            for (const char c : word) {
                if (goTo_[state][letter(c)] == 0) {
                    goTo_[state][letter(c)] = static_cast<std::uint32_t>(goTo_.size());
                    goTo_.push_back({});
                    found_.push_back(false);
                }
                state = goTo_[state][letter(c)];
            }
            found_[state] = true;
        }
        // Breadth first, the failure links fill in the missing moves.
        std::vector<std::uint32_t> fail(goTo_.size(), 0), queue;
        for (std::uint32_t& to : goTo_[0])
            if (to != 0)
                queue.push_back(to);
        // A failure link leads to a shorter prefix, so breadth first its row is already complete
        // when a longer state copies from it.
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const std::uint32_t state = queue[i];
            // A listed word may end inside a longer one: if "he" were listed, the state for "she"
            // would count as found through its link to "he".
            found_[state] = found_[state] || found_[fail[state]];
            for (std::size_t c = 0; c < 26; ++c) {
                std::uint32_t& to = goTo_[state][c];
                if (to != 0) {
                    fail[to] = goTo_[fail[state]][c];
                    queue.push_back(to);
                } else {
                    to = goTo_[fail[state]][c];
                }
            }
        }
    }

    std::uint32_t next(std::uint32_t state, unsigned char byte) const
    {
        // 'A' (0x41) becomes 'a' (0x61), while '@' (0x40) becomes 0x60, which is no letter. Any
        // byte that is no letter, those of 0x80 and above included, sends the watch back to the
        // start, so a word is not matched across it.
        const auto small = static_cast<unsigned char>(byte | 0x20);
        return small >= 'a' && small <= 'z' ? goTo_[state][letter(static_cast<char>(small))] : 0;
    }
    bool found(std::uint32_t state) const { return found_[state]; }

private:
    static std::size_t letter(char c) { return static_cast<std::size_t>(c - 'a'); }

    std::vector<std::array<std::uint32_t, 26>> goTo_;
    std::vector<bool> found_;
};

// A state of all the parts read side by side: the word watch's state, then for
// each part the count of its places and the places.
using State = std::vector<std::uint64_t>;
// A product carries a change only to higher bits, and a place's pattern and step sit above bit 32;
// the last shift brings the high bits down to the low ones too.
struct StateHash {
    std::size_t operator()(const State& s) const
    {
        std::uint64_t h = 0xCBF29CE484222325ULL;
        for (const std::uint64_t v : s)
            h = (h ^ v) * 0x100000001B3ULL;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

class Counter {
public:
    Counter(std::span<const SpelledPart> parts, bool clean)
        : clean_(clean)
    {
        for (const SpelledPart& part : parts)
            readings_.emplace_back(part);
    }

    // Whether every part spells text (and with clean, it holds no listed word).
    bool spells(std::string_view text) const
    {
        // The same condition that count() applies by its word watch, so that a text spelled here
        // is one that was counted there.
        if (clean_ && containsOffensiveWord(text))
            return false;
        for (const PartReading& reading : readings_) {
            std::vector<Place> places = reading.start();
            for (const char c : text) {
                places = reading.next(places, static_cast<unsigned char>(c));
                if (places.empty())
                    return false;
            }
            if (!reading.ends(places))
                return false;
        }
        return true;
    }

    // A byte moves each place deeper into its trie or on to a later table, so no state comes back
    // and the paths are finite. The empty text counts if every part can make it.
    std::uint64_t count()
    {
        std::vector<std::vector<Place>> start;
        for (const PartReading& reading : readings_)
            start.push_back(reading.start());
        return countFrom(pack(0, start));
    }

private:
    // The counts keep the lists apart: watch 0 with places p, q in the first part and r in the
    // second packs as 0, 2, p, q, 1, r. Without them, different divisions of the same places could
    // look equal.
    State pack(std::uint32_t watch, const std::vector<std::vector<Place>>& places) const
    {
        State state{watch};
        for (const auto& part : places) {
            state.push_back(part.size());
            state.insert(state.end(), part.begin(), part.end());
        }
        return state;
    }

    std::vector<std::vector<Place>> unpack(const State& state) const
    {
        std::vector<std::vector<Place>> places;
        std::size_t i = 1;
        for (std::size_t k = 0; k < readings_.size(); ++k) {
            const auto n = static_cast<std::size_t>(state[i++]);
            places.emplace_back(state.begin() + static_cast<std::ptrdiff_t>(i),
                                state.begin() + static_cast<std::ptrdiff_t>(i + n));
            i += n;
        }
        return places;
    }

    // The states one byte on from state, each alive (every part still reading,
    // no listed word read), and whether state ends a text of every part.
    std::pair<std::vector<State>, bool> step(const State& state) const
    {
        const auto places = unpack(state);
        bool ends = true;
        // Only bytes that every part can read next are tried, which spares the moves for all
        // others.
        std::array<bool, 256> common;
        common.fill(true);
        for (std::size_t k = 0; k < readings_.size(); ++k) {
            ends = ends && readings_[k].ends(places[k]);
            const auto bytes = readings_[k].bytes(places[k]);
            for (std::size_t b = 0; b < 256; ++b)
                common[b] = common[b] && bytes[b];
        }
        std::vector<State> next;
        for (std::size_t b = 0; b < 256; ++b) {
            if (!common[b])
                continue;
            const auto byte = static_cast<unsigned char>(b);
            // The watch belongs to the state because the same places reached by different letters
            // may be differently close to a listed word. Without clean it stays 0, so such states
            // fall together and are counted once.
            const auto watch = clean_ ? watch_.next(static_cast<std::uint32_t>(state[0]), byte) : 0;
            if (watch_.found(watch))
                continue;
            std::vector<std::vector<Place>> moved;
            for (std::size_t k = 0; k < readings_.size(); ++k)
                moved.push_back(readings_[k].next(places[k], byte));
            if (std::none_of(moved.begin(), moved.end(), [](const auto& p) { return p.empty(); }))
                next.push_back(pack(watch, moved));
        }
        return {std::move(next), ends};
    }

    // Paths to an end from state, each state counted once: depth first with a
    // stack of our own, since a text may be as long as a file allows.
    std::uint64_t countFrom(const State& root)
    {
        struct Frame {
            State state;
            std::vector<State> next;
            std::size_t visited = 0;
            std::uint64_t sum = 0;
        };
        std::vector<Frame> stack;
        // The state comes by value: a child lies inside a frame of the stack, and the push may
        // move the frames. A state that ends a text starts its sum at 1, for the text that stops
        // there.
        const auto open = [this, &stack](State state) {
            auto [next, ends] = step(state);
            stack.push_back({std::move(state), std::move(next), 0, ends ? 1u : 0u});
        };
        open(root);
        while (true) {
            Frame& top = stack.back();
            if (top.visited < top.next.size()) {
                const State& child = top.next[top.visited];
                if (const auto known = counts_.find(child); known != counts_.end()) {
                    top.sum = saturatingAdd(top.sum, known->second);
                    ++top.visited;
                } else {
                    // top may dangle after this, so the loop fetches it anew. The child is marked
                    // visited only when its own frame closes and its sum is added below.
                    open(child);
                }
                continue;
            }
            const std::uint64_t sum = top.sum;
            counts_.emplace(std::move(top.state), sum);
            stack.pop_back();
            if (stack.empty())
                return sum;
            stack.back().sum = saturatingAdd(stack.back().sum, sum);
            ++stack.back().visited;
        }
    }

    bool clean_;
    WordWatch watch_;
    std::vector<PartReading> readings_;
    std::unordered_map<State, std::uint64_t, StateHash> counts_;
};

} // namespace

std::uint64_t distinctTexts(std::span<const SpelledPart> parts, bool clean)
{
    // Needs at least one part: with none, nothing limits the bytes and the walk would not end.
    return Counter(parts, clean).count();
}

std::uint64_t distinctSetEntries(const NameSet& set, const EntryOptions& options)
{
    std::vector<const NamePart*> parts;
    for (const auto* part : {&set.givenName, &set.familyName})
        if (*part)
            parts.push_back(&**part);
    if (options.secretNames && set.secretName)
        parts.push_back(&*set.secretName);
    // The parts are drawn apart, so every combination of their texts is made.
    const auto entries = [&](std::initializer_list<std::size_t> genders) {
        std::uint64_t count = 1;
        for (const NamePart* part : parts) {
            std::vector<SpelledPart> spelled;
            for (const std::size_t gender : genders)
                spelled.push_back({&set, &part->byGender[gender]});
            // With both genders given, this counts only texts that each of them can spell.
            Counter counter(spelled, options.clean);
            std::uint64_t texts = counter.count();
            // An avoided name is taken off only if it was among the texts counted; one the tables
            // cannot spell, or that clean already left out, would otherwise be subtracted without
            // having been added.
            if (set.givenName && part == &*set.givenName)
                for (const std::string& avoided : set.avoidedGivenNames)
                    texts -= counter.spells(avoided) ? 1u : 0u;
            count = saturatingProduct(count, texts);
        }
        return count;
    };
    // A set without genders keeps its recipes in place 0, whichever gender is asked for.
    if (!set.gendered || options.gender == GenderChoice::Male)
        return entries({0});
    if (options.gender == GenderChoice::Female)
        return entries({1});
    // An entry of both genders is the same texts in every part.
    const std::uint64_t both = entries({0, 1});
    // Entries both genders make are in both counts, so they come off once: with 6 male, 6 female
    // and 2 shared entries, 6 + 6 - 2 = 10. A saturated sum is returned as it is, since
    // subtracting from it would pass for an exact count.
    const std::uint64_t either = saturatingAdd(entries({0}), entries({1}));
    return either == std::numeric_limits<std::uint64_t>::max() ? either : either - both;
}

} // namespace korvellin
