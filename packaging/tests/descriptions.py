# SPDX-License-Identifier: MIT
"""Compares each program's description in the program list with the one in
its installed metainfo file, character for character.

    descriptions.py PROGRAMS_CMAKE METAINFO_FOLDER
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

source, folder = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
entries = re.findall(r'mado_program\(\w+(.*?)\)\n', source.read_text(encoding="utf-8"), re.S)
failures = 0
for entry in entries:
    desktop_id = re.search(r'DESKTOP_ID (\S+)', entry).group(1)
    written = re.search(r'DESCRIPTION "([^"]*)"', entry).group(1)
    installed = ET.parse(folder / f"{desktop_id}.metainfo.xml").find("description/p").text
    if installed != written:
        print(f"{desktop_id}: installed description\n  {installed!r}\nis not\n  {written!r}")
        failures += 1
if len(entries) != 4:
    print(f"found {len(entries)} programs in {source}")
    failures += 1
sys.exit(1 if failures else 0)
