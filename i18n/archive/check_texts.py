#!/usr/bin/env python3
"""Reviews the authored text archive before it is compressed into the program.

Usage: check_texts.py [quenlore_texts.txt]

Checks what a translator can easily get wrong and what the program relies on:
the section layout (header, two licences, the ten languages in their fixed
order, the closing line), every language holding exactly the same identifiers,
no "##" inside a text (it would cut the section there), and per text the
same placeholders, escapes, shortcut hints and trailing blanks as English,
plus the help page markup (headings, bold pairs, rules). Exit code 0 when clean.
"""
import os
import re
import sys


def id_ranges(*ranges):
    ids = []
    for r in ranges:
        lo, hi = r if isinstance(r, tuple) else (r, r)
        ids.extend(range(lo, hi + 1))
    return ids


EXPECTED_IDS = id_ranges(
    (1, 4), (301, 375), (1000, 1007), 1011, (2000, 2004), (3000, 3011),
    (4000, 4001), (4003, 4006), (15001, 15002), (50001, 50007), 50013,
    (50020, 50024), (51001, 51013), (60001, 60008), (70000, 70010),
    (70021, 70023), 70030, (80000, 80007), (100200, 100222), (100240, 100248),
    (120000, 120007), (120100, 120108), (120110, 120122), (120130, 120133), (120300, 120306))

LANGUAGES = [
    ("German", "Deutsch"), ("English", "English"), ("French", "Français"),
    ("Italian", "Italiano"), ("Chinese Traditional", "正體中文"),
    ("Japanese", "日本語"), ("Korean", "한국어"), ("Spanish", "Español"),
    ("Portuguese", "Português"), ("Bosnian", "Bosanski / Hrvatski / Srpski"),
]
ENGLISH = 1

INFO_KEYS = ("TranslatorName", "TranslatorURL", "LastUpdate")
GROUPS = ("[INFO]", "[Help]", "[menu]", "[Install-er]", "[DIV]", "[Dialogs]",
          "[Share]", "[Score]", "[Statistics]", "[Deals]")
HELP_IDS = range(301, 376)

# Everything a consumer fills in or resolves; each must survive translation.
PLACEHOLDER = re.compile(
    r"%HOMEPAGE%|%FAQ%|%%|%[-+ 0#]*\d*(?:\.\d+)?[sdux]|#APP#|#AP#|#IN#|#LNG"
    r"|\\[tnr\"]")


def placeholders(text):
    return PLACEHOLDER.findall(text)


def shortcut_hint(text):
    """What a menu shows in its shortcut column: the part after backslash-t."""
    return text.split("\\t", 1)[1] if "\\t" in text else None


def trailing_blanks(text):
    return len(text) - len(text.rstrip(" "))


class Report:
    def __init__(self):
        self.problems = []

    def add(self, where, message):
        self.problems.append(f"{where}: {message}")


def parse_entries(lines, first_line, where, report):
    """Returns (texts by id, info values, group lines seen) of one section."""
    texts, info, groups = {}, {}, []
    for number, line in enumerate(lines, first_line):
        at = f"{where}, line {number}"
        if line == "":
            continue
        if line.startswith("[") and line.endswith("]"):
            groups.append(line)
            if line not in GROUPS:
                report.add(at, f"unknown group line {line}")
            continue
        if "=" not in line:
            report.add(at, f"line without '=' is ignored by the program: {line!r}")
            continue
        key, text = line.split("=", 1)
        if key in INFO_KEYS:
            info[key] = text
        elif key.isdigit():
            ident = int(key)
            if ident in texts:
                report.add(at, f"identifier {ident} defined twice")
            texts[ident] = text
        else:
            report.add(at, f"unexpected key {key!r}")
    return texts, info, groups


def check_text(ident, text, english, at, report):
    if "\t" in text:
        report.add(at, "real TAB inside a text (write backslash-t)")
    if "\r" in text:
        report.add(at, "carriage return inside a text")
    if text == "" and english != "":
        report.add(at, "empty text where English has one")
    if text != "" and english == "":
        report.add(at, "text where English is empty")
    if sorted(placeholders(text)) != sorted(placeholders(english)):
        report.add(at, f"placeholders {placeholders(text)} differ from English "
                       f"{placeholders(english)}")
    elif [p for p in placeholders(text) if p.startswith("%")] != \
            [p for p in placeholders(english) if p.startswith("%")]:
        report.add(at, "format placeholders are in a different order than in English")
    if any(p.startswith("%") for p in placeholders(english)) and \
            "%" in PLACEHOLDER.sub("", text):
        report.add(at, "stray '%' in a format text (write '%%')")
    if shortcut_hint(text) != shortcut_hint(english):
        report.add(at, f"shortcut hint {shortcut_hint(text)!r} differs from English "
                       f"{shortcut_hint(english)!r}")
    if trailing_blanks(text) != trailing_blanks(english):
        report.add(at, f"{trailing_blanks(text)} trailing blanks, English has "
                       f"{trailing_blanks(english)}")
    if ident in HELP_IDS:
        if text.startswith("#") != english.startswith("#"):
            report.add(at, "heading in one language, plain line in the other")
        if text.count("**") % 2:
            report.add(at, "odd number of '**' (bold would run into the next line)")
        if ("---" in text) != ("---" in english) or \
                ("---" in text and text != english):
            report.add(at, "'---' becomes a rule: use it only where English does")
    if text.startswith(" ") and not english.startswith(" "):
        report.add(at, "leading blank")


# Controls that share one dialog, and so one set of Alt+letter accelerators.
OPTIONS_DIALOG_IDS = range(51003, 51012)


def accelerator(text):
    position = text.find("&")
    return text[position + 1].lower() if 0 <= position < len(text) - 1 else None


def accelerator_clashes(texts):
    """Pairs of Options dialog ids whose captions use the same letter."""
    letters = {i: accelerator(texts.get(i, "")) for i in OPTIONS_DIALOG_IDS}
    return {(a, b) for a in OPTIONS_DIALOG_IDS for b in OPTIONS_DIALOG_IDS
            if a < b and letters[a] and letters[a] == letters[b]}


def check(path):
    report = Report()
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        report.add(path, "starts with a UTF-8 byte-order mark (the build adds the UTF-16 one)")
    if b"\r" in raw:
        report.add(path, "CR found: the repository copy uses LF line ends")
    try:
        content = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        report.add(path, f"not UTF-8: {error}")
        return report

    lines = content.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    else:
        report.add(path, "the last line has no line end")

    # The program cuts sections at every "##", wherever it stands; so every
    # "##" must be a separator line and nothing else.
    sections, current = [], None
    preamble = []
    for number, line in enumerate(lines, 1):
        if line == "##" or line.startswith("##="):
            current = {"line": number, "name": line[3:] if line.startswith("##=") else None,
                       "lines": []}
            sections.append(current)
            continue
        if "##" in line:
            report.add(f"line {number}", "'##' inside a text would split the section here")
        (current["lines"] if current else preamble).append(line)
    if preamble != [""]:
        report.add(path, "before the first '##' there must be exactly one empty line")

    if len(sections) != 3 + len(LANGUAGES) + 1:
        report.add(path, f"{len(sections)} sections, expected header, 2 licences, "
                         f"{len(LANGUAGES)} languages and the closing line")
        if len(sections) < 3 + ENGLISH + 2:
            return report
        # Go on with the languages present, so a partial file is still reviewed.
    header, licences, languages, closing = (
        sections[0], sections[1:3], sections[3:-1], sections[-1])

    for section in [header] + licences:
        if section["name"] is not None:
            report.add(f"line {section['line']}", "header and licences start with a bare '##'")
    header_lines = {}
    for line in header["lines"]:
        key, _, text = line.partition("=")
        if not key.isdigit() or not 0 <= int(key) <= 127:
            report.add("header", f"bad header line {line!r}")
        else:
            header_lines[int(key)] = text
    if header_lines.get(19) != "Quenlore 1.05":
        report.add("header", "entry 19 must be 'Quenlore 1.05'")
    if not header_lines.get(20):
        report.add("header", "entry 20 (copyright) missing")
    for number, section in enumerate(licences, 1):
        if not any(line.strip() for line in section["lines"]):
            report.add(f"licence {number}", "empty")
    if closing["name"] is not None or any(closing["lines"]):
        report.add(f"line {closing['line']}", "the archive must end with a bare '##' line")

    parsed = []
    for slot, (section, (english_name, native_name)) in enumerate(zip(languages, LANGUAGES)):
        where = f"slot {slot} ({english_name})"
        expected_name = f"{english_name}\t{native_name}"
        if section["name"] != expected_name:
            report.add(where, f"name {section['name']!r}, expected {expected_name!r}")
        texts, info, groups = parse_entries(section["lines"], section["line"] + 1, where, report)
        for key in INFO_KEYS:
            if key not in info:
                report.add(where, f"informational line {key} missing")
        if not info.get("LastUpdate"):
            report.add(where, "LastUpdate must not be empty (it counts for completeness)")
        if tuple(groups) != GROUPS:
            report.add(where, f"group lines {groups} differ from {list(GROUPS)}")
        missing = sorted(set(EXPECTED_IDS) - set(texts))
        extra = sorted(set(texts) - set(EXPECTED_IDS))
        if missing:
            report.add(where, f"missing identifiers {missing}")
        if extra:
            report.add(where, f"unexpected identifiers {extra}")
        parsed.append(texts)

    english = parsed[ENGLISH] if len(parsed) > ENGLISH else {}
    for slot, texts in enumerate(parsed):
        if slot == ENGLISH:
            continue
        # English itself has "&Draw One" and "&Draw Three"; only new clashes count.
        for a, b in sorted(accelerator_clashes(texts) - accelerator_clashes(english)):
            report.add(f"slot {slot} ({LANGUAGES[slot][0]})",
                       f"ids {a} and {b} share an accelerator letter")
        for ident in EXPECTED_IDS:
            if ident in texts and ident in english:
                check_text(ident, texts[ident], english[ident],
                           f"slot {slot} ({LANGUAGES[slot][0]}) id {ident}", report)
                if texts[ident] == english[ident] and len(english[ident]) > 40:
                    report.add(f"slot {slot} ({LANGUAGES[slot][0]}) id {ident}",
                               "long text identical to English (untranslated?)")
    return report


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "quenlore_texts.txt")
    report = check(path)
    for problem in report.problems:
        print(problem)
    if report.problems:
        print(f"{len(report.problems)} problem(s) in {path}")
        return 1
    print(f"{path}: clean ({len(LANGUAGES)} languages x {len(EXPECTED_IDS)} texts)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
