#!/usr/bin/env python3
"""Turns a table of numbered texts into C++, and checks that no id has two texts.

    texts.py generate TABLE STEM    writes STEM.h and STEM.cpp
    texts.py check TABLE...

docs/architecture.md describes the tables.
"""
import json
import re
import sys
from collections import namedtuple
from pathlib import Path

LANGUAGES = {"sv": "Swedish", "en": "English", "da": "Danish", "no": "Norwegian", "fr": "French", "fi": "Finnish"}
TEXT = r'(?:(%s):)?("(?:[^"\\]|\\.)*")' % "|".join(LANGUAGES)
ROW = re.compile(r"(\d+)\s+(\w+|-)((?:\s+%s)+)" % TEXT)

Row = namedtuple("Row", "place catalogue id name texts")


def logical_lines(path):
    """Yields (line number, text); an indented line continues the one before it."""
    lines = []
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if re.match(r"\s+\D", line.rstrip()) and not line.strip()[0].isdigit() and lines:
            lines[-1][1] += " " + line.strip()
        else:
            lines.append([number, line.strip()])
    return lines


def read_table(path):
    catalogue, rows = "application", []
    for number, line in logical_lines(path):
        place = f"{path}:{number}"
        if line.startswith("catalogue "):
            catalogue = line.split()[1]
            continue
        match = ROW.fullmatch(line)
        if not match:
            sys.exit(f'{place}: expected: id name [language:]"text" ...')
        texts, language = {}, "sv"
        for prefix, quoted in re.findall(TEXT, match[3]):
            language = prefix or language
            try:
                texts[language] = texts.get(language, b"") + json.loads(quoted).encode("cp1252")
            except ValueError as error:
                sys.exit(f"{place}: {error}")
        rows.append(Row(place, catalogue, int(match[1]), match[2], texts))
    return rows


def literal(text):
    return '"%s"' % "".join(chr(c) if 32 <= c < 127 and c not in b'"\\?' else "\\%03o" % c for c in text)


def generate(table, stem):
    rows = read_table(table)
    notice = f"// Made from {Path(table).name}."
    header = [notice, "#pragma once", '#include "base/Texts.h"', "namespace morvalen::Text {"]
    for row in (row for row in rows if row.name != "-"):
        guard = f"MORVALEN_TEXT_{row.catalogue}_{row.id}_{row.name}"  # two folders may both list a text
        first = literal(next(iter(row.texts.values())))
        header += [f"#ifndef {guard}", f"#define {guard}",
                   f'constexpr TextId {row.name}{{"{row.catalogue}", {row.id}, {first}}};', "#endif"]
    header.append("}")

    source = [notice, '#include "base/Texts.h"', "namespace morvalen {", "namespace {",
              "constexpr TextEntry entries[] = {"]
    source += [f'    {{"{row.catalogue}", {row.id}, Language::{LANGUAGES[language]}, {literal(text)}}},'
               for row in rows for language, text in row.texts.items()]
    source += ["};", "const TextTable table{entries};", "}", "}"]

    Path(stem).parent.mkdir(parents=True, exist_ok=True)
    Path(stem + ".h").write_text("\n".join(header) + "\n")
    Path(stem + ".cpp").write_text("\n".join(source) + "\n")


def check(tables):
    seen, faults = {}, []
    for row in (row for table in tables for row in read_table(table)):
        for language, text in row.texts.items():
            first = seen.setdefault((row.catalogue, row.id, language), row)
            if first.texts[language] != text:
                faults.append(f"{row.place}: text {row.id} differs from {first.place}")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "generate":
        generate(*sys.argv[2:])
    elif sys.argv[1:2] == ["check"]:
        check(sys.argv[2:])
    else:
        sys.exit(__doc__)
