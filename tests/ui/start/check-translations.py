#!/usr/bin/env python3
"""Checks that every language is complete wherever the program speaks to the user:
its catalog against the code as it is now, the desktop entry and the metainfo.

Usage: check-translations.py LUPDATE LRELEASE SCAN_LIST TS_FOLDER DESKTOP METAINFO
Each korvellin_LANGUAGE.ts in TS_FOLDER names a language. SCAN_LIST is the build's
list of the files that lupdate scans, one a line.
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
failures = []


def fail(message):
    failures.append(message)


def placeholders(text):
    return sorted(re.findall(r"%\d+", text or ""))


def texts(ts_file):
    return {(context.findtext("name"), message.findtext("source"))
            for context in ET.parse(ts_file).getroot().iter("context")
            for message in context.iter("message")}


def check_catalog(lupdate, lrelease, scan_list, ts_file, language):
    root = ET.parse(ts_file).getroot()
    if root.get("language") != language:
        fail(f"{ts_file.name}: language is {root.get('language')}, not {language}")
    messages = list(root.iter("message"))
    for message in messages:
        source = message.findtext("source")
        translation = message.find("translation")
        if translation.get("type"):
            fail(f"{ts_file.name}: {source!r} is {translation.get('type')}")
        elif not translation.text:
            fail(f"{ts_file.name}: {source!r} has an empty translation")
        elif placeholders(source) != placeholders(translation.text):
            fail(f"{ts_file.name}: {source!r} lost or gained a placeholder")

    summary = subprocess.run([lrelease, str(ts_file), "-qm", "/dev/null"],
                             check=True, capture_output=True, text=True).stdout
    if not re.search(r"\(\d+ finished and 0 unfinished\)", summary):
        fail(f"{ts_file.name}: lrelease finds unfinished texts: {summary.strip()}")

    # Texts added to the code, or dropped from it, since the catalog was updated.
    with tempfile.TemporaryDirectory() as folder:
        fresh = Path(folder) / ts_file.name
        shutil.copy(ts_file, fresh)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                        f"@{scan_list}", "-ts", str(fresh)], check=True)
        ours, code = texts(ts_file), texts(fresh)
        for context, source in sorted(code - ours):
            fail(f"{ts_file.name}: {context} {source!r} is missing")
        for context, source in sorted(ours - code):
            fail(f"{ts_file.name}: {context} {source!r} is no longer in the code")
        if code != ours:
            fail(f"{ts_file.name}: build the update_translations target and translate")


def check_desktop_entry(desktop, languages):
    entries = dict(line.split("=", 1) for line in desktop.read_text().splitlines() if "=" in line)
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        for language in languages:
            if not entries.get(f"{key}[{language}]"):
                fail(f"{desktop.name}: no {key}[{language}]")


def check_metainfo(metainfo, languages):
    root = ET.parse(metainfo).getroot()
    for tag in ("summary", "description/p", "screenshots/screenshot/caption"):
        elements = root.findall(tag)
        english = [e for e in elements if e.get(XML_LANG) is None]
        for language in languages:
            translated = [e for e in elements if e.get(XML_LANG) == language]
            if len(translated) != len(english):
                fail(f"{metainfo.name}: {len(translated)} of {len(english)} {tag} in {language}")


def main():
    lupdate, lrelease, scan_list, ts_folder, desktop, metainfo = sys.argv[1:]
    catalogs = sorted(Path(ts_folder).glob("korvellin_*.ts"))
    languages = [catalog.stem.removeprefix("korvellin_") for catalog in catalogs]
    if not languages:
        fail(f"no catalogs in {ts_folder}")
    for language in languages:
        check_catalog(lupdate, lrelease, scan_list,
                      Path(ts_folder) / f"korvellin_{language}.ts", language)
    check_desktop_entry(Path(desktop), languages)
    check_metainfo(Path(metainfo), languages)
    for message in failures:
        print("FAIL:", message)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
