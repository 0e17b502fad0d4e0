#!/usr/bin/env python3
"""Prints each paragraph of a flat OpenDocument text (.fodt) as LibreOffice holds
it: one line per run, "paragraph<TAB>face<TAB>size in points<TAB>text", with a
paragraph's face and size resolved through its styles, their parents and the
default style. An empty paragraph is one run without text, in its own format.
A face is named either through a font declaration (style:font-name) or directly
(fo:font-family, as LibreOffice 25 writes a face the system does not have)."""

import sys
import xml.etree.ElementTree as ET

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0",
}


def q(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


def main(path):
    root = ET.parse(path).getroot()
    styles = {}
    defaults = {}
    for element in root.iter():
        if element.tag == q("style", "style"):
            styles[(element.get(q("style", "family")), element.get(q("style", "name")))] = element
        elif element.tag == q("style", "default-style"):
            defaults[element.get(q("style", "family"))] = element

    declared_families = {
        element.get(q("style", "name")): element.get(q("svg", "font-family"))
        for element in root.iter(q("style", "font-face"))
    }
    FACE = "face"

    def unquoted(family):
        return None if family is None else family.strip("'\"")

    def own(element, attribute):
        props = element.find("style:text-properties", NS)
        if props is None:
            return None
        if attribute != FACE:
            return props.get(attribute)
        declared = props.get(q("style", "font-name"))
        if declared is not None:
            return unquoted(declared_families.get(declared, declared))
        return unquoted(props.get(q("fo", "font-family")))

    def lookup(family, name, attribute):
        while name is not None:
            element = styles.get((family, name))
            if element is None:
                break
            value = own(element, attribute)
            if value is not None:
                return value
            name = element.get(q("style", "parent-style-name"))
        default = defaults.get(family)
        return None if default is None else own(default, attribute)

    def paragraph_format(name):
        return (lookup("paragraph", name, FACE),
                lookup("paragraph", name, q("fo", "font-size")))

    def text_of(element):
        out = element.text or ""
        for child in element:
            if child.tag == q("text", "s"):
                out += " " * int(child.get(q("text", "c"), "1"))
            elif child.tag == q("text", "tab"):
                out += "\t"
            elif child.tag == q("text", "line-break"):
                out += "\n"
            elif child.tag != q("text", "span"):
                out += text_of(child)
            out += child.tail or ""
        return out

    body = root.find("office:body/office:text", NS)
    for number, paragraph in enumerate(body.iter(q("text", "p"))):
        face, size = paragraph_format(paragraph.get(q("text", "style-name")))
        runs = []
        if paragraph.text:
            runs.append((face, size, paragraph.text))
        for child in paragraph:
            if child.tag == q("text", "span"):
                span = styles.get(("text", child.get(q("text", "style-name"))))
                span_face = None if span is None else own(span, FACE)
                span_size = None if span is None else own(span, q("fo", "font-size"))
                runs.append((span_face or face, span_size or size, text_of(child)))
            else:
                wrapper = ET.Element("p")
                wrapper.append(child)
                runs.append((face, size, text_of(wrapper)))
                continue  # the tail went along with the child
            if child.tail:
                runs.append((face, size, child.tail))
        if not runs:
            runs.append((face, size, ""))
        for run_face, run_size, text in runs:
            points = run_size[:-2] if run_size and run_size.endswith("pt") else run_size
            print("%d\t%s\t%s\t%s" % (number, run_face, points, text.replace("\n", "\\n")))


if __name__ == "__main__":
    main(sys.argv[1])
