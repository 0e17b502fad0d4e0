#!/usr/bin/env python3
"""Checks that every language is complete wherever the program speaks to the user:
its catalog against the code as it is now, the desktop entry and the metainfo.
A text that counts something takes its plural forms from the count (tr() with n
and %Ln), in every form the language has; French puts its no-break spaces before
the high punctuation.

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
    return sorted(re.findall(r"%(?:\d+|L?n)", text or ""))


def texts(ts_file):
    return {(context.findtext("name"), message.findtext("source"))
            for context in ET.parse(ts_file).getroot().iter("context")
            for message in context.iter("message")}


def forms(message):
    """The translation's plural forms, or its one text."""
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [form.text for form in translation.iter("numerusform")]
    return [translation.text]


# The high punctuation and the no-break space French puts before each: a narrow
# one before ; ? ! and a full one before :.
FRENCH_SPACES = {";": "\u202f", "?": "\u202f", "!": "\u202f", ":": "\u00a0"}


def check_french_spacing(where, text):
    for position, mark in enumerate(text or ""):
        wanted = FRENCH_SPACES.get(mark)
        if wanted and (position == 0 or text[position - 1] != wanted):
            fail(f"{where}: {text!r} has no U+{ord(wanted):04X} before {mark!r}")


def check_counts(ts_file, message, form_count):
    source = message.findtext("source")
    numerus = message.get("numerus") == "yes"
    # Every number the program puts in a text is a count of something.
    if re.search(r"%L\d", source):
        fail(f"{ts_file.name}: {source!r} counts without a plural form: "
             "use tr() with n, and %Ln for the count")
    elif numerus != ("%Ln" in source or "%n" in source):
        fail(f"{ts_file.name}: {source!r} takes a count but is not written with %Ln"
             if numerus else f"{ts_file.name}: {source!r} has %Ln without a count")
    if numerus and len(forms(message)) != form_count:
        fail(f"{ts_file.name}: {source!r} has {len(forms(message))} plural forms, "
             f"not the language's {form_count}")


def plural_form_count(lupdate, scan_list, language):
    """How many plural forms lupdate gives the language's texts with a count."""
    with tempfile.TemporaryDirectory() as folder:
        empty = Path(folder) / f"korvellin_{language}.ts"
        empty.write_text(f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                         f'<TS version="2.1" language="{language}"></TS>\n')
        subprocess.run([lupdate, "-silent", "-locations", "none", f"@{scan_list}",
                        "-ts", str(empty)], check=True)
        counts = {len(forms(message)) for message in ET.parse(empty).getroot().iter("message")
                  if message.get("numerus") == "yes"}
    if len(counts) > 1:
        fail(f"lupdate gives {language} different numbers of plural forms: {sorted(counts)}")
    return counts.pop() if counts else None


def check_catalog(lupdate, lrelease, scan_list, ts_file, language):
    root = ET.parse(ts_file).getroot()
    if root.get("language") != language:
        fail(f"{ts_file.name}: language is {root.get('language')}, not {language}")
    form_count = plural_form_count(lupdate, scan_list, language)
    messages = list(root.iter("message"))
    for message in messages:
        source = message.findtext("source")
        translation = message.find("translation")
        check_counts(ts_file, message, form_count)
        if translation.get("type"):
            fail(f"{ts_file.name}: {source!r} is {translation.get('type')}")
            continue
        for text in forms(message):
            if not text:
                fail(f"{ts_file.name}: {source!r} has an empty translation")
            elif placeholders(source) != placeholders(text):
                fail(f"{ts_file.name}: {source!r} lost or gained a placeholder in {text!r}")
            elif language == "fr":
                check_french_spacing(ts_file.name, text)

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
    for key, value in entries.items():
        if key.endswith("[fr]"):
            # A list's own separator is the ";" between its items.
            items = value.rstrip(";").split(";") if key.startswith("Keywords") else [value]
            for item in items:
                check_french_spacing(f"{desktop.name} {key}", item)


def check_metainfo(metainfo, languages):
    root = ET.parse(metainfo).getroot()
    for tag in ("summary", "description/p", "screenshots/screenshot/caption"):
        elements = root.findall(tag)
        english = [e for e in elements if e.get(XML_LANG) is None]
        for language in languages:
            translated = [e for e in elements if e.get(XML_LANG) == language]
            if len(translated) != len(english):
                fail(f"{metainfo.name}: {len(translated)} of {len(english)} {tag} in {language}")
    for element in root.iter():
        if element.get(XML_LANG) == "fr":
            check_french_spacing(f"{metainfo.name} {element.tag}", "".join(element.itertext()))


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
