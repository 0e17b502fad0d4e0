"""The module's arguments as Python's own functions take them: numbers through
__index__, flags only as bools, any str as a gender; and Ctrl-C stopping a
long run of entries.

Run by ctest with PYTHONPATH at the built package."""

import signal
import subprocess
import sys
import threading
import time
import unittest

import korvellin


class Index:
    """A number as NumPy's integers are one: not an int, but with __index__."""

    def __init__(self, value):
        self.value = value

    def __index__(self):
        return self.value


class BrokenIndex:
    def __index__(self):
        raise ArithmeticError("no number here")


class Numbers(unittest.TestCase):
    def test_anything_with_index_is_the_int_it_gives(self):
        self.assertEqual(korvellin.entry(Index(5), seed=Index(7)), korvellin.entry(5, seed=7))
        self.assertEqual(list(korvellin.entries(Index(3), seed=Index(7), first=Index(4))),
                         list(korvellin.entries(3, seed=7, first=4)))
        self.assertEqual(korvellin.entries(1, seed=Index(2**64 - 1)).seed, 2**64 - 1)

    def test_an_index_out_of_range_is_refused_as_an_int_is(self):
        for call, message in [
                (lambda: korvellin.entry(Index(-1), seed=0), "index must be .* not negative"),
                (lambda: korvellin.entries(1, seed=Index(2**64)), "seed must be .* not larger")]:
            with self.subTest(message=message), self.assertRaisesRegex(ValueError, message):
                call()

    def test_what_index_raises_is_raised(self):
        with self.assertRaisesRegex(ArithmeticError, "no number here"):
            korvellin.entry(BrokenIndex(), seed=0)


class Flags(unittest.TestCase):
    # None, 1.5, 1 or "no" would read as a flag set or not; each is a mistake.
    NOT_BOOLS = [None, 1.5, 1, 0, "no", Index(1)]

    def test_a_flag_that_is_not_a_bool_is_a_type_error(self):
        calls = {
            "entry": lambda **flag: korvellin.entry(0, seed=1, **flag),
            "entry(seed, index)": lambda **flag: korvellin.entry(1, 0, **flag),
            "entries": lambda **flag: korvellin.entries(1, seed=1, **flag),
            "distinct_entries": lambda **flag: korvellin.distinct_entries(**flag),
        }
        for function, call in calls.items():
            flags = ["secret", "clean"] + ["unique"] * (function == "entries")
            for name in flags:
                for value in self.NOT_BOOLS:
                    with self.subTest(function=function, flag=name, value=value):
                        with self.assertRaises(TypeError):
                            call(**{name: value})

    def test_true_and_false_are_taken(self):
        self.assertIsNotNone(korvellin.entry(0, seed=1, secret=True, clean=False).secret_name)
        self.assertIsNone(korvellin.entry(0, seed=1, secret=False).secret_name)


class Genders(unittest.TestCase):
    def test_any_str_that_names_no_gender_is_a_value_error(self):
        # A lone surrogate cannot be UTF-8, and is no gender all the same.
        for gender in ["\udcff", "male\udcff", "male\0", "m\u00e4le", ""]:
            with self.subTest(gender=ascii(gender)):
                with self.assertRaisesRegex(ValueError, "gender must be 'male', 'female' or 'any'"):
                    korvellin.entry(0, seed=1, gender=gender)
                with self.assertRaisesRegex(ValueError, "gender must be"):
                    korvellin.distinct_entries(gender=gender)

    def test_a_gender_that_is_not_a_str_is_a_type_error(self):
        for gender in [None, b"male", 1]:
            with self.subTest(gender=gender), self.assertRaises(TypeError):
                korvellin.entries(1, seed=1, gender=gender)


# The child makes entries in a C loop that never looks for signals itself, as
# list() does, but with memory that stays flat: a deque that keeps none.
CHILD = """
import collections, korvellin, sys
print("ready", flush=True)
try:
    collections.deque(korvellin.entries(10**8, seed=1), maxlen=0)
except KeyboardInterrupt:
    print("stopped", flush=True)
    sys.exit(0)
print("ran to the end", flush=True)
"""


class CtrlC(unittest.TestCase):
    def test_ctrl_c_stops_a_long_run_of_entries(self):
        with subprocess.Popen([sys.executable, "-c", CHILD], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True) as child:
            # A child that Ctrl-C does not stop is ended here, and fails.
            watchdog = threading.Timer(20, child.kill)
            watchdog.start()
            try:
                ready = child.stdout.readline()
                # Into the loop: 10**8 entries take far longer than this.
                time.sleep(0.5)
                child.send_signal(signal.SIGINT)
                out, err = child.communicate()
            finally:
                watchdog.cancel()
        self.assertEqual((ready, child.returncode, out, err), ("ready\n", 0, "stopped\n", ""))


if __name__ == "__main__":
    unittest.main()
