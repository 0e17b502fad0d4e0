import os
from collections.abc import Iterator
from typing import ClassVar, Final, Literal, SupportsIndex, TypedDict, final, overload

from typing_extensions import deprecated

_Gender = Literal["male", "female", "any"]

__version__: Final[str]

class _EntryDict(TypedDict):
    given_name: str
    family_name: str
    full_name: str
    gender: Literal["male", "female"] | None
    secret_name: str | None

@final
class Entry(tuple[str, str, str, Literal["male", "female"] | None, str | None]):
    """One entry: its names and gender, as the companion's jsonl line gives them.

    given, family, full and secret are the first release's names of four
    fields, deprecated and to be removed in a later release: reading one warns.
    """

    n_fields: Final[int]
    n_sequence_fields: Final[int]
    n_unnamed_fields: Final[int]
    _fields: ClassVar[
        tuple[
            Literal["given_name"],
            Literal["family_name"],
            Literal["full_name"],
            Literal["gender"],
            Literal["secret_name"],
        ]
    ]
    def _asdict(self) -> _EntryDict: ...
    @property
    def given_name(self) -> str: ...
    @property
    def family_name(self) -> str: ...
    @property
    def full_name(self) -> str: ...
    @property
    def gender(self) -> Literal["male", "female"] | None: ...
    @property
    def secret_name(self) -> str | None: ...
    @property
    @deprecated("Entry.given will be removed in a later release; use Entry.given_name")
    def given(self) -> str: ...
    @property
    @deprecated("Entry.family will be removed in a later release; use Entry.family_name")
    def family(self) -> str: ...
    @property
    @deprecated("Entry.full will be removed in a later release; use Entry.full_name")
    def full(self) -> str: ...
    @property
    @deprecated("Entry.secret will be removed in a later release; use Entry.secret_name")
    def secret(self) -> str | None: ...

@final
class Entries(Iterator[Entry]):
    """The iterator korvellin.entries() gives: each step makes the next Entry.

    Its len() is the number of entries still to come.
    """

    @property
    def seed(self) -> int: ...
    def __iter__(self) -> Entries: ...
    def __next__(self) -> Entry: ...
    def __len__(self) -> int: ...
    def __length_hint__(self) -> int: ...

@overload
def entry(
    index: SupportsIndex,
    *,
    seed: SupportsIndex,
    gender: _Gender = "male",
    secret: bool = False,
    clean: bool = False,
) -> Entry: ...
@overload
@deprecated("entry(seed, index) will be removed in a later release; use entry(index, seed=seed)")
def entry(
    seed: SupportsIndex,
    index: SupportsIndex,
    *,
    gender: _Gender = "male",
    secret: bool = False,
    clean: bool = False,
) -> Entry: ...
def entries(
    n: SupportsIndex,
    *,
    seed: SupportsIndex | None = None,
    first: SupportsIndex = 0,
    gender: _Gender = "male",
    secret: bool = False,
    clean: bool = False,
    unique: bool = False,
) -> Entries: ...
def distinct_entries(
    *, gender: _Gender = "male", secret: bool = False, clean: bool = False
) -> int: ...

class SetError(ValueError):
    """A name set that cannot be loaded: str() is "FILE:LINE:COLUMN: problem".

    line and column count from 1, and are 0 for a fault of the whole file.
    """

    file: str
    line: int
    column: int
    problem: str

@final
class SetEntries(Iterator[Entry]):
    """The iterator NameSet.entries() gives, as Entries is entries()'."""

    @property
    def seed(self) -> int: ...
    def __iter__(self) -> SetEntries: ...
    def __next__(self) -> Entry: ...
    def __len__(self) -> int: ...
    def __length_hint__(self) -> int: ...

@final
class NameSet:
    """A name set loaded from its file, once; its methods are the module's.

    An entry of a set without genders has gender None.
    """

    def __init__(self, path: str | os.PathLike[str]) -> None: ...
    @staticmethod
    def from_text(text: str, name: str = "<text>") -> NameSet: ...
    @property
    def name(self) -> str: ...
    @property
    def description(self) -> str: ...
    def entry(
        self,
        index: SupportsIndex,
        *,
        seed: SupportsIndex,
        gender: _Gender = "male",
        secret: bool = False,
        clean: bool = False,
    ) -> Entry: ...
    def entries(
        self,
        n: SupportsIndex,
        *,
        seed: SupportsIndex | None = None,
        first: SupportsIndex = 0,
        gender: _Gender = "male",
        secret: bool = False,
        clean: bool = False,
        unique: bool = False,
    ) -> SetEntries: ...
    def distinct_entries(
        self, *, gender: _Gender = "male", secret: bool = False, clean: bool = False
    ) -> int: ...
