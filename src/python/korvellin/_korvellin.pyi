from collections.abc import Iterator
from typing import Final, Literal, final

_Gender = Literal["male", "female", "any"]

__version__: Final[str]

@final
class Entry(tuple[str, str, str, Literal["male", "female"], str | None]):
    """One entry: its names and gender, as the companion's jsonl line gives them."""

    n_fields: Final[int]
    n_sequence_fields: Final[int]
    n_unnamed_fields: Final[int]
    @property
    def given(self) -> str: ...
    @property
    def family(self) -> str: ...
    @property
    def full(self) -> str: ...
    @property
    def gender(self) -> Literal["male", "female"]: ...
    @property
    def secret(self) -> str | None: ...

@final
class Entries(Iterator[Entry]):
    """The iterator korvellin.entries() gives: each step makes the next Entry."""

    @property
    def seed(self) -> int: ...
    def __iter__(self) -> Entries: ...
    def __next__(self) -> Entry: ...

def entry(
    seed: int, index: int, *, gender: _Gender = "male", secret: bool = False, clean: bool = False
) -> Entry: ...
def entries(
    n: int,
    *,
    seed: int | None = None,
    first: int = 0,
    gender: _Gender = "male",
    secret: bool = False,
    clean: bool = False,
    unique: bool = False,
) -> Entries: ...
def distinct_entries(
    *, gender: _Gender = "male", secret: bool = False, clean: bool = False
) -> int: ...
