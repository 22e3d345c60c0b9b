#!/usr/bin/env python3
"""Every relative link of README.md, docs/*.md and bench/*.md leads somewhere: the file
(or folder) it names exists, and a #fragment names a heading of that file,
as GitHub makes a heading's anchor (lower case, punctuation dropped, spaces
to hyphens, a repeated heading numbered -1, -2, ...).

    links_check.py PROJECT_ROOT
"""
import glob
import os
import re
import sys

LINK = re.compile(r"!?\[(?:[^\]\[]|\[[^\]]*\])*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
FENCE = re.compile(r"^\s*(```|~~~)")


def prose(text):
    """The text outside fenced code blocks, inline code blanked (a link's
    text may run over a line end, so the text is read whole)."""
    kept = []
    fenced = False
    for line in text.split("\n"):
        if FENCE.match(line):
            fenced = not fenced
        elif not fenced:
            kept.append(line)
    return re.sub(r"`[^`]*`", "``", "\n".join(kept))


def anchors(path):
    """The anchors GitHub gives the headings of a Markdown file."""
    seen = {}
    found = set()
    with open(path, encoding="utf-8") as f:
        text = f.read()
    fenced = False
    for line in text.split("\n"):
        if FENCE.match(line):
            fenced = not fenced
            continue
        m = None if fenced else re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not m:
            continue
        heading = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", m.group(1))
        slug = re.sub(r"[^\w\- ]", "", heading.lower()).replace(" ", "-")
        n = seen.get(slug, 0)
        seen[slug] = n + 1
        found.add(slug if n == 0 else f"{slug}-{n}")
    return found


def broken_links(root, page):
    where = os.path.dirname(page)
    name = os.path.relpath(page, root)
    with open(page, encoding="utf-8") as f:
        text = f.read()
    failures = []
    for target in LINK.findall(prose(text)):
        if re.match(r"^[a-z][a-z0-9+.-]*:", target):  # https:, mailto: ...
            continue
        path, _, fragment = target.partition("#")
        resolved = os.path.normpath(os.path.join(where, path)) if path else page
        if not os.path.exists(resolved):
            failures.append(f"{name}: {target}: no such file")
        elif fragment and resolved.endswith(".md") and fragment not in anchors(resolved):
            failures.append(f"{name}: {target}: no heading #{fragment} in {os.path.relpath(resolved, root)}")
    return failures


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    pages = [os.path.join(root, "README.md")] + sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    pages += sorted(glob.glob(os.path.join(root, "bench", "*.md")))
    failures = [f for page in pages for f in broken_links(root, page)]
    for failure in failures:
        print("links: " + failure)
    print(f"links: {len(pages)} pages, {'FAILED' if failures else 'every relative link resolves'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
