"""The Python module against the companion: the same entries, the same refusals,
and a stub that describes the module as it is.

Run by ctest with PYTHONPATH at the built package and KORVELLIN_NAMES naming the
built companion; KORVELLIN_BUILD_DIR (optional) is the build to install from."""

import ast
import itertools
import json
import os
import subprocess
import sys
import sysconfig
import tempfile
import unittest
from pathlib import Path

import korvellin
import korvellin._korvellin as extension

COMPANION = os.environ["KORVELLIN_NAMES"]
LAST = 2**64 - 1


def companion_entries(seed, first, n, gender="male", secret=False, clean=False, unique=False):
    args = [COMPANION, "--format", "jsonl", "--seed", str(seed), "--first", str(first),
            "-n", str(n), "--gender", gender]
    args += ["--secret"] * secret + ["--clean"] * clean + ["--unique"] * unique
    out = subprocess.run(args, capture_output=True, check=True, text=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def as_companion_line(entry):
    return {"given_name": entry.given, "family_name": entry.family, "full_name": entry.full,
            "gender": entry.gender, "secret_name": entry.secret}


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
                self.assertEqual([as_companion_line(e) for e in made],
                                 companion_entries(seed, first, n, **options))

    def test_entry_is_the_companions_single_entry(self):
        for seed, index, options in [(1, 0, {}), (9, 12345, {"gender": "any", "secret": True}),
                                     (LAST, LAST, {"gender": "female", "clean": True})]:
            with self.subTest(seed=seed, index=index, **options):
                self.assertEqual([as_companion_line(korvellin.entry(seed, index, **options))],
                                 companion_entries(seed, index, 1, **options))

    def test_clean_and_unique_cases_leave_entries_out(self):
        # Otherwise the table above would not show that clean and unique work.
        secret = [e.full + e.secret for e in korvellin.entries(3000, seed=1, secret=True)]
        clean = [e.full + e.secret for e in korvellin.entries(3000, seed=1, secret=True,
                                                               clean=True)]
        self.assertNotEqual(secret, clean)
        plain = [e.full for e in korvellin.entries(2000, seed=2)]
        unique = [e.full for e in korvellin.entries(2000, seed=2, unique=True)]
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


class BadArguments(unittest.TestCase):
    CASES = [
        (lambda: korvellin.entry(1, 0, gender="elf"), ValueError, "gender must be"),
        (lambda: korvellin.entry(1, 0, gender="Male"), ValueError, "gender must be"),
        (lambda: korvellin.entries(1, gender=""), ValueError, "gender must be"),
        (lambda: korvellin.distinct_entries(gender="both"), ValueError, "gender must be"),
        (lambda: korvellin.entry(-1, 0), ValueError, "seed must be .* not negative"),
        (lambda: korvellin.entry(2**64, 0), ValueError, "seed must be .* not larger"),
        (lambda: korvellin.entry(0, -1), ValueError, "index must be"),
        (lambda: korvellin.entry(0, 2**200), ValueError, "index must be"),
        (lambda: korvellin.entries(-1, seed=1), ValueError, "n must be"),
        (lambda: korvellin.entries(2**64, seed=1), ValueError, "n must be"),
        (lambda: korvellin.entries(1, seed=-5), ValueError, "seed must be"),
        (lambda: korvellin.entries(1, first=2**64), ValueError, "first must be"),
        (lambda: korvellin.entries(LAST, unique=True, secret=True, gender="any"), ValueError,
         "unique=True cannot give 18446744073709551615 entries"),
        (lambda: korvellin.entry(1.5, 0), TypeError, ""),
        (lambda: korvellin.entry("1", 0), TypeError, ""),
        (lambda: korvellin.entry(1, 0, gender=None), TypeError, ""),
        (lambda: korvellin.entry(1, 0, "male"), TypeError, ""),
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
        entry = korvellin.entry(3, 4, secret=True)
        self.assertEqual(tuple(entry), (entry.given, entry.family, entry.full, "male",
                                        entry.secret))
        self.assertEqual(entry, korvellin.entry(3, 4, secret=True))
        self.assertIsInstance(entry, korvellin.Entry)
        with self.assertRaises(AttributeError):
            entry.given = "Thrain"
        self.assertIsNone(korvellin.entry(3, 4).secret)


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
        functions = {node.name: node for node in stub_tree().body
                     if isinstance(node, ast.FunctionDef)}
        for name, stub in functions.items():
            with self.subTest(function=name):
                # pybind11 starts each docstring with the signature, as a def reads.
                signature = getattr(extension, name).__doc__.splitlines()[0]
                made = ast.parse(f"def {signature}: ...").body[0]
                self.assertEqual(parameters(stub), parameters(made))

    def test_the_stubs_classes_have_the_modules_fields(self):
        classes = {node.name: node for node in stub_tree().body if isinstance(node, ast.ClassDef)}
        for name, fields in [("Entry", ["given", "family", "full", "gender", "secret"]),
                             ("Entries", ["seed"])]:
            with self.subTest(cls=name):
                properties = [node.name for node in classes[name].body
                              if isinstance(node, ast.FunctionDef)
                              and any(getattr(d, "id", "") == "property"
                                      for d in node.decorator_list)]
                self.assertEqual(properties, fields)
                for field in fields:
                    self.assertTrue(hasattr(getattr(extension, name), field))
        made = korvellin.entry(1, 1, secret=True)
        self.assertEqual(list(made), [getattr(made, field) for field in
                                      ["given", "family", "full", "gender", "secret"]])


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
                 "korvellin.entry(1, 0).full)"],
                env={**os.environ, "PYTHONPATH": str(package.parent)},
                check=True, capture_output=True, text=True)
            path, full = result.stdout.split(" ", 1)
            self.assertEqual(Path(path).parent, package)
            self.assertEqual(full.strip(), korvellin.entry(1, 0).full)


if __name__ == "__main__":
    unittest.main()
