#!/usr/bin/env python3
"""Fails when a link or picture of README.md, DEVELOPERS.md or docs/ points at no file, or at
no heading of the file it names."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TARGET = re.compile(r"\]\(([^)\s]+)\)|<img [^>]*src=\"([^\"]+)\"")
FENCE = re.compile(r"^```.*?^```", re.S | re.M)


def anchor(heading):
    """The anchor a heading gets on the repository's web page."""
    text = re.sub(r"[^\w\- ]", "", heading.strip().lower())
    return text.replace(" ", "-")


def anchors(path):
    text = FENCE.sub("", path.read_text(encoding="utf-8"))
    return {anchor(m.group(1)) for m in re.finditer(r"^#+ (.*)$", text, re.M)}


def broken_links(page):
    text = FENCE.sub("", page.read_text(encoding="utf-8"))
    for match in TARGET.finditer(text):
        target = match.group(1) or match.group(2)
        if re.match(r"[a-z]+:", target):
            continue
        name, _, fragment = target.partition("#")
        path = (page.parent / name).resolve() if name else page
        if not path.is_file():
            yield f"{page.relative_to(ROOT)}: {target}: no such file"
        elif fragment and fragment not in anchors(path):
            yield f"{page.relative_to(ROOT)}: {target}: no such heading"


def main():
    pages = [ROOT / "README.md", ROOT / "DEVELOPERS.md", *sorted((ROOT / "docs").glob("*.md"))]
    errors = [error for page in pages for error in broken_links(page)]
    for error in errors:
        print(error, file=sys.stderr)
    print(f"{len(pages)} pages checked, {len(errors)} broken links")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
