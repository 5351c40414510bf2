#!/usr/bin/env python3
"""Extracts the French prose of unpacked Debian documentation packages as plain text.

Usage: extract_text.py UNPACKED OUT_DIR [--fresh] [SOURCE...]

UNPACKED is the folder that fetch.sh fills: one folder per package (UNPACKED/PACKAGE/…).
One text file per source (all of SOURCES, all of FRESH_SOURCES with --fresh, or those named)
is written to OUT_DIR, one paragraph per line. Code, commands and program output are left
out: only running text is wanted. Shared by the quantifier table and the error-injection
benchmark (SOURCES), and by the fresh precision measure (FRESH_SOURCES; the sets of earlier
rounds in EARLIER_FRESH_SOURCES). Readers: HTML, Mallard and DocBook XML, man pages, and the
HTML pages of a Java help archive.

The packages kept apart for an independent check of Elvarin are never added to either table;
their list is kept outside this tree.
"""

import gzip
import html.parser
import pathlib
import re
import sys
import zipfile

# Source name → (packages, folder inside each package, file pattern, reader). The "jar"
# reader reads the HTML pages inside a Java help archive.
SOURCES = {
    "debian-handbook": (("debian-handbook",), "usr/share/doc/debian-handbook/html/fr-FR", "*.html", "html"),
    "debian-reference-fr": (("debian-reference-fr",), "usr/share/debian-reference", "*.fr.html", "html"),
    "developers-reference-fr": (("developers-reference-fr",), "usr/share/developers-reference/fr", "**/*.html", "html"),
    "maint-guide-fr": (("maint-guide-fr",), "usr/share/doc/maint-guide-fr/html", "*.fr.html", "html"),
    "debian-faq-fr": (("debian-faq-fr",), "usr/share/doc/debian/FAQ/fr", "*.fr.html", "html"),
    "gnome-user-docs": (("gnome-user-docs",), "usr/share/help/fr", "**/*.page", "mallard"),
    "libreoffice-help-fr": (("libreoffice-help-fr",), "usr/share/libreoffice/help/fr", "**/*.html", "html"),
    "latex2e-help-texinfo-fr": (("texlive-lang-french",), "usr/share/doc/texlive-doc/latex/latex2e-help-texinfo-fr",
                                "latex2e-fr.html", "html"),
    "manpages-fr": (("manpages-fr", "manpages-fr-dev"), "usr/share/man/fr", "**/*.gz", "man"),
    "scilab-doc-fr": (("scilab-doc-fr",), "usr/share/scilab/modules/helptools/jar", "scilab_fr_FR_help.jar", "jar"),
}

# The fresh measure set, same shape as SOURCES: texts that no rule writer reads. They are
# checked and their findings read for the precision review (docs/measures/precision.md), at
# the start and at the end of a round of mends only; no tuning step, benchmark draw or rule
# test reads them, so they stay out of SOURCES. A set serves one round: once its classes are
# mended it moves to EARLIER_FRESH_SOURCES (still extracted by name, never taken again as
# fresh) and the next round takes packages that no table here names.
FRESH_SOURCES = {
    "evolution": (("evolution-common",), "usr/share/help/fr/evolution", "*.page", "mallard"),
    "mate-user-guide": (("mate-user-guide",), "usr/share/help/fr/mate-user-guide", "*.xml", "docbook"),
    "orca": (("orca",), "usr/share/help/fr/orca", "*.page", "mallard"),
}
EARLIER_FRESH_SOURCES = {
    "installation-guide-amd64": (("installation-guide-amd64",), "usr/share/doc/installation-guide-amd64/fr",
                                 "*.html", "html"),
    "ubuntu-packaging-guide-html-fr": (("ubuntu-packaging-guide-html-fr",),
                                       "usr/share/doc/ubuntu-packaging-guide-html-fr", "*.html", "html"),
}

# Elements whose content is not running text.
SKIPPED = {"pre", "code", "script", "style", "screen", "cmd", "kbd", "tt", "samp", "var",
           "output", "sys", "app", "file", "info", "head", "title", "nav", "synopsis"}
BLOCKS = {"p", "li", "dd", "dt", "td", "th", "h1", "h2", "h3", "h4", "h5", "h6", "div",
          "section", "title", "desc", "item", "note", "br", "tr", "table", "blockquote"}


# DocBook's names for the same: its code, commands, file and program names, typed input and
# index entries are left out as the HTML and Mallard ones are; interface labels and key names
# stay, as Mallard's « gui » and « key » do.
DOCBOOK_SKIPPED = SKIPPED | {"programlisting", "literal", "command", "filename", "application", "userinput",
                             "computeroutput", "systemitem", "envar", "option", "replaceable", "varname",
                             "function", "prompt", "indexterm", "textobject"}
DOCBOOK_BLOCKS = BLOCKS | {"para", "simpara", "entry", "listitem", "term", "varlistentry", "glossterm",
                           "glossdef", "row", "tip", "warning", "important", "caution", "step", "member",
                           "caption", "chapter"}


class TextExtractor(html.parser.HTMLParser):
    """Running text of HTML, Mallard or DocBook XML, one block per line."""

    def __init__(self, skipped=SKIPPED, blocks=BLOCKS):
        super().__init__(convert_charrefs=True)
        self.skipped, self.blocks = skipped, blocks
        self.skip = 0
        self.lines = [[]]

    def handle_starttag(self, tag, attrs):
        tag = tag.split(":")[-1]
        if tag in self.skipped:
            self.skip += 1
        if tag in self.blocks:
            self.lines.append([])

    def handle_startendtag(self, tag, attrs):
        if tag.split(":")[-1] in self.blocks:
            self.lines.append([])

    def handle_endtag(self, tag):
        tag = tag.split(":")[-1]
        if tag in self.skipped and self.skip:
            self.skip -= 1
        if tag in self.blocks:
            self.lines.append([])

    def handle_data(self, data):
        if not self.skip:
            self.lines[-1].append(data)

    def text(self):
        out = []
        for parts in self.lines:
            line = " ".join("".join(parts).split())
            if line:
                out.append(line)
        return out


MAN_TEXT_MACROS = {"B", "I", "BI", "IB", "BR", "RB", "IR", "RI", "SM", "SB"}


def man_lines(source):
    """Running text of a man page: text lines and the arguments of font macros; no-fill
    blocks (.nf … .fi, .EX … .EE) are examples and are left out."""
    out, para, example = [], [], False
    for raw in source.splitlines():
        if raw.startswith(('.\\"', "'\\\"")):
            continue
        if raw.startswith((".", "'")):
            macro, _, rest = raw[1:].partition(" ")
            if macro in {"nf", "EX"}:
                example = True
            elif macro in {"fi", "EE"}:
                example = False
            if example or macro in {"fi", "EE"}:
                continue
            if macro in MAN_TEXT_MACROS:
                para.append(rest.replace('"', ""))
                continue
            if para:
                out.append(" ".join(para))
            para = []
            continue
        if not example:
            para.append(raw)
    if para:
        out.append(" ".join(para))
    cleaned = []
    for line in out:
        line = re.sub(r"\\f(\[[^]]*\]|\(..|.)", "", line)
        line = re.sub(r"\\\((..)", lambda m: {"aq": "'", "dq": '"', "em": "—", "en": "–", "Fo": "«", "Fc": "»"}.get(m.group(1), " "), line)
        line = re.sub(r"\\\[[^]]*\]", " ", line)
        line = line.replace("\\-", "-").replace("\\&", "").replace("\\ ", " ").replace("\\e", "\\")
        line = re.sub(r"\\.", "", line)
        line = " ".join(line.split())
        if line:
            cleaned.append(line)
    return cleaned


def html_lines(markup, skipped=SKIPPED, blocks=BLOCKS):
    parser = TextExtractor(skipped, blocks)
    parser.feed(markup)
    parser.close()
    return parser.text()


def read_file(path, kind):
    if kind == "man":
        with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
            return man_lines(f.read())
    if kind == "jar":
        with zipfile.ZipFile(path) as archive:
            return [line for member in sorted(archive.namelist()) if member.endswith(".html")
                    for line in html_lines(archive.read(member).decode("utf-8", errors="replace"))]
    markup = path.read_text(encoding="utf-8", errors="replace")
    if kind == "docbook":
        return html_lines(markup, DOCBOOK_SKIPPED, DOCBOOK_BLOCKS)
    return html_lines(markup)


def source_entry(name):
    """The (packages, folder, pattern, reader) of a source of any table."""
    for table in (SOURCES, FRESH_SOURCES, EARLIER_FRESH_SOURCES):
        if name in table:
            return table[name]
    raise KeyError(name)


def source_files(unpacked, name):
    """The files of one source, in the order of their paths inside the packages (as if all
    were unpacked into one folder); empty when its packages are missing."""
    packages, folder, pattern, _ = source_entry(name)
    files = [(path.relative_to(unpacked / package), path) for package in packages
             for path in (unpacked / package / folder).glob(pattern)]
    return [path for _, path in sorted(files)]


def source_lines(unpacked, name):
    """The paragraphs of one source, in a fixed order."""
    kind = source_entry(name)[3]
    return [line for path in source_files(unpacked, name) for line in read_file(path, kind)]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    unpacked, out_dir = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    names = sys.argv[3:]
    fresh = "--fresh" in names
    names = [name for name in names if name != "--fresh"] or list(FRESH_SOURCES if fresh else SOURCES)
    unknown = [name for name in names if not any(name in t for t in (SOURCES, FRESH_SOURCES, EARLIER_FRESH_SOURCES))]
    if unknown:
        sys.exit(f"extract_text.py : source inconnue : {', '.join(unknown)}")
    out_dir.mkdir(parents=True, exist_ok=True)
    for name in names:
        files = source_files(unpacked, name)
        if not files:
            print(f"{name}: no file under {unpacked}", file=sys.stderr)
            continue
        lines = source_lines(unpacked, name)
        (out_dir / f"{name}.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
        words = sum(len(line.split()) for line in lines)
        print(f"{name}: {len(files)} files, {words} words", file=sys.stderr)


if __name__ == "__main__":
    main()
