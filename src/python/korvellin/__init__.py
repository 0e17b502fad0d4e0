"""Names for fantasy dwarves, the same as korvellin-names gives.

Entry i of seed s is always the same entry, whatever else is asked for: the
companion's ``--seed s --first i -n 1`` with the same options.

    import korvellin
    dwarf = korvellin.entry(1, 0, secret=True)    # dwarf.full, dwarf.secret
    party = [e.full for e in korvellin.entries(5, seed=1, gender="any")]
"""

from ._korvellin import Entries, Entry, __version__, distinct_entries, entries, entry

__all__ = ["Entries", "Entry", "__version__", "distinct_entries", "entries", "entry"]
