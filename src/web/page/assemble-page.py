#!/usr/bin/env python3
"""Assembles korvellin.html, one file with everything the page needs: the
template with its styles, the Dethek face as a web font, the core (which holds
its WebAssembly), the page's own words and the texts of every language from the
program's translation catalogs, and the page's script.

Usage: assemble-page.py --version V --core CORE.js --font Dethek.ttf --words WORDS.js
           [--uses PART.js]... --output korvellin.html TEMPLATE.html STYLES.css SCRIPT.js
           -- CATALOG.ts...
Each --uses part goes before the script, which may use what it defines.
The template names its texts by catalog key (data-text="TForm1|Clear names",
data-label for an accessible name); a key that no catalog has is refused.
<!--IN EVERY LANGUAGE: KEY--> in it becomes the text in every language, each
in a paragraph of its own, for where no script can choose one.
"""

import argparse
import base64
import html
import json
import os
import re
import xml.etree.ElementTree as ElementTree

# The windows whose texts the page shows, by the contexts of the catalogs.
# The page's own words are in WebPage (words.js).
CONTEXTS = ("TForm1", "TfrmAbout", "TfrmConfigure", "TfrmConfirm", "StockButton", "WebPage")


def catalog_texts(path):
    """The page's contexts in a catalog: every key, and the finished
    translations, {"TForm1|Clear names": "..."}."""
    keys, texts = set(), {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name").rsplit("::", 1)[-1]
        if name not in CONTEXTS:
            continue
        for message in context.iter("message"):
            key = f"{name}|{message.findtext('source')}"
            keys.add(key)
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if translation is None or kind in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                texts[key] = translation.text
    return keys, texts


def check_keys(template, keys):
    """Refuses a text of the template that is in no catalog: it would stay English."""
    used = {html.unescape(key) for key in re.findall(r'data-(?:text|label)="([^"]*)"', template)}
    used |= set(re.findall(r"<!--IN EVERY LANGUAGE: (.*?)-->", template))
    missing = sorted(used - keys)
    if missing:
        raise SystemExit("assemble-page: in no translation catalog: "
                         f"{', '.join(map(repr, missing))} (words.js tells how to add a word)")


def in_every_language(template, catalogs):
    """The template with each IN EVERY LANGUAGE mark written out, English first."""
    def written(mark):
        key = mark.group(1)
        texts = [("en", key.split("|", 1)[1])]
        texts += [(language, catalogs[language][key])
                  for language in sorted(catalogs) if key in catalogs[language]]
        return "".join(f'<p lang="{language}">{html.escape(text)}</p>' for language, text in texts)
    return re.sub(r"<!--IN EVERY LANGUAGE: (.*?)-->", written, template)


def script_safe(text):
    """Text that cannot end the script element it stands in."""
    return text.replace("</", "<\\/")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True)
    parser.add_argument("--core", required=True)
    parser.add_argument("--font", required=True)
    parser.add_argument("--words", required=True)
    parser.add_argument("--uses", action="append", default=[])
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
    catalogs, keys = {}, set()
    for path in arguments.catalogs:
        language = os.path.splitext(os.path.basename(path))[0].rsplit("_", 1)[-1]
        catalog_keys, catalogs[language] = catalog_texts(path)
        keys |= catalog_keys

    styles = ("@font-face { font-family: 'Dethek'; font-display: block; "
              f"src: url(data:font/ttf;base64,{font}) format('truetype'); }}\n"
              + read(arguments.styles))
    texts = (f"const KorvellinVersion = {json.dumps(arguments.version)};\n"
             f"const KorvellinCatalogs = {json.dumps(catalogs, ensure_ascii=False, sort_keys=True)};\n"
             + read(arguments.words))
    script = "".join(read(path) for path in [*arguments.uses, arguments.script])
    page = read(arguments.template)
    check_keys(page, keys)
    page = in_every_language(page, catalogs)
    for mark, text in (("/*STYLES*/", styles), ("/*CORE*/", script_safe(read(arguments.core))),
                       ("/*TEXTS*/", script_safe(texts)),
                       ("/*SCRIPT*/", script_safe(script))):
        if page.count(mark) != 1:
            raise SystemExit(f"assemble-page: {arguments.template} must hold {mark} once")
        page = page.replace(mark, text)
    with open(arguments.output + ".new", "w", encoding="utf-8") as file:
        file.write(page)
    os.replace(arguments.output + ".new", arguments.output)


if __name__ == "__main__":
    main()
