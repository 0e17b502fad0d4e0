#!/usr/bin/env python3
"""Assembles korvellin.html, one file with everything the page needs: the
template with its styles, the Dethek face as a web font, the core (which holds
its WebAssembly), the texts of every language from the program's translation
catalogs, the page's script, and the batch's script and its worker's.

Usage: assemble-page.py --version V --core CORE.js --font Dethek.ttf
           --batch BATCH.js --worker WORKER.js
           --output korvellin.html TEMPLATE.html STYLES.css SCRIPT.js -- CATALOG.ts...
"""

import argparse
import base64
import json
import os
import xml.etree.ElementTree as ElementTree

# The windows whose texts the page shows, by the contexts of the catalogs.
CONTEXTS = ("TForm1", "TfrmAbout", "TfrmConfigure", "TfrmConfirm", "StockButton")


def catalog_texts(path):
    """The finished translations of the page's contexts: {"TForm1|Clear names": "..."}."""
    texts = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name").rsplit("::", 1)[-1]
        if name not in CONTEXTS:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if translation is None or kind in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                texts[f"{name}|{message.findtext('source')}"] = translation.text
    return texts


def script_safe(text):
    """Text that cannot end the script element it stands in."""
    return text.replace("</", "<\\/")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True)
    parser.add_argument("--core", required=True)
    parser.add_argument("--font", required=True)
    parser.add_argument("--batch", required=True)
    parser.add_argument("--worker", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("template")
    parser.add_argument("styles")
    parser.add_argument("script")
    parser.add_argument("catalogs", nargs="*")
    arguments = parser.parse_args()

    def read(path):
        with open(path, encoding="utf-8") as file:
            return file.read()

    with open(arguments.font, "rb") as file:
        font = base64.b64encode(file.read()).decode("ascii")
    catalogs = {}
    for path in arguments.catalogs:
        language = os.path.splitext(os.path.basename(path))[0].rsplit("_", 1)[-1]
        catalogs[language] = catalog_texts(path)

    styles = ("@font-face { font-family: 'Dethek'; font-display: block; "
              f"src: url(data:font/ttf;base64,{font}) format('truetype'); }}\n"
              + read(arguments.styles))
    texts = (f"const KorvellinVersion = {json.dumps(arguments.version)};\n"
             f"const KorvellinCatalogs = {json.dumps(catalogs, ensure_ascii=False, sort_keys=True)};\n")
    page = read(arguments.template)
    for mark, text in (("/*STYLES*/", styles), ("/*CORE*/", script_safe(read(arguments.core))),
                       ("/*TEXTS*/", script_safe(texts)),
                       ("/*SCRIPT*/", script_safe(read(arguments.script))),
                       ("/*BATCH*/", script_safe(read(arguments.batch))),
                       ("/*WORKER*/", script_safe(read(arguments.worker)))):
        if page.count(mark) != 1:
            raise SystemExit(f"assemble-page: {arguments.template} must hold {mark} once")
        page = page.replace(mark, text)
    with open(arguments.output + ".new", "w", encoding="utf-8") as file:
        file.write(page)
    os.replace(arguments.output + ".new", arguments.output)


if __name__ == "__main__":
    main()
