"""The module as a Python developer installs it, into fresh virtual environments
without the system's packages and without a package index: pip from the source
tree, and the wheel that scripts/build-wheel.sh makes. Each gives the built
companion's entries, and leaves the source tree as git sees it unchanged.

Run by ctest with KORVELLIN_NAMES naming the built companion and
KORVELLIN_SOURCE_DIR the source tree. Each case builds the module again, from a
copy of the tree, so that the tree's own changes meanwhile (an editor's, a
build's) do not count as the build's."""

import base64
import csv
import hashlib
import io
import json
import os
import shutil
import signal
import subprocess
import sys
import sysconfig
import tempfile
import unittest
import zipfile
from pathlib import Path

COMPANION = os.environ["KORVELLIN_NAMES"]
SOURCE = Path(os.environ["KORVELLIN_SOURCE_DIR"])
BUILD_TIMEOUT = 900

# What the package installs, its dist-info aside.
PACKAGE_FILES = sorted(["korvellin/__init__.py", "korvellin/_korvellin.pyi", "korvellin/py.typed",
                        "korvellin/_korvellin" + sysconfig.get_config_var("EXT_SUFFIX")])

# The children see neither the build's module (PYTHONPATH) nor the caller's pip
# settings, and Python caches bytecode as it does for a developer.
ENV = {key: value for key, value in os.environ.items()
       if key not in ("PYTHONPATH", "PYTHONHOME", "PYTHONDONTWRITEBYTECODE", "VIRTUAL_ENV")
       and not key.startswith("PIP_")}
ENV["PIP_CONFIG_FILE"] = os.devnull

# Run inside a virtual environment: where korvellin comes from, which files its
# distribution installed (its dist-info and the bytecode pip compiles aside),
# and the companion's first test batch.
CHECK = """
import importlib.metadata, json, korvellin
installed = importlib.metadata.files("korvellin")
print(json.dumps({
    "module": korvellin.__file__,
    "version": korvellin.__version__,
    "distribution_version": importlib.metadata.version("korvellin"),
    "files": sorted(f.as_posix() for f in installed
                    if not f.parts[0].endswith(".dist-info") and "__pycache__" not in f.parts),
    "names": [e.full_name + "\\t" + e.secret_name for e in korvellin.entries(5, seed=42, secret=True)],
}))
"""


def run(args, timeout, cwd=None, env=ENV):
    """Runs a child, with a time limit on it and on everything it starts, and
    gives its standard output."""
    child = subprocess.Popen([str(arg) for arg in args], cwd=cwd, env=env, text=True,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             start_new_session=True)
    try:
        output, errors = child.communicate(timeout=timeout)
        failure = f"exited with {child.returncode}" if child.returncode else None
    except subprocess.TimeoutExpired:
        os.killpg(child.pid, signal.SIGKILL)
        output, errors = child.communicate()
        failure = f"did not finish in {timeout} s"
    if failure:
        raise AssertionError(f"{' '.join(map(str, args))} {failure}:\n"
                             f"{output[-4000:]}{errors[-4000:]}")
    return output


def copy_tree(destination):
    """Copies the files of the source tree that git sees, tracked or not, and
    commits them to a repository of their own there, so that its status tells
    what was written into the copy since."""
    listed = run(["git", "-C", SOURCE, "ls-files", "-z", "--cached", "--others",
                  "--exclude-standard"], 60)
    for name in filter(None, listed.split("\0")):
        if (SOURCE / name).is_file():  # else deleted, and not committed yet
            (destination / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(SOURCE / name, destination / name, follow_symlinks=False)
    git = ["git", "-C", destination, "-c", "user.name=test", "-c", "user.email=test@example.org"]
    run(git + ["init", "-q"], 60)
    run(git + ["add", "-A"], 60)
    run(git + ["commit", "-q", "-m", "copy"], 60)


def tree_status(tree):
    """What git shows changed or new in the tree; what it ignores (build/) aside."""
    return run(["git", "-C", tree, "status", "--porcelain", "--untracked-files=all"], 60)


def is_git_tree():
    try:
        return run(["git", "-C", SOURCE, "rev-parse", "--is-inside-work-tree"], 60) == "true\n"
    except (AssertionError, OSError):
        return False


class VenvCase(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="korvellin-venv-")
        self.addCleanup(folder.cleanup)
        self.work = Path(folder.name)
        self.tree = self.work / "korvellin"
        copy_tree(self.tree)

    def fresh_venv(self, name):
        venv = self.work / name
        run([sys.executable, "-m", "venv", venv], 120)
        return venv, venv / "bin" / "python"

    def pip_install(self, python, what, cwd=None):
        run([python, "-m", "pip", "install", "--no-index", "--no-cache-dir",
             "--disable-pip-version-check", what], BUILD_TIMEOUT, cwd=cwd)

    def assert_gives_the_companions_entries(self, venv, python):
        found = json.loads(run([python, "-c", CHECK], 60, cwd=self.work))
        self.assertTrue(Path(found["module"]).is_relative_to(venv), found["module"])
        self.assertEqual(found["distribution_version"], found["version"])
        self.assertEqual(found["files"], PACKAGE_FILES)
        companion = run([COMPANION, "--seed", "42", "-n", "5", "--secret", "--format", "names"], 60)
        self.assertEqual(found["names"], companion.splitlines())


@unittest.skipUnless(is_git_tree(), "the source tree is not a git work tree")
class PipInstall(VenvCase):
    def test_pip_installs_the_source_tree_offline_and_leaves_it_clean(self):
        venv, python = self.fresh_venv("pip")
        # As the README says it: in the tree, "pip install ."
        self.pip_install(python, ".", cwd=self.tree)
        self.assertEqual(tree_status(self.tree), "")
        self.assert_gives_the_companions_entries(venv, python)


@unittest.skipUnless(is_git_tree(), "the source tree is not a git work tree")
class WheelInstall(VenvCase):
    def test_the_scripts_wheel_is_complete_and_installs_offline(self):
        out = self.work / "dist"
        printed = run([self.tree / "scripts/build-wheel.sh", out], BUILD_TIMEOUT,
                      env={**ENV, "PYTHON": sys.executable})
        self.assertEqual(tree_status(self.tree), "")
        [wheel] = out.iterdir()
        self.assertEqual(printed, f"{wheel}\n")

        with zipfile.ZipFile(wheel) as archive:
            name, version, tag = wheel.stem.split("-", 2)
            dist_info = f"{name}-{version}.dist-info"
            self.assertEqual(sorted(archive.namelist()), sorted(
                PACKAGE_FILES + [f"{dist_info}/{file}"
                                 for file in ("METADATA", "WHEEL", "LICENSE", "RECORD")]))
            # Every member but RECORD itself, with its digest and size.
            record = list(csv.reader(io.StringIO(archive.read(f"{dist_info}/RECORD").decode())))
            self.assertEqual(sorted(row[0] for row in record), sorted(archive.namelist()))
            for path, digest, size in record:
                with self.subTest(member=path):
                    if path.endswith("/RECORD"):
                        self.assertEqual((digest, size), ("", ""))
                        continue
                    data = archive.read(path)
                    expected = base64.urlsafe_b64encode(hashlib.sha256(data).digest())
                    self.assertEqual((digest, size),
                                     ("sha256=" + expected.rstrip(b"=").decode(), str(len(data))))
            wheel_fields = archive.read(f"{dist_info}/WHEEL").decode().splitlines()
            self.assertIn("Tag: " + tag, wheel_fields)
            self.assertIn("Root-Is-Purelib: false", wheel_fields)

        venv, python = self.fresh_venv("wheel")
        self.pip_install(python, wheel)
        self.assert_gives_the_companions_entries(venv, python)


if __name__ == "__main__":
    unittest.main()
