#!/usr/bin/env python3
"""readme_test.py README.md TELLIX: the README renders as it is written, and
the command lines it shows are the program's own.

Rendered with Python-Markdown (Debian's python3-markdown), every heading,
fenced block and table of the source is one in the HTML, and no paragraph
runs into a bold title or a fence for want of a blank line. Every option of
a `tellix COMMAND` line in a fenced block is one that `tellix COMMAND
--help` lists."""
import re
import subprocess
import sys

import markdown


def blocks(source):
    """The source's headings, fenced blocks and tables, counted outside the
    fences, and the fenced blocks' lines."""
    headings = fences = tables = 0
    fenced, inside = [], False
    for line in source.split("\n"):
        if line.startswith("```"):
            fences += not inside
            inside = not inside
            fenced.append("")
            continue
        if inside:
            fenced.append(line)
        elif re.match(r"#{1,6} ", line):
            headings += 1
        elif re.match(r"\|[-| :]+\|$", line):
            tables += 1
    return headings, fences, tables, fenced


def command_lines(fenced):
    """(command, text) for each `tellix COMMAND ...` line of the fenced
    blocks, with the indented lines that continue it."""
    commands, current = [], None
    for line in fenced:
        start = re.match(r"tellix ([a-z]+) ", line)
        if start:
            current = [start.group(1), line]
            commands.append(current)
        elif current and line.startswith(" ") and line.strip():
            current[1] += " " + line
        else:
            current = None
    return commands


def main(readme, tellix):
    source = open(readme, encoding="utf-8").read()
    html = markdown.markdown(source, extensions=["fenced_code", "tables"])
    headings, fences, tables, fenced = blocks(source)
    faults = []
    for what, written, rendered in [
        ("headings", headings, len(re.findall(r"<h[1-6]>", html))),
        ("fenced blocks", fences, html.count("<pre>")),
        ("tables", tables, html.count("<table>")),
    ]:
        if written != rendered:
            faults.append(f"{written} {what} written, {rendered} rendered")
    for paragraph in re.findall(r"<p>(.*?)</p>", html, re.S):
        if "\n<strong>" in paragraph or "```" in paragraph:
            faults.append("a paragraph runs on for want of a blank line: " + paragraph[:120])
    helps = {}
    for command, text in command_lines(fenced):
        if command not in helps:
            run = subprocess.run([tellix, command, "--help"], capture_output=True, text=True)
            helps[command] = run.stdout if run.returncode == 0 else None
        if helps[command] is None:
            faults.append(f"tellix {command} is no command")
            continue
        for option in sorted(set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", text))):
            if f"  {option} " not in helps[command] and f"  {option}\n" not in helps[command]:
                faults.append(f"tellix {command} has no option {option}")
    for fault in faults:
        print(f"{readme}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
