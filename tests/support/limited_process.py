"""A test's child process with a time limit on its whole process group: a
shell's children are ended with it, and a run that hangs fails the test at
once. Process tests import it with this folder on sys.path."""

import os
import signal
import subprocess

# However large, a run ends within this. Sanitized builds run many times
# slower, more so on a loaded machine.
TIMEOUT = 300 if os.environ.get("KORVELLIN_SANITIZED") else 60


def limited(command, input=None, timeout=TIMEOUT, check=False, cwd=None, env=None):
    """subprocess.run with the time limit; the output as bytes."""
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, cwd=cwd, env=env,
                          start_new_session=True) as process:
        try:
            stdout, stderr = process.communicate(input, timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.communicate()
            raise AssertionError(f"{command}: still running after {timeout} s") from None
    result = subprocess.CompletedProcess(command, process.returncode, stdout, stderr)
    if check:
        result.check_returncode()
    return result
