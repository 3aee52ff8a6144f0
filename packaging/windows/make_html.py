#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Makes one of the Windows setup's documents: an HTML page from Markdown.

Usage: make_html.py MARKDOWN_PY TITLE INPUT.md OUTPUT.html

The Markdown is first made the Windows edition: the parts between
"<!-- linux -->" and "<!-- /linux -->" are left out, each
"<!-- windows: TEXT -->" stands as its TEXT, and other comments go. Links
to the documents that the setup installs, named by their paths, are made
links to their HTML ([doc/x.md](doc/x.md) to [doc/x.html](doc/x.html)), and
[LICENSE](LICENSE) to LICENSE.txt. MARKDOWN_PY (Debian's python3-markdown)
makes the HTML, with GitHub's tables and fenced code blocks; the page around
it is ours.
"""

import html
import re
import subprocess
import sys

LINUX = re.compile(r"<!-- linux -->.*?<!-- /linux -->\n?", re.DOTALL)
WINDOWS = re.compile(r"<!-- windows:[ \n](.*?)[ \n]?-->", re.DOTALL)
COMMENT = re.compile(r"<!--.*?-->\n?", re.DOTALL)
DOCUMENT_LINK = re.compile(r"\[((?:doc/)?[\w.-]+)\.md\]\(\1\.md\)")

STYLE = """
body { font-family: "Segoe UI", sans-serif; max-width: 50em; margin: 2em auto;
  padding: 0 1em; line-height: 1.45; color: #1f2328; }
code, pre { font-family: Consolas, monospace; font-size: 0.95em; }
pre { background: #f6f8fa; padding: 0.8em; overflow-x: auto; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #d0d7de; padding: 0.3em 0.6em; text-align: left;
  vertical-align: top; }
th { background: #f6f8fa; }
"""


def windows_edition(markdown):
    if markdown.count("<!-- linux -->") != markdown.count("<!-- /linux -->"):
        raise SystemExit("make_html.py: a part marked linux is not closed")
    markdown = LINUX.sub("", markdown)
    markdown = WINDOWS.sub(lambda match: match.group(1), markdown)
    markdown = COMMENT.sub("", markdown)
    if "<!--" in markdown or "-->" in markdown:
        raise SystemExit("make_html.py: a comment is not closed")
    markdown = DOCUMENT_LINK.sub(r"[\1.html](\1.html)", markdown)
    return markdown.replace("[LICENSE](LICENSE)", "[LICENSE.txt](LICENSE.txt)")


def main():
    markdown_py, title, source, target = sys.argv[1:]
    with open(source, encoding="utf-8") as file:
        markdown = windows_edition(file.read())
    body = subprocess.run(
        [markdown_py, "-x", "tables", "-x", "fenced_code", "-o", "html", "-e", "utf-8"],
        input=markdown.encode("utf-8"), capture_output=True, check=True).stdout.decode("utf-8")
    page = (f'<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
            f"<title>{html.escape(title)}</title>\n<style>{STYLE}</style>\n</head>\n"
            f"<body>\n{body}\n</body>\n</html>\n")
    with open(target, "w", encoding="utf-8", newline="\r\n") as file:
        file.write(page)


if __name__ == "__main__":
    main()
