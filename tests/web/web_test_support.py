"""What the web tests share: child processes with a time limit, and a run
that is skipped, saying why, when what it needs is not there."""

import functools
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import limited_process  # noqa: E402 (found on the path above)

# The browsers and npm take longer than the companion alone.
TIMEOUT = 120
SKIPPED = 77

limited = functools.partial(limited_process.limited, timeout=TIMEOUT)


def run_tests(arguments_used, missing):
    """The test cases named after the first arguments_used arguments, or all;
    skipped with the message missing, when it is not None."""
    if missing is not None:
        print(f"skipped: {missing}")
        return SKIPPED
    program = unittest.main(argv=[sys.argv[0], *sys.argv[1 + arguments_used:]], exit=False)
    return 0 if program.result.wasSuccessful() else 1
