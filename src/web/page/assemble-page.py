#!/usr/bin/env python3
"""Assembles korvellin.html, one file with everything the page needs: the
template with its styles, the Dethek face as a web font, the core (which holds
its WebAssembly), the page's own words and the texts of every language from the
program's translation catalogs, the page's script, and the batch's script and
its worker's.

With --site, the same page as a folder for hosting instead: index.html (the
--output) with its scripts in files beside it, the core's WebAssembly (the
.wasm beside CORE.js), and each --site-file: the service worker, the script
that starts it, the web app manifest and its icon.

Usage: assemble-page.py --version V --core CORE.js --font Dethek.ttf --words WORDS.js
           [--uses PART.js]... --batch BATCH.js --worker WORKER.js [--worker PART.js]...
           [--site FOLDER --site-file FILE...]
           --output korvellin.html TEMPLATE.html STYLES.css SCRIPT.js -- CATALOG.ts...
Each --uses part goes before the script, which may use what it defines; the
worker's script is its --worker parts in order.
The template names its texts by catalog key (data-text="TForm1|Clear names",
data-label for an accessible name); a key that no catalog has is refused.
<!--IN EVERY LANGUAGE: KEY--> in it becomes the text in every language, each
in a paragraph of its own, for where no script can choose one.
"""

import argparse
import base64
import hashlib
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
    translations, {"TForm1|Clear names": "..."}; a text with a count has its
    plural forms, ["...", "..."]."""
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
            if message.get("numerus") == "yes":
                # Qt's plural forms, in the order of the catalog language's rule.
                forms = [form.text for form in translation.iter("numerusform")]
                if forms and all(forms):
                    texts[key] = forms
            elif translation.text:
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


def compact_script(text, where):
    """The script without its indentation, blank lines and whole-line comments,
    which are a tenth of the page. Line breaks between statements stay, so
    the script means what it meant; a template literal over several lines
    would lose its indentation, so none may be there."""
    lines = []
    for line in text.splitlines():
        code = line.strip()
        if not code or code.startswith("//"):
            continue
        if code.count("`") % 2:
            raise SystemExit(f"assemble-page: {where}: a template literal over lines: {code}")
        lines.append(code)
    return "\n".join(lines) + "\n"


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def write(path, text):
    with open(path + ".new", "w", encoding="utf-8") as file:
        file.write(text)
    os.replace(path + ".new", path)


def replaced_once(text, mark, replacement, where):
    if text.count(mark) != 1:
        raise SystemExit(f"assemble-page: {where} must hold {mark} once")
    return text.replace(mark, replacement)


def single_page(page, parts):
    """The page with every part inside it."""
    for mark, text in parts:
        page = replaced_once(page, mark, script_safe(text), "the template")
    return page


# The scripts of the hosted folder, by the marks of the template's inline scripts.
SITE_SCRIPTS = {"/*CORE*/": "korvellin-core.js", "/*TEXTS*/": "texts.js", "/*SCRIPT*/": "page.js",
                "/*BATCH*/": "batch.js"}
# Started after the page's script, and the worker it starts (both given as --site-file).
SITE_STARTER, SITE_WORKER = "offline.js", "service-worker.js"
SITE_HEAD = ('<link rel="manifest" href="manifest.webmanifest">\n'
             '<link rel="icon" href="korvellin.svg" type="image/svg+xml">\n</head>')


def site_policy(policy):
    """The single file's content security policy, with the folder's own files
    allowed where the page reaches them: its scripts, the WebAssembly the core
    fetches, the service worker, the manifest and its icon."""
    directives = dict(part.strip().split(None, 1) for part in policy.split(";") if part.strip())
    fallbacks = {"script-src": ["default-src"], "connect-src": ["default-src"],
                 "worker-src": ["child-src", "script-src", "default-src"],
                 "manifest-src": ["default-src"], "img-src": ["default-src"]}
    for name, chain in fallbacks.items():
        sources = next((directives[key] for key in [name, *chain] if key in directives), "'none'")
        # Keywords ('unsafe-inline', ...) stay in script-src alone; the others
        # keep their schemes and hosts.
        kept = [source for source in sources.split() if source not in ("'self'", "'none'")
                and (name == "script-src" or not source.startswith("'"))]
        directives[name] = " ".join(["'self'", *kept])
    return "; ".join(f"{name} {sources}" for name, sources in directives.items())


def write_site(folder, page, parts, core, site_files):
    """Writes the hosted folder but for index.html, whose text it returns."""
    os.makedirs(folder, exist_ok=True)
    kept = {}  # what the service worker keeps: {name: bytes}

    def put(name, data):
        with open(os.path.join(folder, name), "wb") as file:
            file.write(data)
        kept[name] = data

    for mark, text in parts:
        if mark not in SITE_SCRIPTS:
            page = replaced_once(page, mark, text, "the template")
            continue
        name = SITE_SCRIPTS[mark]
        found = re.findall(r"<script((?: id=\"[a-z-]+\")?)>\s*" + re.escape(mark) + r"\s*</script>",
                           page)
        if len(found) != 1:
            raise SystemExit(f"assemble-page: the template must hold <script>{mark}</script> once")
        # The id stays: the batch finds the core's script by it.
        tag = f'<script{found[0]} src="{name}"></script>'
        if mark == "/*SCRIPT*/":
            tag += f'\n<script src="{SITE_STARTER}"></script>'
        page = re.sub(r"<script" + re.escape(found[0]) + r">\s*" + re.escape(mark) + r"\s*</script>",
                      lambda _: tag, page)
        put(name, text.encode())
    policy = re.search(r'http-equiv="Content-Security-Policy"\s+content="([^"]*)"', page)
    if policy is None:
        raise SystemExit("assemble-page: the template has no content security policy")
    page = page.replace(policy.group(1), site_policy(policy.group(1)))
    # The template's comment on the policy speaks of the single file.
    page = re.sub(r"<!--[^>]*-->(\s*<meta http-equiv=\"Content-Security-Policy\")",
                  "<!-- The page's own files, and nothing from anywhere else. -->\\1", page, count=1)
    page = replaced_once(page, "</head>", SITE_HEAD, "the template")

    with open(os.path.splitext(core)[0] + ".wasm", "rb") as file:
        put("korvellin-core.wasm", file.read())
    files = {os.path.basename(path): path for path in site_files}
    if SITE_WORKER not in files or SITE_STARTER not in files:
        raise SystemExit(f"assemble-page: --site-file must name {SITE_WORKER} and {SITE_STARTER}")
    for name, path in files.items():
        if name != SITE_WORKER:
            with open(path, "rb") as file:
                put(name, file.read())
    # The worker keeps every file but itself, in a cache named after their
    # contents, so that a changed page replaces what an older one kept.
    kept["index.html"] = page.encode()
    content = hashlib.sha256()
    for name in sorted(kept):
        content.update(name.encode() + b"\0" + kept[name] + b"\0")
    worker = read(files[SITE_WORKER])
    names = ["./", *sorted(kept)]
    worker = replaced_once(worker, "/*FILES*/", ", ".join(json.dumps(name) for name in names),
                           SITE_WORKER)
    worker = replaced_once(worker, "/*CONTENT*/", content.hexdigest()[:16], SITE_WORKER)
    write(os.path.join(folder, SITE_WORKER), worker)
    return page


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True)
    parser.add_argument("--core", required=True)
    parser.add_argument("--font", required=True)
    parser.add_argument("--words", required=True)
    parser.add_argument("--uses", action="append", default=[])
    parser.add_argument("--batch", required=True)
    parser.add_argument("--worker", action="append", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--site")
    parser.add_argument("--site-file", action="append", default=[])
    parser.add_argument("template")
    parser.add_argument("styles")
    parser.add_argument("script")
    parser.add_argument("catalogs", nargs="*")
    arguments = parser.parse_args()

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
             + compact_script(read(arguments.words), arguments.words))
    script = "".join(compact_script(read(path), path)
                     for path in [*arguments.uses, arguments.script])
    worker = "".join(compact_script(read(path), path) for path in arguments.worker)
    parts = [("/*STYLES*/", styles), ("/*CORE*/", read(arguments.core)),
             ("/*TEXTS*/", texts), ("/*SCRIPT*/", script),
             ("/*BATCH*/", compact_script(read(arguments.batch), arguments.batch)),
             ("/*WORKER*/", worker)]
    template = read(arguments.template)
    check_keys(template, keys)
    template = in_every_language(template, catalogs)
    if arguments.site:
        page = write_site(arguments.site, template, parts, arguments.core, arguments.site_file)
    else:
        page = single_page(template, parts)
    write(arguments.output, page)


if __name__ == "__main__":
    main()
