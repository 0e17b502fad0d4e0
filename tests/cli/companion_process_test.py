#!/usr/bin/env python3
"""The companion as scripts meet it: a process, its output read by real readers
(Python's csv and json modules, unrtf), a shell pipe, a memory limit.

Usage: companion_process_test.py PATH/TO/korvellin-names [TestCase ...]
"""

import csv
import io
import json
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import tomllib
import unittest

NAMES = None
KEYS = {"given_name", "family_name", "full_name", "gender", "secret_name"}
TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(TESTS, "support"))
from limited_process import TIMEOUT, limited  # noqa: E402 (found on the path above)


def run(*arguments, check=True):
    result = limited([NAMES, *arguments])
    if check and result.returncode != 0:
        raise AssertionError(f"{arguments}: exit {result.returncode}: {result.stderr!r}")
    return result


def everyday_names(*arguments):
    return run("--format", "names", *arguments).stdout.decode().splitlines()


class Readers(unittest.TestCase):
    def test_csv_reads_as_rfc_4180_with_its_header(self):
        for secret in ([], ["--secret"]):
            with self.subTest(secret=secret):
                out = run("--seed", "4", "-n", "300", "--format", "csv", *secret).stdout
                self.assertEqual(out.count(b"\r\n"), 301)
                self.assertNotIn(b"\n", out.replace(b"\r\n", b""))
                rows = list(csv.reader(io.StringIO(out.decode(), newline="")))
                header = ["given_name", "family_name"] + (["secret_name"] if secret else [])
                self.assertEqual(rows[0], header)
                self.assertEqual(len(rows), 301)
                names = everyday_names("--seed", "4", "-n", "300")
                self.assertEqual([f"{r[0]} {r[1]}" for r in rows[1:]], names)

    def test_json_is_one_document_and_jsonl_one_object_a_line(self):
        for options in ([], ["--secret"], ["--gender", "any"], ["--female", "--secret"]):
            with self.subTest(options=options):
                args = ["--seed", "8", "-n", "200", *options]
                document = json.loads(run(*args, "--format", "json").stdout)
                lines = [json.loads(line) for line in
                         run(*args, "--format", "jsonl").stdout.decode().splitlines()]
                self.assertIsInstance(document, list)
                self.assertEqual(document, lines)
                self.assertEqual(len(document), 200)
                for entry in document:
                    self.assertEqual(set(entry), KEYS)
                    self.assertEqual(entry["full_name"],
                                     f"{entry['given_name']} {entry['family_name']}")
                    self.assertIn(entry["gender"], ("male", "female"))
                    self.assertEqual(entry["secret_name"] is None, "--secret" not in options)
                self.assertEqual([e["full_name"] for e in document],
                                 [line.split("\t")[0] for line in everyday_names(*args)])

    def test_json_of_no_entries_is_an_empty_array(self):
        self.assertEqual(json.loads(run("-n", "0", "--format", "json").stdout), [])

    def test_jq_reads_the_document(self):
        if shutil.which("jq") is None:
            self.skipTest("jq is not installed")
        out = run("--seed", "2", "-n", "50", "--secret", "--format", "json").stdout
        result = limited(["jq", "-r", ".[].secret_name"], input=out, check=True)
        secrets = [line.split("\t")[1] for line in everyday_names("--seed", "2", "-n", "50",
                                                                  "--secret")]
        self.assertEqual(result.stdout.decode().splitlines(), secrets)

    def test_rtf_reads_back_with_unrtf(self):
        if shutil.which("unrtf") is None:
            self.skipTest("unrtf is not installed")
        out = run("--seed", "6", "-n", "40", "--secret", "--dethek", "--format", "rtf").stdout
        text = limited(["unrtf", "--text"], input=out, check=True)
        lines = [line for line in text.stdout.decode().splitlines()
                 if line and not line.startswith(("###", "-----"))]
        expected = []
        for line in everyday_names("--seed", "6", "-n", "40", "--secret"):
            name, secret = line.split("\t")
            expected += [name, secret, secret]
        self.assertEqual(lines, expected)


def name_spaces():
    """The number of different everyday names of each --gender value, as the
    generator tests check them against the tables."""
    with open(os.path.join(TESTS, "generator", "seeded", "name-spaces.tsv"), newline="") as table:
        rows = list(csv.DictReader(table, delimiter="\t"))
    return {row["gender"]: int(row["everyday_names"]) for row in rows}


class Unique(unittest.TestCase):
    SPACES = name_spaces()

    def test_a_batch_of_the_whole_name_space_gives_every_name_once(self):
        self.assertEqual(set(self.SPACES), {"male", "female", "any"})
        # No everyday name holds a listed word, so --clean keeps the whole space.
        cases = [(gender, size, []) for gender, size in self.SPACES.items()]
        cases.append(("any", self.SPACES["any"], ["--clean"]))
        for gender, size, extra in cases:
            with self.subTest(gender=gender, extra=extra):
                names = everyday_names("--seed", "1", "--unique", "-n", str(size), "--gender",
                                       gender, *extra)
                self.assertEqual(len(names), size)
                self.assertEqual(len(set(names)), size)

    # A batch that repeated an entry whenever its everyday name repeated would
    # never end.
    def test_with_secret_names_more_entries_differ_than_everyday_names(self):
        size = self.SPACES["male"]
        lines = run("--seed", "2", "--unique", "--secret", "--format", "names", "-n",
                    str(size + 1)).stdout.decode().splitlines()
        self.assertEqual(len(lines), size + 1)
        self.assertEqual(len(set(lines)), size + 1)

    def test_one_more_than_the_name_space_is_refused_before_any_output(self):
        for gender, size in self.SPACES.items():
            with self.subTest(gender=gender):
                result = run("--unique", "-n", str(size + 1), "--gender", gender, check=False)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertEqual(result.stderr.decode().count("\n"), 1)


class Learn(unittest.TestCase):
    """--learn on lists as people save them."""
    LIST = os.path.join(TESTS, "generator", "sets", "river-folk.txt")

    def learn(self, text):
        """The companion's --learn on names.txt holding text, in a folder of
        its own, so that every run's set names the same file."""
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "names.txt"), "wb") as list_file:
                list_file.write(text)
            return limited([NAMES, "--learn", "names.txt"], cwd=folder)

    def test_crlf_a_byte_order_mark_blanks_and_repeats_give_the_lf_lists_set(self):
        with open(self.LIST, "rb") as list_file:
            lf = list_file.read()
        names = lf.decode().splitlines()
        saved = ("\ufeff" + "\r\n".join(names[:50] + ["", "  "] + names[50:] + names[:7])
                 + "\r\n\r\n").encode()
        learned = self.learn(lf)
        self.assertEqual((learned.returncode, learned.stderr), (0, b""))
        self.assertEqual(self.learn(saved).stdout, learned.stdout)
        self.assertNotIn(b"\r", learned.stdout)
        # Another reader takes it as TOML, with the list's names avoided.
        document = tomllib.loads(learned.stdout.decode())
        self.assertEqual(document["set"]["avoid-given-names"], sorted(names))
        self.assertTrue(learned.stdout.startswith(b"# A name set learned by korvellin-names"
                                                  b" from names.txt, 200 names.\n"))

    def test_a_line_that_is_not_a_name_is_told_with_its_place_and_nothing_written(self):
        result = self.learn("Thorin\r\n\r\nGlóin\r\nBal_in\r\n".encode())
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stdout, b"")
        self.assertEqual(result.stderr.decode().splitlines(),
                         ["names.txt:4:4: not a name: a name holds letters, and spaces, "
                          "hyphens or apostrophes between them"])


class Process(unittest.TestCase):
    def test_a_reader_that_stops_early_ends_the_run_quietly(self):
        # The first line of each: an entry, or the start of the rtf document.
        cases = [
            ("text", [], r"^[A-Z][a-z]* [A-Z][a-z]+$"),
            ("rtf", ["--format", "rtf", "--secret", "--dethek"],
             r"^\{\\rtf1\\ansi\\ansicpg1252\\deff0\{\\fonttbl.*Normal;\}\}$"),
        ]
        # subprocess starts the shell with SIGPIPE at its default, as a terminal does.
        # A run that does not stop would hold gigabytes before it wrote anything:
        # the limit ends it early instead, and says so.
        limit = "" if os.environ.get("KORVELLIN_SANITIZED") else "ulimit -v 200000; "
        script = (limit + '"$0" -n 100000000 "$@" 2>err | head -1; echo "${PIPESTATUS[0]}"; '
                  'cat err')
        for name, arguments, first in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                result = limited(["bash", "-c", script, NAMES, *arguments], cwd=folder)
                lines = result.stdout.decode().splitlines()
                self.assertRegex(lines[0], first)
                self.assertEqual(lines[1:], ["0"])

    # What a user meets: the companion's own large work under a memory limit far
    # above what it needs to start.
    def test_running_out_of_memory_is_one_line_and_exit_1(self):
        if os.environ.get("KORVELLIN_SANITIZED"):
            self.skipTest("sanitizers reserve far more address space than any limit here")
        cases = [
            ("unique secret names", 60_000, ["--unique", "--secret", "-n", "10000000"]),
        ]
        for name, limit, arguments in cases:
            with self.subTest(name):
                result = limited(["bash", "-c", f'ulimit -v {limit}; exec "$0" "$@" >/dev/null',
                                  NAMES, *arguments])
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stderr, b"korvellin-names: out of memory\n")

    # The rtf sheet is written as it is made: ten million entries, some 5 GB of
    # document, within the same limit as a handful.
    def test_a_large_rtf_sheet_needs_no_more_memory_than_a_small_one(self):
        if os.environ.get("KORVELLIN_SANITIZED"):
            self.skipTest("sanitizers reserve far more address space than any limit here")
        arguments = ["--format", "rtf", "--secret", "--dethek", "-n", "10000000"]
        # The closed document: the last entry's empty line, back in the base format.
        end = b"\\f0\\fs24 \\par\n}"
        script = f'ulimit -v 100000; set -o pipefail; "$0" "$@" | tail -c {len(end)}'
        result = limited(["bash", "-c", script, NAMES, *arguments], timeout=240)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"")
        self.assertEqual(result.stdout, end)

    # However little memory there is, from too little for the loader (127) to
    # enough: the companion manages or says it ran out, and never aborts, even
    # where the C++ runtime had too little to prepare for its exceptions.
    def test_no_memory_limit_ends_in_an_abort(self):
        if os.environ.get("KORVELLIN_SANITIZED"):
            self.skipTest("sanitizers reserve far more address space than any limit here")
        for limit in range(3000, 12000, 125):
            result = limited(["bash", "-c", f'ulimit -v {limit}; exec "$0" -n 1', NAMES])
            with self.subTest(limit=limit):
                if result.returncode == 1:
                    self.assertEqual(result.stderr, b"korvellin-names: out of memory\n")
                    self.assertEqual(result.stdout, b"")
                elif result.returncode == 0:
                    self.assertRegex(result.stdout.decode(), r"^[A-Z][a-z]* [A-Z][a-z]+\n\n$")
                else:
                    self.assertEqual(result.returncode, 127, result.stderr)


COMPLETIONS = os.path.join(TESTS, "..", "packaging", "completions")


def at_terminal(command, timeout=TIMEOUT):
    """Runs command with its standard error on a pseudo-terminal and its
    standard output into cksum; gives the exit status, all the terminal showed,
    and the checksum of the output. The whole process group is killed at the
    time limit."""
    master, slave = pty.openpty()
    script = 'set -o pipefail; "$0" "$@" | cksum'
    with subprocess.Popen(["bash", "-c", script, *command], stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=slave,
                          start_new_session=True) as process:
        os.close(slave)
        shown = b""
        deadline = time.monotonic() + timeout
        try:
            while True:
                left = deadline - time.monotonic()
                if left <= 0:
                    os.killpg(process.pid, signal.SIGKILL)
                    raise AssertionError(f"{command}: still running after {timeout} s")
                if select.select([master], [], [], left)[0]:
                    try:
                        chunk = os.read(master, 65536)
                    except OSError:  # the terminal's last writer has gone
                        break
                    if not chunk:
                        break
                    shown += chunk
            checksum = process.stdout.read()
            process.wait(max(deadline - time.monotonic(), 1))
        finally:
            os.close(master)
    return process.returncode, shown, checksum


class Progress(unittest.TestCase):
    # Well over a second anywhere: 100 million names, or 10 million in a
    # sanitized build.
    COUNT = "10000000" if os.environ.get("KORVELLIN_SANITIZED") else "100000000"

    def test_a_long_run_at_a_terminal_tells_its_progress_and_clears_it(self):
        status, shown, drawn = at_terminal([NAMES, "--format", "names", "--seed", "1", "-n", self.COUNT])
        self.assertEqual(status, 0, shown)
        # The terminal turns the line feeds it is sent into CR LF; none is sent.
        lines = shown.split(b"\r\x1b[K")
        self.assertEqual(lines[0], b"", shown[:200])
        self.assertEqual(lines[-1], b"", shown[-200:])
        line = rb"(\d+) of %s entries, \d+\.\d\d million a second, \d+ s left" % self.COUNT.encode()
        done = []
        for text in lines[1:-1]:
            match = re.fullmatch(line, text)
            self.assertIsNotNone(match, text)
            done.append(int(match.group(1)))
        self.assertTrue(done, "no progress line was drawn")
        self.assertEqual(done, sorted(done))
        self.assertLess(done[-1], int(self.COUNT))

        # --quiet draws nothing, and the output is the same either way.
        status, shown, quiet = at_terminal(
            [NAMES, "--format", "names", "--seed", "1", "-n", self.COUNT, "--quiet"])
        self.assertEqual((status, shown), (0, b""))
        self.assertEqual(drawn, quiet)

    def test_a_run_too_short_to_wonder_about_draws_nothing(self):
        self.assertEqual(at_terminal([NAMES, "-n", "1000", "--secret"])[:2], (0, b""))


class Completion(unittest.TestCase):
    SCRIPT = os.path.join(COMPLETIONS, "korvellin-names.bash")

    def test_each_shell_reads_its_completion(self):
        for shell, name in (("bash", "korvellin-names.bash"), ("zsh", "_korvellin-names"),
                            ("fish", "korvellin-names.fish")):
            with self.subTest(shell=shell):
                if shutil.which(shell) is None:
                    self.skipTest(f"{shell} is not installed")
                result = limited([shell, "-n", os.path.join(COMPLETIONS, name)])
                self.assertEqual(result.returncode, 0, result.stderr)

    def complete(self, line, cwd=None):
        words = line.split(" ")
        script = (
            "source /usr/share/bash-completion/bash_completion\n"
            f"source {self.SCRIPT}\n"
            f"COMP_LINE='{line}'; COMP_POINT=${{#COMP_LINE}}\n"
            f"COMP_WORDS=({' '.join(repr(w) for w in words)}); COMP_CWORD={len(words) - 1}\n"
            "_korvellin_names; printf '%s\\n' \"${COMPREPLY[@]}\"\n")
        result = limited(["bash", "-c", script], check=True, cwd=cwd)
        return sorted(result.stdout.decode().split())

    def test_bash_completes_options_and_their_values(self):
        if not os.path.exists("/usr/share/bash-completion/bash_completion"):
            self.skipTest("bash-completion is not installed")
        self.assertEqual(self.complete("korvellin-names --format js"), ["json", "jsonl"])
        self.assertEqual(self.complete("korvellin-names --gender "), ["any", "female", "male"])
        self.assertEqual(self.complete("korvellin-names --se"), ["--secret", "--seed", "--set"])
        # A name set is a TOML file; folders are offered on the way to one.
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "sets"))
            for name in ("elves.toml", "notes.txt"):
                open(os.path.join(folder, name), "w").close()
            self.assertEqual(self.complete("korvellin-names --set ", cwd=folder),
                             ["elves.toml", "sets"])
        self.assertEqual(self.complete("korvellin-names -- --se"), [])
        with tempfile.TemporaryDirectory() as folder:
            for name in ("names.txt", "notes.txt", "other.txt"):
                open(os.path.join(folder, name), "w").close()
            self.assertEqual(self.complete("korvellin-names --learn n", cwd=folder),
                             ["names.txt", "notes.txt"])


if __name__ == "__main__":
    NAMES = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
