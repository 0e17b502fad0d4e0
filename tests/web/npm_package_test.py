#!/usr/bin/env python3
"""The npm package korvellin as a JavaScript project meets it: the tarball npm
pack made, installed by npm into a project of its own with no network, run by
Debian's node, and its entries and refusals compared with the companion's.

Name sets loaded by the package give the set composer's entries
(korvellin_set_entries prints them) and its faults.

Usage: npm_package_test.py WEB_BUILD_DIR PATH/TO/korvellin-names
           PATH/TO/korvellin_set_entries [TestCase ...]
Exits 77 (skipped) when there is no web build (make web makes it).
"""

import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import web_test_support as support

HERE = os.path.dirname(os.path.abspath(__file__))
WEB = NAMES = SET_ENTRIES = None
SETS = os.path.join(HERE, "..", "..", "examples", "sets")
# Debian's node where there is one; another may come first on PATH.
NODE = "/usr/bin/node" if os.access("/usr/bin/node", os.X_OK) else shutil.which("node")
NPM = "/usr/bin/npm" if os.access("/usr/bin/npm", os.X_OK) else shutil.which("npm")
LARGEST = 2**64 - 1

# name, the companion's options, the same batch for the package.
CASES = [
    ("defaults", [], {}),
    ("female_secret", ["--gender", "female", "--secret"], {"gender": "female", "secret": True}),
    ("any_clean", ["--gender", "any", "--clean"], {"gender": "any", "clean": True}),
    ("all_choices", ["--gender", "any", "--secret", "--clean"],
     {"gender": "any", "secret": True, "clean": True}),
]
# seed, first, n: the first and last seeds, a run past the last index to 0,
# entry 369 of seed 7, which with any gender and secret names is drawn again
# when clean, and a run over two ends of the package's batches of 1024.
SPANS = [(7, 0, 40), (7, 360, 20), (0, 1_000_000, 25), (LARGEST, LARGEST - 4, 10),
         (5, 1000, 2100)]


def limited(command, cwd=None, env=None):
    """The run, its output as text."""
    result = support.limited(command, cwd=cwd, env=env)
    return subprocess.CompletedProcess(command, result.returncode, result.stdout.decode(),
                                       result.stderr.decode())


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.project = tempfile.mkdtemp(prefix="korvellin-npm-")
        cls.addClassCleanup(shutil.rmtree, cls.project)
        with open(os.path.join(cls.project, "package.json"), "w") as file:
            json.dump({"name": "scratch", "private": True, "type": "module"}, file)
        for script in ("print_entries.mjs", "print_set_entries.mjs"):
            shutil.copy(os.path.join(HERE, script), cls.project)
        (tarball,) = glob.glob(os.path.join(WEB, "korvellin-*.tgz"))
        env = dict(os.environ, npm_config_cache=os.path.join(cls.project, ".npm"))
        installed = limited([NPM, "install", "--offline", "--no-audit", "--no-fund",
                             "--ignore-scripts", tarball], cwd=cls.project, env=env)
        assert installed.returncode == 0, installed.stderr

    def package(self, how, batch):
        batch = {key: str(value) if key in ("n", "seed", "first") else value
                 for key, value in batch.items()}
        return limited([NODE, "print_entries.mjs", how, json.dumps(batch)], cwd=self.project)

    def set_package(self, set_file, how, batch):
        batch = {key: str(value) if key in ("n", "seed", "first") else value
                 for key, value in batch.items()}
        return limited([NODE, "print_set_entries.mjs", set_file, how, json.dumps(batch)],
                       cwd=self.project)

    def companion(self, *arguments):
        return limited([NAMES, "--format", "jsonl", *arguments])

    def test_entries_and_entry_are_the_companions(self):
        for name, options, choices in CASES:
            for seed, first, n in SPANS:
                with self.subTest(name, seed=seed, first=first):
                    expected = self.companion("--seed", str(seed), "--first", str(first),
                                              "-n", str(n), *options)
                    self.assertEqual(expected.returncode, 0, expected.stderr)
                    self.assertEqual(len(expected.stdout.splitlines()), n)
                    batch = {"n": n, "seed": seed, "first": first, **choices}
                    for how in ("entries", "entry"):
                        made = self.package(how, batch)
                        self.assertEqual(made.stderr, "")
                        self.assertEqual(made.stdout, expected.stdout, how)

    def test_unique_batches_are_the_companions(self):
        for name, options, choices in CASES:
            with self.subTest(name):
                expected = self.companion("--seed", "11", "-n", "3000", "--unique", *options)
                made = self.package("entries", {"n": 3000, "seed": 11, "unique": True, **choices})
                self.assertEqual(made.stdout, expected.stdout)

    def test_a_unique_count_beyond_the_name_space_is_refused_in_the_cores_words(self):
        distinct = json.loads(limited([NODE, "--input-type=module", "-e",
                                       "import { distinctEntries } from 'korvellin';"
                                       "console.log(String(distinctEntries({clean: true})))"],
                                      cwd=self.project).stdout)
        refused = self.companion("--unique", "--clean", "-n", str(distinct + 1))
        made = self.package("entries", {"n": distinct + 1, "unique": True, "clean": True})
        self.assertNotEqual(refused.returncode, 0)
        self.assertEqual(made.returncode, 1)
        words = "cannot give"
        self.assertIn(words, refused.stderr)
        self.assertEqual(made.stderr, "RangeError: unique: true " +
                         refused.stderr[refused.stderr.index(words):])

    def test_bad_arguments_are_refused_before_anything_is_made(self):
        for batch, error in [
            ({"n": 1, "seed": -1}, "RangeError: seed must be from 0 to 18446744073709551615, "
                                   "not negative"),
            ({"n": 1, "first": LARGEST + 1}, "RangeError: first must be from 0 to "
                                              "18446744073709551615, not larger"),
            ({"n": 1, "gender": "dwarf"}, "RangeError: gender must be 'male', 'female' or "
                                          "'any', not 'dwarf'"),
            ({"n": 1, "secret": "yes"}, "TypeError: secret must be true or false, not 'yes'"),
            ({"n": 1, "secrets": True}, "TypeError: unknown option 'secrets'"),
        ]:
            with self.subTest(batch):
                made = self.package("entries", batch)
                self.assertEqual((made.returncode, made.stdout, made.stderr),
                                 (1, "", error + "\n"))

    def test_a_batch_tells_what_remains_and_stops_when_left(self):
        script = """
            import { entries } from 'korvellin';
            const batch = entries({ n: 600, seed: 3 });
            const told = [batch.remaining];
            for (const made of batch)
                if (told.push(batch.remaining) > 300) break;
            told.push(batch.remaining, batch.next().done, typeof batch.seed);
            console.log(told.filter((_, i) => i % 100 === 0 || i > 300).join(' '));
        """
        made = limited([NODE, "--input-type=module", "-e", script], cwd=self.project)
        self.assertEqual(made.stderr, "")
        # Leaving the loop ends the batch, as leaving any iterator's loop does.
        self.assertEqual(made.stdout.split(), ["600", "500", "400", "300", "0", "true", "bigint"])

    def test_a_sets_entries_are_the_set_composers(self):
        # Elves have genders, orcs none; the last span runs past the last index.
        for set_name in ("elves.toml", "orcs.toml"):
            set_file = os.path.join(SETS, set_name)
            for name, _, choices in CASES:
                for seed, first, n in [(7, 0, 30), (LARGEST, LARGEST - 2, 6)]:
                    with self.subTest(set_name, options=name, seed=seed):
                        expected = limited([SET_ENTRIES, set_file, str(seed), str(first), str(n),
                                            choices.get("gender", "male"),
                                            str(int(choices.get("secret", False))),
                                            str(int(choices.get("clean", False)))])
                        self.assertEqual(expected.returncode, 0, expected.stderr)
                        batch = {"n": n, "seed": seed, "first": first, **choices}
                        for how in ("entries", "entry"):
                            made = self.set_package(set_file, how, batch)
                            self.assertEqual(made.stderr, "")
                            self.assertEqual(made.stdout, expected.stdout, how)

    def test_a_sets_unique_batch_repeats_nothing_and_is_refused_past_its_count(self):
        script = """
            import { loadSet } from 'korvellin';
            import { readFileSync } from 'node:fs';
            const set = loadSet(readFileSync(process.argv[1], 'utf8'), 'orcs.toml');
            const distinct = set.distinctEntries();
            const texts = [...set.entries({ n: distinct, seed: 5, unique: true })]
                .map((e) => e.full_name);
            let refused = '';
            try { set.entries({ n: distinct + 1n, unique: true }); } catch (e) { refused = e.message; }
            console.log(JSON.stringify([String(distinct), texts.length, new Set(texts).size, refused]));
        """
        made = limited([NODE, "--input-type=module", "-e", script,
                        os.path.join(SETS, "orcs.toml")], cwd=self.project)
        self.assertEqual(made.stderr, "")
        distinct, given, different, refused = json.loads(made.stdout)
        self.assertGreater(int(distinct), 100)
        self.assertEqual((given, different), (int(distinct), int(distinct)))
        self.assertTrue(refused.startswith("unique: true "), refused)
        self.assertIn(str(int(distinct) + 1), refused)

    def test_a_plain_batch_stops_at_an_entry_the_set_refuses_where_unique_passes_over(self):
        # About one entry in three of this set is refused; the companion tells
        # which, after the entries before it.
        set_file = os.path.join(HERE, "..", "generator", "sets", "mostly-avoided.toml")
        plain = self.companion("--set", set_file, "--seed", "2", "-n", "60")
        self.assertEqual(plain.returncode, 1)
        refused = len(plain.stdout.splitlines())
        self.assertGreater(refused, 0, "no entry before the refused one shows that it is kept")
        told = plain.stderr.removeprefix("korvellin-names: seed 2: ")
        self.assertTrue(told.startswith(f"entry {refused} cannot be made"), plain.stderr)
        for how in ("entries", "entry"):
            made = self.set_package(set_file, how, {"n": 60, "seed": 2})
            self.assertEqual((made.returncode, made.stdout, made.stderr),
                             (1, plain.stdout, "Error: " + told), how)
        unique = self.companion("--set", set_file, "--seed", "2", "--first", str(refused),
                                "--unique", "-n", "1")
        self.assertEqual(unique.returncode, 0, unique.stderr)
        made = self.set_package(set_file, "entries",
                                {"n": 1, "seed": 2, "first": refused, "unique": True})
        self.assertEqual((made.stderr, made.stdout), ("", unique.stdout))

    def test_a_freed_set_ends_its_running_batches_first(self):
        # The batch goes on after free() and gives the set's own entries; the
        # set refuses anything more.
        script = """
            import { loadSet } from 'korvellin';
            import { readFileSync } from 'node:fs';
            const set = loadSet(readFileSync(process.argv[1], 'utf8'), 'orcs.toml');
            const batch = set.entries({ n: 40, seed: 9 });
            const lines = [JSON.stringify(batch.next().value)];
            set.free();
            for (const made of batch)
                lines.push(JSON.stringify(made));
            try { set.entry(9, 0); } catch (error) { lines.push(error.message); }
            console.log(lines.join('\\n'));
        """
        orcs = os.path.join(SETS, "orcs.toml")
        made = limited([NODE, "--input-type=module", "-e", script, orcs], cwd=self.project)
        self.assertEqual(made.stderr, "")
        expected = limited([SET_ENTRIES, orcs, "9", "0", "40", "male", "0", "0"]).stdout
        self.assertEqual(made.stdout, expected + "the name set has been freed\n")

    def test_a_bad_sets_fault_is_the_readers_with_its_place(self):
        heading = '[set]\nname = "Bad"\n'
        for problem, text in [
            ("empty table", heading + '[tables]\na = []\n[given-name]\ntables = ["a"]\n'),
            ("unknown table", heading + '[tables]\na = ["x"]\n[given-name]\ntables = ["b"]\n'),
            ("not TOML", heading + "[tables\n"),
            ("not UTF-8", heading.replace("Bad", "B\xffd")),
        ]:
            with self.subTest(problem):
                path = os.path.join(self.project, "bad.toml")
                with open(path, "wb") as file:
                    file.write(text.encode("latin-1"))
                told = limited([SET_ENTRIES, path, "1", "0", "1", "male", "0", "0"])
                self.assertEqual(told.returncode, 1)
                message = told.stderr.strip()
                line, column = message[len(path) + 1:].split(":")[:2]
                made = self.set_package(path, "entry", {"n": 1, "seed": 1})
                self.assertEqual((made.returncode, made.stdout), (1, ""))
                self.assertEqual(made.stderr, f"SetError {line} {column}: {message}\n")
                self.assertNotEqual(line, "0")

    def test_the_version_and_the_types_are_the_releases(self):
        version = limited([NAMES, "--version"]).stdout.splitlines()[0].split()[-1]
        made = limited([NODE, "--input-type=module", "-e",
                        "import { version } from 'korvellin'; console.log(version)"],
                       cwd=self.project)
        self.assertEqual(made.stdout.strip(), version)
        installed = os.path.join(self.project, "node_modules", "korvellin")
        with open(os.path.join(installed, "package.json")) as file:
            manifest = json.load(file)
        self.assertEqual(manifest["version"], version)
        self.assertTrue(os.path.isfile(os.path.join(installed, manifest["types"])))


def main():
    global WEB, NAMES, SET_ENTRIES
    WEB, NAMES, SET_ENTRIES = (os.path.abspath(path) for path in sys.argv[1:4])
    missing = None
    if not glob.glob(os.path.join(WEB, "korvellin-*.tgz")):
        missing = f"no web build in {WEB} (make web builds it)"
    elif not NODE or not NPM:
        missing = "no node and npm (scripts/install-deps.sh test installs them)"
    return support.run_tests(3, missing)

if __name__ == "__main__":
    sys.exit(main())
