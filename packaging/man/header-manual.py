#!/usr/bin/env python3
"""Writes the manual page korvellin(3) from the library's public header, so that
the page says what the header says and cannot fall behind it.

The header documents itself. Its first comment is the overview: its first
paragraph "korvellin.h: SUMMARY." is the page's NAME; a paragraph that starts
with "Linking:" goes into SYNOPSIS, the others into DESCRIPTION. Inside
extern "C", every declaration has a comment of its own, or shares the one of
the declaration on the line right before it; one without either is refused,
as is anything the page could not show as the header has it. The enum that
the functions return is RETURN VALUE and ERRORS; the examples are copied in
whole.

In comments, a blank line ends a paragraph, "- " starts a list item (its
further lines indented by two) and a line indented by four or more is code.

Usage: header-manual.py --header korvellin.h --page korvellin.3
           --examples DIR --example c/names.c ... --installed-examples DIR
           --date DATE --source "Korvellin VERSION" [--links DIR]
"""

import argparse
import os
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


class HeaderError(Exception):
    pass


@dataclass
class Declaration:
    kind: str  # function, define, enum, struct, opaque
    name: str
    line: int  # where it starts, from 1
    last: int  # where it ends
    text: list  # the lines the page shows
    returns: str = ""
    parameters: list = field(default_factory=list)  # (type, name)
    enumerators: list = field(default_factory=list)  # (name, value, comment lines)


@dataclass
class Group:
    comment: list  # its lines, without the comment's marks
    declarations: list


def comment_lines(raw):
    """The text of a /* ... */ comment, line by line, with the margin of
    " * " taken off and deeper indentation kept."""
    body = "\n".join(raw).strip()
    assert body.startswith("/*") and body.endswith("*/")
    lines = body[2:-2].split("\n")
    text = []
    for number, line in enumerate(lines):
        if number == 0:
            line = line.strip()
        else:
            line = re.sub(r"^\s*\*( |$)", "", line.rstrip())
            if line.strip() == "":
                line = ""
        text.append(line.rstrip())
    while text and not text[0]:
        text.pop(0)
    while text and not text[-1]:
        text.pop()
    return text


def comment_end(lines, start, where):
    for index in range(start, len(lines)):
        if "*/" in lines[index]:
            if lines[index].split("*/", 1)[1].strip():
                raise HeaderError(f"{where}:{index + 1}: code after a comment on its line")
            return index
    raise HeaderError(f"{where}:{start + 1}: a comment without its end")


def read_function(text, where, line):
    match = re.fullmatch(r"KORVELLIN_API\s+(.+?)\b(\w+)\s*\((.*)\)\s*;", text)
    if not match or "(" in match.group(3) or "/*" in text:
        raise HeaderError(f"{where}:{line}: cannot show this declaration: {text}")
    returns, name, parameter_text = match.group(1).strip(), match.group(2), match.group(3)
    parameters = []
    if parameter_text.strip() != "void":
        for parameter in parameter_text.split(","):
            found = re.fullmatch(r"\s*(.*?)\s*\b(\w+)\s*", parameter)
            if not found or not found.group(1):
                raise HeaderError(f"{where}:{line}: {name} has a parameter without a name")
            parameters.append((found.group(1), found.group(2)))
    return returns, name, parameters


def read_enumerators(body, where, first_line):
    enumerators = []
    index = 0
    pending = []
    while index < len(body):
        line = body[index].strip()
        if not line:
            index += 1
            continue
        if line.startswith("/*"):
            end = comment_end(body, index, where)
            pending = comment_lines(body[index:end + 1])
            index = end + 1
            continue
        match = re.fullmatch(r"(\w+)(?:\s*=\s*([^,/]+?))?\s*,?\s*(/\*.*\*/)?", line)
        if not match:
            raise HeaderError(f"{where}:{first_line + index}: cannot read this enumerator: {line}")
        comment = pending
        if match.group(3):
            comment = comment_lines([match.group(3)])
        enumerators.append((match.group(1), match.group(2) or "", comment))
        pending = []
        index += 1
    return enumerators


def read_declaration(lines, index, where):
    """The declaration that starts at lines[index], and the index of its last line."""
    line = lines[index].strip()
    number = index + 1
    if line.startswith("#define"):
        last = index
        while lines[last].rstrip().endswith("\\"):
            last += 1
        joined = " ".join(part.rstrip().rstrip("\\").strip() for part in lines[index:last + 1])
        name = re.match(r"#define\s+(\w+)", joined).group(1)
        return Declaration("define", name, number, last + 1, [" ".join(joined.split())]), last
    if line.startswith("#"):
        raise HeaderError(f"{where}:{number}: cannot show this directive: {line}")
    match = re.fullmatch(r"typedef\s+(enum|struct)\s+(\w+)\s*\{", line)
    if match:
        for last in range(index + 1, len(lines)):
            closing = re.fullmatch(r"\}\s*(\w+)\s*;", lines[last].strip())
            if closing:
                break
        else:
            raise HeaderError(f"{where}:{number}: {match.group(2)} has no end")
        declaration = Declaration(match.group(1), closing.group(1), number, last + 1,
                                  [text.rstrip() for text in lines[index:last + 1]])
        if match.group(1) == "enum":
            declaration.enumerators = read_enumerators(lines[index + 1:last], where, number + 1)
        return declaration, last
    match = re.fullmatch(r"typedef\s+struct\s+(\w+)\s+(\w+)\s*;", line)
    if match:
        return Declaration("opaque", match.group(2), number, number, [line]), index
    if line.startswith("KORVELLIN_API"):
        last = index
        while not lines[last].rstrip().endswith(";"):
            last += 1
            if last == len(lines):
                raise HeaderError(f"{where}:{number}: a declaration without its end")
        text = " ".join(" ".join(part.split()) for part in lines[index:last + 1])
        text = re.sub(r"\(\s+", "(", text)
        returns, name, parameters = read_function(text, where, number)
        declaration = Declaration("function", name, number, last + 1, [text])
        declaration.returns = returns
        declaration.parameters = parameters
        return declaration, last
    raise HeaderError(f"{where}:{number}: cannot show this declaration: {line}")


def read_header(path):
    """The header's overview comment, and its declarations in groups that
    share a comment."""
    where = path.name
    lines = path.read_text(encoding="utf-8").split("\n")
    if not lines[0].startswith("/*"):
        raise HeaderError(f"{where}:1: the header does not open with its overview comment")
    overview = comment_lines(lines[:comment_end(lines, 0, where) + 1])
    try:
        start = lines.index('extern "C" {')
    except ValueError:
        raise HeaderError(f'{where}: no extern "C" block') from None
    if lines[start + 1].strip() != "#endif":
        raise HeaderError(f'{where}:{start + 2}: extern "C" is not closed off by #endif')
    end = max(number for number, line in enumerate(lines) if line.strip() == "#ifdef __cplusplus")
    if end <= start:
        raise HeaderError(f'{where}: no #ifdef __cplusplus after extern "C"')

    groups = []
    pending = None
    index = start + 2
    while index < end:
        line = lines[index].strip()
        if not line:
            index += 1
            continue
        if line.startswith("/*"):
            if pending is not None:
                raise HeaderError(f"{where}:{pending[1]}: this comment documents no declaration")
            last = comment_end(lines, index, where)
            pending = (comment_lines(lines[index:last + 1]), index + 1)
            index = last + 1
            continue
        declaration, last = read_declaration(lines, index, where)
        if pending is not None:
            groups.append(Group(pending[0], [declaration]))
            pending = None
        elif groups and groups[-1].declarations[-1].last == declaration.line - 1:
            groups[-1].declarations.append(declaration)
        else:
            raise HeaderError(
                f"{where}:{declaration.line}: {declaration.name} has no comment of its own")
        index = last + 1
    if pending is not None:
        raise HeaderError(f"{where}:{pending[1]}: this comment documents no declaration")
    return overview, groups


def blocks(comment):
    """A comment's paragraphs, list items and code, as (kind, lines)."""
    result = []
    for line in comment:
        indent = len(line) - len(line.lstrip(" "))
        current = result[-1] if result else None
        if not line:
            result.append(("break", []))
        elif indent >= 4:
            if current and current[0] == "code":
                current[1].append(line[4:])
            else:
                result.append(("code", [line[4:]]))
        elif line.startswith("- "):
            result.append(("item", [line[2:]]))
        elif indent == 2 and current and current[0] == "item":
            current[1].append(line.strip())
        elif current and current[0] == "text":
            current[1].append(line.strip())
        else:
            result.append(("text", [line.strip()]))
    return [block for block in result if block[0] != "break"]


class Page:
    def __init__(self, overview, groups):
        self.overview = overview
        self.groups = groups
        declarations = [d for group in groups for d in group.declarations]
        self.functions = [d for d in declarations if d.kind == "function"]
        if not self.functions:
            raise HeaderError("the header declares no function")
        self.names = {d.name for d in declarations}
        self.names.update(e[0] for d in declarations for e in d.enumerators)
        self.function_names = {d.name for d in self.functions}
        returned = {d.returns for d in self.functions}
        statuses = [g for g in groups for d in g.declarations if d.kind == "enum" and d.name in returned]
        if len(statuses) != 1:
            raise HeaderError("the functions return no one enum, for RETURN VALUE")
        self.status_group = statuses[0]
        self.status = statuses[0].declarations[0]

    # Text: roff's own characters escaped; the header's names bold, a
    # function's with "()", the parameters of the functions at hand italic.
    def inline(self, text, parameters=()):
        out = []
        index = 0
        while index < len(text):
            match = IDENTIFIER.match(text, index)
            if match and (index == 0 or not text[index - 1].isalnum()):
                word = match.group()
                index = match.end()
                if word in self.function_names:
                    out.append(f"\\fB{word}\\fP" + ("" if text.startswith("(", index) else "()"))
                elif word in self.names:
                    out.append(f"\\fB{word}\\fP")
                elif word in parameters:
                    out.append(f"\\fI{word}\\fP")
                else:
                    out.append(word)
                continue
            character = text[index]
            if character == "\\":
                out.append("\\e")
            elif character == "-":
                # A hyphen joins two words; anything else is a minus or a dash.
                joins = 0 < index < len(text) - 1 and text[index - 1].isalpha() and text[index + 1].isalnum()
                out.append("-" if joins else "\\-")
            else:
                out.append(character)
            index += 1
        # \% at its start keeps groff from hyphenating a word with a name in it.
        words = ["\\%" + word if "\\f" in word else word for word in "".join(out).split(" ")]
        return line_start(" ".join(words))

    def render(self, comment, parameters=(), indented=False):
        lines = []
        for number, (kind, text) in enumerate(blocks(comment)):
            if kind == "code":
                lines += [".IP" if indented else ".PP", ".in +4n", ".EX"]
                lines += code(text) + [".EE", ".in"]
                continue
            if kind == "item":
                lines += [".RS"] if indented else []
                lines += [".IP \\(bu 2"]
            elif number or not indented:
                lines.append(".IP" if indented else ".PP")
            lines.append(self.inline(" ".join(text), parameters))
            if kind == "item" and indented:
                lines.append(".RE")
        return lines

    def synopsis(self):
        lines = [".nf", ".B #include <korvellin.h>"]
        for group in self.groups:
            functions = [d for d in group.declarations if d.kind == "function"]
            if functions:
                lines.append(".PP")
            for function in functions:
                lines += prototype(function)
        lines.append(".fi")
        return lines

    def page(self, date, source, examples, installed_examples):
        summary, synopsis, description = self.overview_parts()
        names = ", ".join(["korvellin"] + [f"\\%{f.name}" for f in self.functions])
        lines = [
            '.\\" Made from korvellin.h by header-manual.py: change the header, not this page.',
            f'.TH KORVELLIN 3 "{date}" "{source}" "Library Functions Manual"',
            # Ragged right: the long names, never hyphenated, would stretch
            # justified lines far apart.
            ".ad l",
            ".SH NAME",
            names + " \\- " + line_start(summary.replace("\\", "\\e").replace("-", "\\-")),
            ".SH SYNOPSIS",
        ]
        lines += self.synopsis() + self.render(synopsis)
        lines += [".SH DESCRIPTION"] + self.render(description) + self.types() + self.function_list()
        lines += self.return_value()
        lines += [".SH EXAMPLES", ".PP",
                  f"These are installed with the library, in \\fI\\%{code([installed_examples])[0]}\\fP"
                  " below its prefix (such as /usr)."]
        for name, text in examples:
            lines += [".PP", f".I {code([name])[0]}", ".PP", ".in +4n", ".EX"]
            lines += code(text.rstrip("\n").split("\n")) + [".EE", ".in"]
        lines += [".SH SEE ALSO", ".BR korvellin-names (1),", ".BR pkg-config (1)"]
        return "\n".join(lines) + "\n"

    def types(self):
        groups = [g for g in self.groups if g is not self.status_group
                  and not any(d.kind == "function" for d in g.declarations)]
        lines = [".SS Types and constants"] if groups else []
        for group in groups:
            lines += self.render(group.comment) + [".PP", ".in +4n", ".EX"]
            lines += code([text for d in group.declarations for text in d.text])
            lines += [".EE", ".in"]
        return lines

    def function_list(self):
        lines = [".SS Functions"]
        for group in self.groups:
            functions = [d for d in group.declarations if d.kind == "function"]
            if functions:
                lines += [".TP", ", ".join(f"\\fB\\%{f.name}\\fP()" for f in functions)]
                parameters = {p[1] for f in functions for p in f.parameters}
                lines += self.render(group.comment, parameters, indented=True)
        return lines

    def return_value(self):
        returning = [f.name for f in self.functions if f.returns == self.status.name]
        listed = ", ".join(returning[:-1]) + " and " + returning[-1] if len(returning) > 1 else returning[0]
        lines = [".SH RETURN VALUE", ".PP", self.inline(f"{listed} return a {self.status.name}.")]
        lines += self.render(self.status_group.comment)
        lines.append(".SH ERRORS")
        # The first code is success, which the enum's own comment names.
        for number, (name, value, comment) in enumerate(self.status.enumerators):
            if not comment and number == 0:
                continue
            if not comment:
                raise HeaderError(f"{self.status.name}: {name} has no comment")
            lines += [".TP", f'.BR {name} " ({value})"' if value else f".B {name}"]
            lines += self.render(comment, indented=True)
        return lines

    def overview_parts(self):
        """NAME's summary; what goes into SYNOPSIS; the rest, for DESCRIPTION."""
        paragraphs = [[]]
        for line in self.overview:
            if line:
                paragraphs[-1].append(line)
            elif paragraphs[-1]:
                paragraphs.append([])
        first = " ".join(paragraphs[0])
        match = re.fullmatch(r"korvellin\.h: (.+)\.", first)
        if not match:
            raise HeaderError('the overview does not open with "korvellin.h: SUMMARY."')
        synopsis, description = [], []
        for paragraph in paragraphs[1:]:
            target = synopsis if paragraph[0].startswith("Linking:") else description
            target += paragraph + [""]
        return match.group(1), synopsis, description


def line_start(text):
    # A line that starts with a dot or an apostrophe would be a request.
    return "\\&" + text if text[:1] in (".", "'") else text


def code(lines):
    escaped = []
    for line in lines:
        line = line.replace("\\", "\\e").replace("-", "\\-")
        escaped.append(line_start(line) if line else "")
    return escaped


def prototype(function):
    """The function as .BI lines: its name and types bold, its parameters
    italic, a line broken after a comma where it would pass 78 columns."""
    head = f"{function.returns} {function.name}("
    if not function.parameters:
        return [f'.B "{head}void);"']
    lines = []
    pieces = [head]
    width = len(head)
    for number, (type_, name) in enumerate(function.parameters):
        spaced = type_ + " "
        after = ");" if number == len(function.parameters) - 1 else ","
        if number and width + 1 + len(spaced) + len(name) + len(after) > 78:
            lines.append(pieces)
            pieces = [" " * len(head) + spaced]
            width = len(head) + len(spaced)
        else:
            pieces[-1] += ("" if number == 0 else " ") + spaced
            width += (0 if number == 0 else 1) + len(spaced)
        pieces += [name, after]
        width += len(name) + len(after)
    lines.append(pieces)
    return [".BI " + " ".join(f'"{piece}"' for piece in line) for line in lines]


def write_links(folder, functions):
    """man 3 FUNCTION: a link to the page for each function, and none left over
    from a function that is gone."""
    folder.mkdir(parents=True, exist_ok=True)
    for entry in folder.iterdir():
        if entry.is_symlink():
            entry.unlink()
    for function in functions:
        os.symlink("korvellin.3.gz", folder / f"{function.name}.3.gz")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--header", type=Path, required=True)
    parser.add_argument("--page", type=Path, required=True)
    parser.add_argument("--examples", type=Path, required=True)
    parser.add_argument("--example", action="append", default=[])
    parser.add_argument("--installed-examples", required=True)
    parser.add_argument("--date", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--links", type=Path)
    args = parser.parse_args()
    try:
        page = Page(*read_header(args.header))
        examples = [(name, (args.examples / name).read_text(encoding="utf-8")) for name in args.example]
        text = page.page(args.date, args.source, examples, args.installed_examples)
    except HeaderError as error:
        print(f"header-manual: {error}", file=sys.stderr)
        return 1
    args.page.parent.mkdir(parents=True, exist_ok=True)
    args.page.write_text(text, encoding="utf-8")
    if args.links:
        write_links(args.links, page.functions)
    return 0


if __name__ == "__main__":
    sys.exit(main())
