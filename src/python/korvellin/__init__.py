"""Names for fantasy dwarves, the same as korvellin-names gives.

Entry i of seed s is always the same entry, whatever else is asked for: the
companion's ``--seed s --first i -n 1`` with the same options.

    import korvellin
    dwarf = korvellin.entry(0, seed=1, secret=True)   # dwarf.full_name, dwarf.secret_name
    party = [e.full_name for e in korvellin.entries(5, seed=1, gender="any")]

A name set of another people, loaded once, makes entries with the same calls:

    elves = korvellin.NameSet("elves.toml")   # korvellin.SetError if it is bad
    party = [e.full_name for e in elves.entries(5, seed=1, gender="any")]
"""

from ._korvellin import (
    Entries,
    Entry,
    NameSet,
    SetEntries,
    SetError,
    __version__,
    distinct_entries,
    entries,
    entry,
)

__all__ = [
    "Entries",
    "Entry",
    "NameSet",
    "SetEntries",
    "SetError",
    "__version__",
    "distinct_entries",
    "entries",
    "entry",
]
