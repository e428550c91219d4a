#!/usr/bin/env python3
"""HostLayers.py README SOURCE_DIR LINKS: fails when a folder of the host includes or links one that
the README's layer table does not let it use, or when a folder of the host is missing from the table.

The table's rows for host/ folders name, in their last column, the folders each may use; a folder
followed by "(headers only" there may be included but not linked. LINKS holds a line
"FOLDER USED_FOLDER" for each library of the host linking a library of another host folder, as CMake
has them."""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"(host/[^"]+)"')
USE = re.compile(r"`(host/[a-z/]+/)`( \(headers only)?")


def read_table(readme):
    """{folder: (folders it may include, folders it may link)} from the README's host rows."""
    table = {}
    for line in readme.read_text(encoding="utf-8").splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) < 4 or not re.fullmatch(r"`host/[a-z/]+/`", cells[0]):
            continue
        includes, links = set(), set()
        for used, headers_only in USE.findall(cells[-1]):
            includes.add(used)
            if not headers_only:
                links.add(used)
        table[cells[0].strip("`")] = (includes, links)
    return table


def folder_of(path, table):
    """The deepest folder of the table that holds path, or None."""
    holders = [folder for folder in table if path.startswith(folder)]
    return max(holders, key=len) if holders else None


def main():
    readme, source, links = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    table = read_table(readme)
    faults = []
    if not table:
        faults.append(f"{readme} has no rows for the host's folders")

    for file in sorted((source / "host").rglob("*")):
        if file.suffix not in (".cpp", ".h"):
            continue
        relative = file.relative_to(source).as_posix()
        own = folder_of(relative, table)
        if own is None:
            faults.append(f"{relative}: its folder is not in the README's layer table")
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            used = folder_of(match.group(1), table)
            if used is None:
                faults.append(f"{relative}:{number}: includes {match.group(1)}, outside the table's folders")
            elif used != own and used not in table[own][0]:
                faults.append(f"{relative}:{number}: includes {match.group(1)}; {own} may not use {used}")

    for line in links.read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        own, used = (folder.rstrip("/") + "/" for folder in line.split())
        if own not in table:
            faults.append(f"{own} links {used} but is not in the README's layer table")
        elif used != own and used not in table[own][1]:
            faults.append(f"{own} links a library of {used}, which it may not link")

    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
