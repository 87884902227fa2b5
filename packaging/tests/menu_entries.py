# SPDX-License-Identifier: MIT
"""Checks each program's installed menu entry and metainfo against its entry
in the program list: the description character for character, the commands
the metainfo provides (each once: the ASCII command, and an ASCII executable
name), keywords in English and Japanese, and no stray blank lines.

    menu_entries.py PROGRAMS_CMAKE SHARE_FOLDER
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

source, share = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
entries = re.findall(r'mado_program\(\w+(.*?)\)\n', source.read_text(encoding="utf-8"), re.S)
failures = []


def field(entry, name):
    found = re.search(name + r' ("([^"]*)"|(\S+))', entry)
    return found and (found.group(2) if found.group(2) is not None else found.group(3))


for entry in entries:
    desktop_id = field(entry, "DESKTOP_ID")
    metainfo = ET.parse(share / "metainfo" / f"{desktop_id}.metainfo.xml")
    installed = metainfo.find("description/p").text
    written = field(entry, "DESCRIPTION")
    if installed != written:
        failures.append(f"{desktop_id}: installed description\n  {installed!r}\nis not\n  {written!r}")
    command, executable = field(entry, "COMMAND"), field(entry, "EXECUTABLE")
    commands = [command] + ([executable] if executable != command and executable.isascii() else [])
    provided = [b.text for b in metainfo.findall("provides/binary")]
    if provided != commands:
        failures.append(f"{desktop_id}: the metainfo provides {provided}, not {commands}")

    desktop = (share / "applications" / f"{desktop_id}.desktop").read_text(encoding="utf-8")
    if desktop.endswith("\n\n") or "\n\n\n" in desktop:
        failures.append(f"{desktop_id}.desktop has blank lines it does not need")
    keys = [line.split("=", 1)[0] for line in desktop.splitlines() if "=" in line]
    for key in ("Keywords", "Keywords[ja]"):
        if keys.count(key) != 1:
            failures.append(f"{desktop_id}.desktop has {keys.count(key)} {key} lines")
if not entries:
    failures.append(f"found no programs in {source}")
print("\n".join(failures))
sys.exit(1 if failures else 0)
