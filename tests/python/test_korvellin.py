"""The Python module against the companion: the same entries, the same refusals,
and a stub that describes the module as it is.

Run by ctest with PYTHONPATH at the built package and KORVELLIN_NAMES naming the
built companion; KORVELLIN_BUILD_DIR (optional) is the build to install from."""

import ast
import itertools
import json
import operator
import os
import re
import subprocess
import sys
import sysconfig
import tempfile
import unittest
import warnings
from pathlib import Path

import korvellin
import korvellin._korvellin as extension

COMPANION = os.environ["KORVELLIN_NAMES"]
LAST = 2**64 - 1


def companion_lines(seed, first, n, gender="male", secret=False, clean=False, unique=False):
    args = [COMPANION, "--format", "jsonl", "--seed", str(seed), "--first", str(first),
            "-n", str(n), "--gender", gender]
    args += ["--secret"] * secret + ["--clean"] * clean + ["--unique"] * unique
    return subprocess.run(args, capture_output=True, check=True, text=True).stdout.splitlines()


def as_companion_line(entry):
    """The entry as the companion's jsonl line, byte for byte: the keys, their
    order and the texts all come from the module."""
    return json.dumps(entry._asdict(), separators=(",", ":"))


def first_difference(made, expected):
    """None, or the first entry where two lists of lines differ: assertEqual's
    diff of thousands of long lines takes minutes."""
    if len(made) != len(expected):
        return f"{len(made)} entries, not {len(expected)}"
    return next(((number, line, wanted) for number, (line, wanted)
                 in enumerate(zip(made, expected)) if line != wanted), None)


# The first release's names of the fields, and the names that replace them.
ALIASES = {"given": "given_name", "family": "family_name", "full": "full_name",
           "secret": "secret_name"}


class CompanionAgreement(unittest.TestCase):
    # seed, first, n, options: every gender, secret names, clean, unique and
    # both, the largest seed, and indices that run past the last one to 0.
    CASES = [
        (1, 0, 300, {}),
        (7, 1000, 200, {"gender": "female"}),
        (LAST, 5, 200, {"gender": "any", "secret": True}),
        (3, LAST - 2, 6, {"gender": "any"}),
        (1, 0, 3000, {"secret": True, "clean": True}),
        (2, 0, 3000, {"unique": True}),
        (4, 50, 2000, {"gender": "any", "unique": True, "clean": True}),
        (5, 0, 500, {"secret": True, "unique": True, "clean": True, "gender": "female"}),
    ]

    def test_entries_are_the_companions(self):
        for seed, first, n, options in self.CASES:
            with self.subTest(seed=seed, first=first, n=n, **options):
                made = korvellin.entries(n, seed=seed, first=first, **options)
                self.assertIsNone(first_difference([as_companion_line(e) for e in made],
                                                   companion_lines(seed, first, n, **options)))

    def test_entry_is_the_companions_single_entry(self):
        for seed, index, options in [(1, 0, {}), (9, 12345, {"gender": "any", "secret": True}),
                                     (LAST, LAST, {"gender": "female", "clean": True})]:
            with self.subTest(seed=seed, index=index, **options):
                self.assertEqual([as_companion_line(korvellin.entry(index, seed=seed, **options))],
                                 companion_lines(seed, index, 1, **options))

    def test_clean_and_unique_cases_leave_entries_out(self):
        # Otherwise the table above would not show that clean and unique work.
        secret = [e.full_name + e.secret_name
                  for e in korvellin.entries(3000, seed=1, secret=True)]
        clean = [e.full_name + e.secret_name
                 for e in korvellin.entries(3000, seed=1, secret=True, clean=True)]
        self.assertNotEqual(secret, clean)
        plain = [e.full_name for e in korvellin.entries(2000, seed=2)]
        unique = [e.full_name for e in korvellin.entries(2000, seed=2, unique=True)]
        self.assertLess(len(set(plain)), len(plain))
        self.assertEqual(len(set(unique)), len(unique))

    def test_name_space_sizes_are_the_ones_unique_refuses_beyond(self):
        for options in [{}, {"gender": "any"}, {"clean": True, "gender": "female"},
                        {"secret": True, "clean": True}]:
            with self.subTest(**options):
                space = korvellin.distinct_entries(**options)
                korvellin.entries(space, seed=1, unique=True, **options)
                with self.assertRaisesRegex(ValueError, f"only {space} different"):
                    korvellin.entries(space + 1, seed=1, unique=True, **options)
                result = subprocess.run(
                    [COMPANION, "--unique", "-n", str(space + 1), "--gender",
                     options.get("gender", "male")] + ["--secret"] * options.get("secret", False)
                    + ["--clean"] * options.get("clean", False), capture_output=True, text=True)
                self.assertEqual(result.returncode, 2)
                self.assertIn(f"only {space} different", result.stderr)


def pinned_batches():
    """The pinned entries, batch by batch: each batch's name, its keywords for
    entries(), and its pinned entries' lines by their positions in it."""
    batches = {}
    table = Path(__file__).parents[1] / "generator/seeded/pinned-entries.tsv"
    for row in table.read_text().splitlines():
        if row and not row.startswith("#"):
            name, seed, first, gender, secret, clean, unique, position, line = row.split("\t")
            options = {"seed": int(seed), "first": int(first), "gender": gender,
                       "secret": secret == "1", "clean": clean == "1", "unique": unique == "1"}
            batches.setdefault(name, (options, {}))[1][int(position)] = line
    return batches


class PinnedEntries(unittest.TestCase):
    def test_entries_and_entry_give_the_pinned_ones(self):
        for name, (options, pinned) in pinned_batches().items():
            with self.subTest(name):
                made = [as_companion_line(e) for e in korvellin.entries(max(pinned) + 1, **options)]
                self.assertEqual({k: made[k] for k in pinned}, pinned)
                if not options.pop("unique"):
                    first = options.pop("first")
                    self.assertEqual({k: as_companion_line(korvellin.entry((first + k) % 2**64,
                                                                           **options))
                                      for k in pinned}, pinned)


class BadArguments(unittest.TestCase):
    CASES = [
        (lambda: korvellin.entry(0, seed=1, gender="elf"), ValueError, "gender must be"),
        (lambda: korvellin.entry(0, seed=1, gender="Male"), ValueError, "gender must be"),
        (lambda: korvellin.entries(1, gender=""), ValueError, "gender must be"),
        (lambda: korvellin.distinct_entries(gender="both"), ValueError, "gender must be"),
        (lambda: korvellin.entry(0, seed=-1), ValueError, "seed must be .* not negative"),
        (lambda: korvellin.entry(0, seed=2**64), ValueError, "seed must be .* not larger"),
        (lambda: korvellin.entry(-1, seed=0), ValueError, "index must be"),
        (lambda: korvellin.entry(2**200, seed=0), ValueError, "index must be"),
        (lambda: korvellin.entries(-1, seed=1), ValueError, "n must be"),
        (lambda: korvellin.entries(2**64, seed=1), ValueError, "n must be"),
        (lambda: korvellin.entries(1, seed=-5), ValueError, "seed must be"),
        (lambda: korvellin.entries(1, first=2**64), ValueError, "first must be"),
        (lambda: korvellin.entries(LAST, unique=True, secret=True, gender="any"), ValueError,
         "unique=True cannot give 18446744073709551615 entries"),
        (lambda: korvellin.entry(1.5, seed=0), TypeError, ""),
        (lambda: korvellin.entry(0, seed="1"), TypeError, ""),
        (lambda: korvellin.entry(0, seed=1, gender=None), TypeError, ""),
        (lambda: korvellin.entry(1, 0, "male"), TypeError, ""),
        # The seed is given once, and always given: no call means two things.
        (lambda: korvellin.entry(0), TypeError, ""),
        (lambda: korvellin.entry(seed=1), TypeError, ""),
        (lambda: korvellin.entry(1, 0, seed=1), TypeError, ""),
        (lambda: korvellin.entry(1, seed=1, index=0), TypeError, ""),
        (lambda: korvellin.entries(1, 2), TypeError, ""),
        (lambda: korvellin.Entries(), TypeError, ""),
    ]

    def test_each_bad_argument_gives_its_error(self):
        for number, (call, error, message) in enumerate(self.CASES):
            with self.subTest(case=number, error=error.__name__, message=message):
                with self.assertRaisesRegex(error, message):
                    call()


class Laziness(unittest.TestCase):
    def test_a_huge_count_costs_nothing_up_front(self):
        for options in [{}, {"unique": True, "secret": True, "gender": "any"}]:
            with self.subTest(**options):
                n = LAST if not options else korvellin.distinct_entries(secret=True, gender="any")
                first_few = list(itertools.islice(korvellin.entries(n, seed=6, **options), 5))
                self.assertEqual(first_few, list(korvellin.entries(5, seed=6, **options)))

    def test_the_iterator_ends_at_its_count_and_stays_ended(self):
        made = korvellin.entries(2, seed=1)
        self.assertIs(iter(made), made)
        self.assertEqual(len(list(made)), 2)
        self.assertEqual(list(made), [])
        self.assertEqual(list(korvellin.entries(0, seed=1, unique=True)), [])

    # name, n, options: plain and unique sequences, one whose indices run past
    # the last to 0, and counts at and beyond what len() can give.
    LENGTHS = [
        ("plain", 4, {}),
        ("unique", 4, {"unique": True, "secret": True, "gender": "any"}),
        ("past the last index", 3, {"first": LAST - 1}),
        ("none", 0, {"unique": True}),
        ("len's largest", sys.maxsize, {}),
        ("beyond len", LAST, {}),
        ("a huge unique", korvellin.distinct_entries(secret=True, gender="any"),
         {"unique": True, "secret": True, "gender": "any"}),
    ]

    def test_the_length_is_what_is_still_to_come(self):
        for name, n, options in self.LENGTHS:
            with self.subTest(name):
                made = korvellin.entries(n, seed=8, **options)
                for taken in range(min(n, 3) + 1):
                    left = n - taken
                    self.assertEqual(made.__length_hint__(), left)
                    if left <= sys.maxsize:
                        self.assertEqual((len(made), operator.length_hint(made), bool(made)),
                                         (left, left, left > 0))
                    else:
                        # As a range's len() beyond it.
                        self.assertRaises(OverflowError, len, made)
                    if left:
                        next(made)
                if n <= 4:
                    # The count was right: the iterator ends where it said.
                    self.assertRaises(StopIteration, next, made)
                    self.assertEqual((len(made), made.__length_hint__()), (0, 0))

    def test_a_seed_from_the_clock_is_told_and_repeats_the_entries(self):
        made = korvellin.entries(20)
        self.assertEqual(list(made), list(korvellin.entries(20, seed=made.seed)))
        self.assertEqual(korvellin.entries(1, seed=LAST).seed, LAST)


class MemoryLimit(unittest.TestCase):
    def test_a_unique_sequence_beyond_the_memory_raises_memory_error(self):
        # Each unique entry with a secret name is remembered; under a limit on
        # the address space that memory runs out while the iterator runs, and
        # the process carries on.
        script = """
import resource, korvellin
made = korvellin.entries(10**9, seed=1, secret=True, gender="any", unique=True)
with open("/proc/self/statm") as statm:
    size = int(statm.read().split()[0]) * resource.getpagesize()
resource.setrlimit(resource.RLIMIT_AS, (size + 64 * 2**20, resource.RLIM_INFINITY))
try:
    for entry in made:
        pass
except MemoryError:
    print("MemoryError")
del made  # and the memory it took
print(sum(1 for _ in korvellin.entries(10, seed=1)))
"""
        result = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                                timeout=120)
        self.assertEqual((result.returncode, result.stdout), (0, "MemoryError\n10\n"),
                         result.stderr)


class TheRecord(unittest.TestCase):
    def test_an_entry_is_a_named_read_only_tuple(self):
        entry = korvellin.entry(4, seed=3, secret=True)
        self.assertEqual(korvellin.Entry._fields,
                         ("given_name", "family_name", "full_name", "gender", "secret_name"))
        self.assertEqual(korvellin.Entry.__match_args__, korvellin.Entry._fields)
        self.assertEqual(tuple(entry), tuple(getattr(entry, f) for f in entry._fields))
        self.assertEqual(entry.gender, "male")
        self.assertEqual(entry, korvellin.entry(4, seed=3, secret=True))
        self.assertIsInstance(entry, korvellin.Entry)
        for field in entry._fields + tuple(ALIASES):
            with self.subTest(field=field), self.assertRaises(AttributeError):
                setattr(entry, field, "Thrain")
        self.assertIsNone(korvellin.entry(4, seed=3).secret_name)

    def test_fields_and_asdict_are_the_companions_jsonl_keys_in_order(self):
        for options in [{"secret": True, "gender": "female"}, {}]:
            with self.subTest(**options):
                entry = korvellin.entry(11, seed=2, **options)
                line, = companion_lines(2, 11, 1, **options)
                self.assertEqual(list(json.loads(line)), list(korvellin.Entry._fields))
                self.assertEqual(json.dumps(entry._asdict(), separators=(",", ":")), line)
                self.assertEqual(entry._asdict(), dict(zip(entry._fields, entry)))
        # Each call a dict of its own, which the caller may change.
        entry._asdict()["gender"] = "female"
        self.assertEqual(entry._asdict()["gender"], "male")

    def test_the_first_releases_names_read_their_fields_and_warn(self):
        entry = korvellin.entry(6, seed=5, secret=True)
        # Every field a different text, so that an alias of the wrong one shows.
        self.assertEqual(len(set(entry)), len(entry))
        for alias, field in ALIASES.items():
            with self.subTest(alias=alias):
                with self.assertWarnsRegex(DeprecationWarning,
                                           f"Entry.{alias} is deprecated.*Entry.{field}") as cm:
                    value = getattr(entry, alias)
                self.assertEqual(value, getattr(entry, field))
                # Told of the line that reads it.
                self.assertEqual(cm.filename, __file__)
        # The repr names the fields alone, as a named tuple's does.
        self.assertEqual(repr(entry), "korvellin.Entry(" + ", ".join(
            f"{field}={value!r}" for field, value in entry._asdict().items()) + ")")
        with warnings.catch_warnings():
            warnings.simplefilter("error")
            [getattr(entry, field) for field in entry._fields]
            entry._asdict()


class SeedKeyword(unittest.TestCase):
    # name, call, whether it is the first release's form that warns; each gives
    # entry 243 of seed 9 with these options, the companion's.
    OPTIONS = {"gender": "any", "secret": True, "clean": True}
    CALLS = [
        ("index, seed=", lambda o: korvellin.entry(243, seed=9, **o), False),
        ("index=, seed=", lambda o: korvellin.entry(index=243, seed=9, **o), False),
        ("seed=, index=", lambda o: korvellin.entry(seed=9, index=243, **o), False),
        # A keyword name made at run time is not interned: read the slow way.
        ("index, seed= made", lambda o: korvellin.entry(243, **{"".join(["se", "ed"]): 9}, **o),
         False),
        ("seed, index", lambda o: korvellin.entry(9, 243, **o), True),
        ("seed, index=", lambda o: korvellin.entry(9, index=243, **o), True),
    ]

    def test_every_form_gives_the_same_entry_and_only_the_old_one_warns(self):
        line, = companion_lines(9, 243, 1, **self.OPTIONS)
        # Swapping seed and index, or leaving out any option, makes another
        # entry; otherwise a form that did so would pass.
        for changed in [korvellin.entry(9, seed=243, **self.OPTIONS)] + [
                korvellin.entry(243, seed=9, **{**self.OPTIONS, option: default})
                for option, default in [("gender", "male"), ("secret", False), ("clean", False)]]:
            self.assertNotEqual(as_companion_line(changed), line)
        for name, call, warns in self.CALLS:
            with self.subTest(name):
                with warnings.catch_warnings(record=True) as caught:
                    warnings.simplefilter("always")
                    made = call(self.OPTIONS)
                self.assertEqual(as_companion_line(made), line)
                self.assertEqual([(w.category, w.filename) for w in caught],
                                 [(DeprecationWarning, __file__)] * warns)
                if warns:
                    self.assertRegex(str(caught[0].message), r"entry\(seed, index\) is "
                                     r"deprecated.*use entry\(index, seed=seed\)")


def stub_tree():
    return ast.parse(Path(extension.__file__).with_name("_korvellin.pyi").read_text())


def public(names):
    return {name for name in names if not name.startswith("_") or name == "__version__"}


def parameters(function):
    """Names, keyword-only names and defaults of a def."""
    args = function.args
    defaults = [ast.literal_eval(d) for d in args.defaults]
    kw_defaults = [None if d is None else ast.literal_eval(d) for d in args.kw_defaults]
    return ([a.arg for a in args.args], [a.arg for a in args.kwonlyargs], defaults, kw_defaults)


def is_property(node):
    return any(getattr(d, "id", "") == "property" for d in node.decorator_list)


def is_deprecated(node):
    return any(isinstance(d, ast.Call) and getattr(d.func, "id", "") == "deprecated"
               for d in node.decorator_list)


def module_overloads(function):
    """The parameters of each of the function's overloads, as pybind11's
    docstring starts them, and whether that overload's text calls it deprecated."""
    lines = function.__doc__.splitlines()
    if lines[1:2] != ["Overloaded function."]:
        return [(parameters(ast.parse(f"def {lines[0]}: ...").body[0]), False)]
    overloads = []
    for number, line in enumerate(lines):
        if match := re.fullmatch(rf"\d+\. ({function.__name__}\(.*)", line):
            made = ast.parse(f"def {match[1]}: ...").body[0]
            overloads.append((parameters(made), lines[number + 2].startswith("Deprecated")))
    return overloads


class Stub(unittest.TestCase):
    def test_the_stub_names_what_the_module_has(self):
        tree = stub_tree()
        stub_names = set()
        for node in tree.body:
            if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
                stub_names.add(node.name)
            elif isinstance(node, ast.AnnAssign):
                stub_names.add(node.target.id)
            elif isinstance(node, ast.Assign):
                stub_names.update(target.id for target in node.targets)
        self.assertEqual(public(stub_names), public(dir(extension)))
        self.assertEqual(set(korvellin.__all__), public(dir(extension)))

    def test_the_stubs_functions_take_the_modules_parameters(self):
        functions = {}
        for node in stub_tree().body:
            if isinstance(node, ast.FunctionDef):
                functions.setdefault(node.name, []).append(node)
        for name, stubs in functions.items():
            with self.subTest(function=name):
                self.assertEqual([(parameters(stub), is_deprecated(stub)) for stub in stubs],
                                 module_overloads(getattr(extension, name)))
        # And the methods of the classes that have them, __init__ too.
        for node in stub_tree().body:
            if isinstance(node, ast.ClassDef):
                for method in node.body:
                    if (isinstance(method, ast.FunctionDef) and not is_property(method)
                            and (method.name == "__init__" or not method.name.startswith("_"))):
                        with self.subTest(method=f"{node.name}.{method.name}"):
                            self.assertEqual([(parameters(method), False)], module_overloads(
                                getattr(getattr(extension, node.name), method.name)))

    def test_the_stubs_classes_have_the_modules_fields(self):
        classes = {node.name: node for node in stub_tree().body if isinstance(node, ast.ClassDef)}
        # The fields in the module's order, then the deprecated names.
        for name, properties in [
                ("Entry", [(field, False) for field in extension.Entry._fields]
                 + [(alias, True) for alias in ALIASES]),
                ("Entries", [("seed", False)]), ("SetEntries", [("seed", False)]),
                ("NameSet", [("name", False), ("description", False)])]:
            with self.subTest(cls=name):
                defs = [node for node in classes[name].body if isinstance(node, ast.FunctionDef)]
                self.assertEqual([(node.name, is_deprecated(node)) for node in defs
                                  if any(getattr(d, "id", "") == "property"
                                         for d in node.decorator_list)], properties)
                for node in defs:
                    self.assertTrue(hasattr(getattr(extension, name), node.name), node.name)


@unittest.skipUnless(os.environ.get("KORVELLIN_BUILD_DIR"), "KORVELLIN_BUILD_DIR is not set")
class Installed(unittest.TestCase):
    def test_the_component_installs_an_importable_typed_package(self):
        with tempfile.TemporaryDirectory() as prefix:
            subprocess.run(["cmake", "--install", os.environ["KORVELLIN_BUILD_DIR"],
                            "--component", "python3-korvellin", "--prefix", prefix],
                           check=True, capture_output=True)
            package = Path(prefix, "lib/python3/dist-packages/korvellin")
            # Debian's name for an extension of this Python and architecture.
            suffix = sysconfig.get_config_var("EXT_SUFFIX")
            self.assertEqual(sorted(p.name for p in package.iterdir()),
                             sorted(["__init__.py", "_korvellin.pyi", "py.typed",
                                     "_korvellin" + suffix]))
            result = subprocess.run(
                [sys.executable, "-c", "import korvellin; print(korvellin.__file__, "
                 "korvellin.entry(0, seed=1).full_name)"],
                env={**os.environ, "PYTHONPATH": str(package.parent)},
                check=True, capture_output=True, text=True)
            path, full = result.stdout.split(" ", 1)
            self.assertEqual(Path(path).parent, package)
            self.assertEqual(full.strip(), korvellin.entry(0, seed=1).full_name)


if __name__ == "__main__":
    unittest.main()
