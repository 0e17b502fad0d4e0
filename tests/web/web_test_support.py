"""What the web tests share: child processes with a time limit, and a run
that is skipped, saying why, when what it needs is not there."""

import os
import signal
import subprocess
import sys
import unittest

TIMEOUT = 120
SKIPPED = 77


def limited(command, input=None, cwd=None, env=None):
    """subprocess.run with a time limit on the whole process group; the output
    as bytes."""
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, cwd=cwd, env=env,
                          start_new_session=True) as process:
        try:
            stdout, stderr = process.communicate(input, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            raise AssertionError(f"{command}: still running after {TIMEOUT} s") from None
    return subprocess.CompletedProcess(command, process.returncode, stdout, stderr)


def run_tests(arguments_used, missing):
    """The test cases named after the first arguments_used arguments, or all;
    skipped with the message missing, when it is not None."""
    if missing is not None:
        print(f"skipped: {missing}")
        return SKIPPED
    program = unittest.main(argv=[sys.argv[0], *sys.argv[1 + arguments_used:]], exit=False)
    return 0 if program.result.wasSuccessful() else 1
