"""The manual page korvellin(3): the installed page against the library's own
exports, the header and the installed examples; and the generator that makes
it from the header, on headers it must refuse or show as written.

Run by ctest with KORVELLIN_BUILD_DIR (the build, installed from),
KORVELLIN_LIBRARY (the built libkorvellin.so) and KORVELLIN_MAKE_PAGE (the
generator)."""

import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = {"groff": "groff-base", "man": "man-db", "lexgrog": "man-db", "nm": "binutils", "cc": "gcc"}
MISSING = [f"{tool} ({package})" for tool, package in TOOLS.items() if not shutil.which(tool)]
if MISSING:
    raise SystemExit("missing: " + ", ".join(MISSING) + ": scripts/install-deps.sh test")

MAKE_PAGE = os.environ["KORVELLIN_MAKE_PAGE"]
TIMEOUT = 120


def run(*args, **options):
    return subprocess.run(args, capture_output=True, text=True, timeout=TIMEOUT, **options)


def rendered(page_text):
    """The page as man shows it, in plain characters."""
    done = run("groff", "-man", "-Tutf8", "-P-cbou", input=page_text, check=True).stdout
    for fancy, plain in {"\u2010": "-", "\u2212": "-", "\u2019": "'", "\u2018": "`"}.items():
        done = done.replace(fancy, plain)
    return done


def sections(text):
    """Section name: its lines, from the rendered page."""
    found = {}
    current = None
    for line in text.split("\n"):
        if re.fullmatch(r"[A-Z][A-Z ]+", line):
            current = found.setdefault(line, [])
        elif current is not None:
            current.append(line)
    return found


def warnings(page_text):
    """What groff with every warning, and man as lintian runs it, say of the page."""
    said = {}
    groff = run("groff", "-man", "-ww", "-z", "-Tutf8", input=page_text)
    said["groff -ww"] = groff.stdout + groff.stderr + ("" if groff.returncode == 0 else "failed")
    with tempfile.NamedTemporaryFile("w", suffix=".3") as page:
        page.write(page_text)
        page.flush()
        man = run("man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page.name,
                  env=dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ=""))
    said["man --warnings"] = man.stderr + ("" if man.returncode == 0 else "failed")
    return said


class InstalledPage(unittest.TestCase):
    """The page libkorvellin-dev installs, and man's way to it."""

    @classmethod
    def setUpClass(cls):
        cls.stage = Path(tempfile.mkdtemp())
        cls.addClassCleanup(shutil.rmtree, cls.stage)
        run("cmake", "--install", os.environ["KORVELLIN_BUILD_DIR"], "--component", "libkorvellin-dev",
            "--prefix", "/usr", env=dict(os.environ, DESTDIR=str(cls.stage)), check=True)
        cls.man = cls.stage / "usr/share/man"
        cls.page = cls.man / "man3/korvellin.3.gz"
        cls.text = gzip.decompress(cls.page.read_bytes()).decode("utf-8")
        cls.sections = sections(rendered(cls.text))
        symbols = run("nm", "-D", "--defined-only", os.environ["KORVELLIN_LIBRARY"], check=True).stdout
        cls.exported = sorted(set(re.findall(r"^\S+ T (korvellin_\w+)@", symbols, re.M)))

    def synopsis_c(self):
        # Its C: the paragraphs that are an #include or end a declaration.
        paragraphs = "\n".join(self.sections["SYNOPSIS"]).split("\n\n")
        c = [p for p in paragraphs if p.strip().startswith("#include") or p.rstrip().endswith(";")]
        return "\n\n".join(c)

    def test_every_exported_function_is_on_the_page_and_nothing_else(self):
        self.assertIn("korvellin_make_entry", self.exported)
        declared = sorted(set(re.findall(r"\b(korvellin_\w+)\s*\(", self.synopsis_c())))
        self.assertEqual(declared, self.exported, "SYNOPSIS against nm -D")
        whatis = run("lexgrog", str(self.page), check=True).stdout
        description = "\n".join(self.sections["DESCRIPTION"])
        for function in self.exported:
            with self.subTest(function=function):
                self.assertIn(f'"{function} - ', whatis, "NAME")
                # The tag of a function's paragraph names it, alone or beside others.
                self.assertRegex(description, rf"(?m)^ +(\w+\(\), )*{function}\(\)(, \w+\(\))*$")
                found = run("man", "-w", "3", function, env=dict(os.environ, MANPATH=str(self.man)))
                self.assertEqual(found.returncode, 0, found.stderr)
                self.assertEqual(Path(found.stdout.strip()).resolve(), self.page.resolve(),
                                 "man 3 " + function)

    def test_synopsis_is_c_that_agrees_with_the_header(self):
        # A prototype unlike the header's is a conflicting declaration.
        source = self.stage / "synopsis.c"
        source.write_text(self.synopsis_c() + "\n")
        compiled = run("cc", "-std=c99", "-Wall", "-Wextra", "-pedantic", "-Werror", "-fsyntax-only",
                       "-I", str(self.stage / "usr/include"), str(source))
        self.assertEqual(compiled.returncode, 0, compiled.stderr + self.synopsis_c())

    def test_examples_are_the_installed_examples_in_whole(self):
        shown = self.sections["EXAMPLES"]
        examples = self.stage / "usr/share/doc/libkorvellin-dev/examples"
        installed = sorted(p for p in examples.rglob("*") if p.is_file())
        self.assertEqual([p.relative_to(examples).as_posix() for p in installed],
                         ["c/names.c", "cmake/CMakeLists.txt"])
        for example in installed:
            with self.subTest(example=example.name):
                lines = example.read_text().rstrip("\n").split("\n")
                first = next((n for n, line in enumerate(shown) if line.strip() == lines[0].strip()), None)
                self.assertIsNotNone(first, "not on the page")
                margin = len(shown[first]) - len(shown[first].lstrip())
                self.assertEqual([line[margin:] for line in shown[first:first + len(lines)]], lines)

    def test_no_warning(self):
        for tool, said in warnings(self.text).items():
            with self.subTest(tool=tool):
                self.assertEqual(said, "")


HEADER = """\
/*
 * korvellin.h: names, for a test.
 *
 * The overview.
 */
#ifdef __cplusplus
extern "C" {
#endif

/* What a function that can fail returns. */
typedef enum korvellin_status {
    KORVELLIN_OK = 0,
    /* A fault. */
    KORVELLIN_ERROR_FAULT = 1
} korvellin_status;

%s

#ifdef __cplusplus
}
#endif
"""

DOCUMENTED = "/* Does a. */\nKORVELLIN_API korvellin_status korvellin_a(int a);"


class Generator(unittest.TestCase):
    """header-manual.py on small headers."""

    def make(self, header):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            (folder / "korvellin.h").write_text(header)
            (folder / "example.c").write_text("int main(void) { return 0; }\n")
            made = run(sys.executable, MAKE_PAGE, "--header", str(folder / "korvellin.h"),
                       "--page", str(folder / "korvellin.3"), "--examples", str(folder),
                       "--example", "example.c", "--installed-examples", "share/doc/x/examples",
                       "--date", "December 2026", "--source", "Korvellin 0", "--links", str(folder / "man3"))
            page = (folder / "korvellin.3").read_text() if made.returncode == 0 else None
            links = sorted(p.name for p in (folder / "man3").iterdir()) if page else []
            return made, page, links

    def test_refuses_what_it_cannot_show_as_the_header_has_it(self):
        cases = [
            ("a function without a comment",
             HEADER % (DOCUMENTED + "\n\nKORVELLIN_API korvellin_status korvellin_b(int b);"),
             "korvellin_b has no comment"),
            ("a comment before nothing", HEADER % (DOCUMENTED + "\n\n/* Lost. */"),
             "documents no declaration"),
            ("a comment before another comment", HEADER % ("/* Lost. */\n" + DOCUMENTED),
             "documents no declaration"),
            ("a function-pointer parameter",
             HEADER % "/* Calls back. */\nKORVELLIN_API korvellin_status korvellin_c(void (*back)(int));",
             "cannot show"),
            ("a parameter without a name",
             HEADER % "/* Takes. */\nKORVELLIN_API korvellin_status korvellin_d(int);", "without a name"),
            ("a variable", HEADER % "/* Counts. */\nKORVELLIN_API extern int korvellin_count;",
             "cannot show"),
            ("a conditional declaration", HEADER % ("#if 1\n" + DOCUMENTED + "\n#endif"),
             "cannot show this directive"),
            ("an error code without a comment", (HEADER % DOCUMENTED).replace("    /* A fault. */\n", ""),
             "KORVELLIN_ERROR_FAULT has no comment"),
            ("code after a comment", HEADER % "/* Does a. */ KORVELLIN_API void korvellin_a(int a);",
             "code after a comment"),
            ("no summary", (HEADER % DOCUMENTED).replace("korvellin.h: names, for a test.", "Names."),
             "korvellin.h: SUMMARY."),
        ]
        for name, header, message in cases:
            with self.subTest(name):
                made, page, _ = self.make(header)
                self.assertNotEqual(made.returncode, 0, page)
                self.assertIn(message, made.stderr)

    def test_shows_the_comments_as_written(self):
        # comment, what the rendered page must then hold
        cases = [
            ("A backslash, a\\b, and a tab \\t.", "A backslash, a\\b, and a tab \\t."),
            (".so /etc/motd is not read as a request.", ".so /etc/motd is not read as a request."),
            ("'quoted' at the start.", "'quoted' at the start."),
            ("Code:\n *     printf(\"%s\\n\", x - 1);", 'printf("%s\\n", x - 1);'),
            ("A list:\n * - an item\n *   on two lines\n * - another", "an item on two lines"),
            ("Takes 'text' and calls korvellin_a with it.", "korvellin_a() with it"),
        ]
        body = DOCUMENTED
        for number, (comment, _) in enumerate(cases):
            body += f"\n\n/* {comment} */\nKORVELLIN_API void korvellin_f{number}(const char* text);"
        made, page, links = self.make(HEADER % body)
        self.assertEqual(made.returncode, 0, made.stderr)
        self.assertEqual(warnings(page), {"groff -ww": "", "man --warnings": ""})
        shown = rendered(page)
        flat = " ".join(shown.split())
        for comment, expected in cases:
            with self.subTest(comment=comment):
                self.assertIn(" ".join(expected.split()), flat)
        functions = ["korvellin_a"] + [f"korvellin_f{n}" for n in range(len(cases))]
        self.assertEqual(links, sorted(f"{name}.3.gz" for name in functions))


if __name__ == "__main__":
    unittest.main()
