"""The build backend (PEP 517) that makes the Python package korvellin a wheel.

It needs nothing from a package index, only the standard library, CMake, a C++
compiler, the interpreter's headers and pybind11, so that `pip install .` works
offline. CMake builds the module alone, without Qt (KORVELLIN_BUILD_PROGRAM=OFF),
for the interpreter that runs this backend, and installs its component
python3-korvellin: the wheel holds what the Debian package holds. The name,
version, summary and home page are CMake's, read from the build's cache.

Settings (pip's --config-settings): build-dir=FOLDER keeps the CMake build there
for the next run, a folder of its own; without it the build is made in a
temporary folder. CMake's output goes to standard error.
"""

import base64
import hashlib
import os
import re
import shutil
import subprocess
import sys
import sysconfig
import tempfile
import time
import zipfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
NEEDS = "cmake, make, g++, python3-dev and pybind11-dev (Debian packages)"


class BuildError(RuntimeError):
    pass


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    build_dir = (config_settings or {}).get("build-dir")
    if build_dir:
        return _build_wheel(Path(wheel_directory), Path(build_dir).resolve())
    with tempfile.TemporaryDirectory(prefix="korvellin-wheel-") as build:
        return _build_wheel(Path(wheel_directory), Path(build))


def _build_wheel(wheel_directory, build):
    cache = build / "CMakeCache.txt"
    if cache.is_file() and _read_cache(cache).get("KORVELLIN_BUILD_PROGRAM") != "OFF":
        raise BuildError(f"{build} holds a build of the whole program; give the wheel its own")
    staging = build / "wheel"
    shutil.rmtree(staging, ignore_errors=True)
    _cmake("-S", str(SOURCE), "-B", str(build),
           "-DCMAKE_BUILD_TYPE=Release",
           "-DKORVELLIN_BUILD_PROGRAM=OFF",
           "-DKORVELLIN_BUILD_FUZZERS=OFF",
           "-DKORVELLIN_BUILD_PYTHON=ON",
           # The venv's interpreter, where the module is to be imported, not
           # the project's default of Debian's /usr/bin/python3.
           f"-DPython3_EXECUTABLE={sys.executable}",
           # The package at the top of the staged tree, as a wheel holds it.
           "-DKORVELLIN_PYTHON_INSTALL_DIR=.")
    _cmake("--build", str(build), "--target", "korvellin_python",
           "--parallel", str(len(os.sched_getaffinity(0))))
    _cmake("--install", str(build), "--component", "python3-korvellin", "--prefix", str(staging))

    project = _read_cache(cache)
    extension = "korvellin/_korvellin" + sysconfig.get_config_var("EXT_SUFFIX")
    if not (staging / extension).is_file():
        raise BuildError(f"the build made no {extension} for {sys.executable}")
    return _write_wheel(wheel_directory, staging, {
        "Name": project["CMAKE_PROJECT_NAME"].lower(),
        "Version": project["CMAKE_PROJECT_VERSION"],
        "Summary": project["CMAKE_PROJECT_DESCRIPTION"],
        "Home-page": project["KORVELLIN_HOMEPAGE"],
    })


def _cmake(*args):
    cmake = shutil.which("cmake")
    if cmake is None:
        raise BuildError(f"cmake is not installed; building the module needs {NEEDS}")
    if subprocess.run([cmake, *args], stdout=sys.stderr).returncode != 0:
        raise BuildError(f"cmake {args[0]} failed (see above); building the module needs {NEEDS}")


def _read_cache(path):
    entries = {}
    for line in path.read_text().splitlines():
        match = re.match(r"([^#/][^:=]*):[A-Z]+=(.*)", line)
        if match:
            entries[match[1]] = match[2]
    return entries


def _wheel_tag():
    if sys.implementation.name != "cpython":
        raise BuildError(f"the module is built for CPython, not {sys.implementation.name}")
    python = f"cp{sys.version_info.major}{sys.version_info.minor}"
    platform = re.sub(r"[-.]", "_", sysconfig.get_platform())
    return f"{python}-{python}{sys.abiflags}-{platform}"


def _write_wheel(wheel_directory, staging, metadata):
    name = re.sub(r"[-_.]+", "_", metadata["Name"])
    dist_info = f"{name}-{metadata['Version']}.dist-info"
    tag = _wheel_tag()

    # Path, bytes and mode of each member; the dist-info files come last.
    members = [(path.relative_to(staging).as_posix(), path.read_bytes(),
                0o755 if os.access(path, os.X_OK) else 0o644)
               for path in sorted(staging.rglob("*")) if path.is_file()]
    fields = "".join(f"{key}: {value}\n" for key, value in metadata.items())
    members += [
        (f"{dist_info}/METADATA", f"Metadata-Version: 2.1\n{fields}".encode(), 0o644),
        (f"{dist_info}/WHEEL", (f"Wheel-Version: 1.0\nGenerator: {__name__}\n"
                                f"Root-Is-Purelib: false\nTag: {tag}\n").encode(), 0o644),
        (f"{dist_info}/LICENSE", (SOURCE / "LICENSE").read_bytes(), 0o644),
    ]
    record = "".join(f"{path},sha256={_digest(data)},{len(data)}\n" for path, data, _ in members)
    members.append((f"{dist_info}/RECORD", f"{record}{dist_info}/RECORD,,\n".encode(), 0o644))

    # One date for every member, so that the same build gives the same wheel;
    # a zip file's dates start in 1980.
    epoch = max(int(os.environ.get("SOURCE_DATE_EPOCH", 0)), 315532800)
    wheel_name = f"{name}-{metadata['Version']}-{tag}.whl"
    part = wheel_directory / (wheel_name + ".part")
    with zipfile.ZipFile(part, "w") as wheel:
        for path, data, mode in members:
            member = zipfile.ZipInfo(path, time.gmtime(epoch)[:6])
            member.external_attr = (0o100000 | mode) << 16
            member.compress_type = zipfile.ZIP_DEFLATED
            wheel.writestr(member, data)
    part.replace(wheel_directory / wheel_name)
    return wheel_name


def _digest(data):
    return base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
