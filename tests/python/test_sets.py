"""korvellin.NameSet: the set composer's entries, as a tool on the generator
writes them, and the companion's for the same set; bad sets raising SetError
with the fault's place; one set shared by threads.

Run by ctest with PYTHONPATH at the built package, KORVELLIN_SET_ENTRIES naming
the tool, KORVELLIN_NAMES the companion and KORVELLIN_EXAMPLE_SETS the example
sets."""

import json
import os
import subprocess
import threading
import unittest
from pathlib import Path

import korvellin

TOOL = os.environ["KORVELLIN_SET_ENTRIES"]
COMPANION = os.environ["KORVELLIN_NAMES"]
EXAMPLES = Path(os.environ["KORVELLIN_EXAMPLE_SETS"])
FIXTURES = Path(os.environ["KORVELLIN_SET_FIXTURES"])
# Also parsed by the C library's tests: from its text, to plant faults in it.
SMALL = (FIXTURES / "small.toml").read_text(encoding="utf-8")
LAST = 2**64 - 1


def composer_lines(path, seed, first, n, gender="male", secret=False, clean=False):
    args = [TOOL, str(path), str(seed), str(first), str(n), gender, str(int(secret)), str(int(clean))]
    return subprocess.run(args, capture_output=True, check=True, text=True,
                          timeout=60).stdout.splitlines()


def line(entry):
    """The entry as the tool and jsonl write it."""
    return json.dumps(entry._asdict(), separators=(",", ":"), ensure_ascii=False)


class SetAgreement(unittest.TestCase):
    # seed, first, n, options: every gender, secret names, clean, the largest
    # seed and indices that run past the last one to 0.
    CASES = [
        (1, 0, 300, {}),
        (7, 1000, 200, {"gender": "female", "secret": True}),
        (LAST, LAST - 5, 12, {"gender": "any", "secret": True, "clean": True}),
        (3, 0, 300, {"gender": "any"}),
    ]

    def test_entries_and_entry_are_the_set_composers(self):
        for example in ["elves.toml", "orcs.toml"]:
            names = korvellin.NameSet(EXAMPLES / example)
            for seed, first, n, options in self.CASES:
                with self.subTest(example=example, seed=seed, first=first, **options):
                    expected = composer_lines(EXAMPLES / example, seed, first, n, **options)
                    made = names.entries(n, seed=seed, first=first, **options)
                    self.assertEqual([line(e) for e in made], expected)
                    self.assertEqual(line(names.entry((first + n - 1) % 2**64, seed=seed, **options)),
                                     expected[-1])

    def test_unique_gives_the_count_of_different_entries_and_refuses_one_more(self):
        names = korvellin.NameSet.from_text(SMALL, "small.toml")
        for options in [{}, {"gender": "any", "clean": True}]:
            with self.subTest(**options):
                space = names.distinct_entries(**options)
                self.assertEqual(space, 5)  # six draws, two spelling "Abc"
                made = [e.full_name for e in names.entries(space, seed=4, unique=True, **options)]
                self.assertEqual(sorted(made), ["Abbc", "Abc", "Ac", "Dobc", "Doc"])
                with self.assertRaisesRegex(ValueError, f"only {space} different"):
                    names.entries(space + 1, seed=4, unique=True, **options)

    def test_the_record_is_the_modules_entry(self):
        names = korvellin.NameSet(EXAMPLES / "orcs.toml")
        entry = names.entry(0, seed=1)
        self.assertIsInstance(entry, korvellin.Entry)
        self.assertIsNone(entry.gender, "the orcs have no genders")
        self.assertIsNone(entry.secret_name)
        self.assertEqual((names.name, repr(names)), ("Orcs", "<korvellin.NameSet 'Orcs'>"))


class SetCompanionAgreement(unittest.TestCase):
    # example, seed, first, n, options: both genders and none, secret names,
    # clean, unique, the largest seed.
    CASES = [
        ("elves.toml", 1, 0, 300, {"gender": "any", "secret": True}),
        ("elves.toml", LAST, 1000, 200, {"gender": "female", "clean": True}),
        ("elves.toml", 4, 20, 500, {"gender": "any", "unique": True}),
        ("orcs.toml", 7, 0, 300, {"secret": True, "clean": True}),
        ("orcs.toml", 2, 5, 500, {"unique": True, "secret": True}),
    ]

    def test_entries_are_the_companions_jsonl_lines(self):
        for example, seed, first, n, options in self.CASES:
            with self.subTest(example=example, seed=seed, first=first, **options):
                args = [COMPANION, "--set", str(EXAMPLES / example), "--format", "jsonl",
                        "--seed", str(seed), "--first", str(first), "-n", str(n)]
                for option, value in options.items():
                    args += [f"--{option}", value] if option == "gender" else [f"--{option}"]
                expected = subprocess.run(args, capture_output=True, check=True, text=True,
                                          timeout=60).stdout.splitlines()
                names = korvellin.NameSet(EXAMPLES / example)
                made = [json.dumps(e._asdict(), separators=(",", ":"), ensure_ascii=False)
                        for e in names.entries(n, seed=seed, first=first, **options)]
                self.assertEqual(made, expected)


class SetFaults(unittest.TestCase):
    def test_a_bad_set_raises_set_error_with_its_place(self):
        # text, line, column, problem
        cases = [
            (SMALL.replace('["starts", "ends"]', '["starts", "end"]'), 8, 21,
             'no table "end" in [tables]'),
            (SMALL.replace("name =", "nmae ="), 3, 1, 'unknown key "nmae" in [set]'),
            ("title = 1\n", 1, 1, 'unknown key "title" in the file'),
        ]
        for text, line_number, column, problem in cases:
            with self.subTest(problem=problem):
                with self.assertRaises(korvellin.SetError) as raised:
                    korvellin.NameSet.from_text(text, "bad.toml")
                error = raised.exception
                self.assertIsInstance(error, ValueError)
                self.assertEqual((error.file, error.line, error.column, error.problem),
                                 ("bad.toml", line_number, column, problem))
                self.assertEqual(str(error), f"bad.toml:{line_number}:{column}: {problem}")

    def test_a_file_that_cannot_be_read_is_the_whole_files_fault(self):
        with self.assertRaises(korvellin.SetError) as raised:
            korvellin.NameSet(Path("/nonexistent/set.toml"))
        self.assertEqual((raised.exception.line, raised.exception.column), (0, 0))
        self.assertEqual(str(raised.exception),
                         "/nonexistent/set.toml: cannot be read (No such file or directory)")

    def test_a_set_that_refuses_every_draw_raises_value_error(self):
        names = korvellin.NameSet.from_text(
            SMALL.replace('name = "Small"', 'name = "Small"\navoid-given-names = '
                          '["Abc", "Abbc", "Ac", "Doc", "Dobc"]'), "avoiding.toml")
        self.assertEqual(names.distinct_entries(), 0)
        with self.assertRaisesRegex(ValueError, "entry 3 cannot be made"):
            names.entry(3, seed=1)
        with self.assertRaisesRegex(ValueError, "entry 0 cannot be made"):
            list(names.entries(2, seed=1))

    def test_a_unique_iterator_passes_over_an_entry_the_set_refuses(self):
        names = korvellin.NameSet(FIXTURES / "mostly-avoided.toml")
        with self.assertRaisesRegex(ValueError, "entry 0 cannot be made"):
            names.entry(0, seed=1)
        self.assertEqual([entry.given_name for entry in names.entries(1, seed=1, unique=True)],
                         ["Ka"])


class SetThreads(unittest.TestCase):
    def test_threads_sharing_one_set_get_what_one_thread_gets(self):
        names = korvellin.NameSet(EXAMPLES / "elves.toml")

        def made(shift):
            entries = [line(names.entry((k + shift) % 300, seed=9, gender="any", secret=True))
                       for k in range(300)]
            entries = entries[-shift % 300:] + entries[:-shift % 300]
            unique = [line(e) for e in names.entries(300, seed=9, unique=True, clean=True)]
            return entries, unique, names.distinct_entries(gender="any", secret=True)

        alone = made(0)
        results = [None] * 8

        def run(number):
            results[number] = made(number * 37)

        threads = [threading.Thread(target=run, args=(n,)) for n in range(8)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join(60)
        self.assertEqual(results, [alone] * 8)


if __name__ == "__main__":
    unittest.main()
