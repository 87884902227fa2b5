#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes, beside this script, the seed corpora of the host's fuzz targets:
corpus/layout (layout tables in the byte form fuzz_layout.cpp reads: good
tables like the programs' own, and each way a table can be wrong) and
corpus/numbers (texts to read as numbers, floats to write as text, doubles
to round, each headed by the byte that picks the rule)."""
import shutil
import struct
from pathlib import Path

here = Path(__file__).resolve().parent

# The word lists of fuzz_layout.cpp, in its order.
NAMES = ["Form1", "Picture1", "Command1", "Label1", "Shape1", "HScroll1", "VScroll1", ""]
EVENTS = ["Load", "Paint", "Resize", "Unload", "Click", "Change", "MouseDown", "MouseMove", "MouseUp", "DblClick"]
HANDLERS = ["Go", "Mouse", "Stay", "Nowhere"]
KINDS = ["Form", "CommandButton", "Label", "PictureBox", "Shape", "HScrollBar", "VScrollBar"]


def word(text, table):
    if text in table:
        return bytes([table.index(text)])
    raw = text.encode()
    assert len(raw) < 16
    return bytes([0x80 | len(raw)]) + raw


def number(value):
    """Twips: whole pixels as a 16-bit count, or the special values."""
    special = {"nan": b"\x02", "inf": b"\x03", "-inf": b"\x83", "max": b"\x04", "-max": b"\x84",
               "1e6": b"\x05", "-1e6": b"\x85", "-0": b"\x86", "tiny": b"\x06"}
    if isinstance(value, str):
        return special[value]
    if value % 15 == 0 and -32768 <= value // 15 <= 32767:
        return b"\x00" + struct.pack("<h", value // 15)
    return b"\x01" + struct.pack("<f", value)


def row(kind, name, left=0, top=0, width=0, height=0, caption="", tab=-1, events=(), container="", color=None):
    text = caption.encode("utf-16-le")
    out = bytes([KINDS.index(kind)]) + word(name, NAMES)
    out += b"".join(number(v) for v in (left, top, width, height))
    out += bytes([len(text) // 2]) + text + struct.pack("<b", tab)
    out += bytes([len(events)]) + b"".join(word(e, EVENTS) + word(h, HANDLERS) for e, h in events)
    out += word(container, NAMES)
    out += b"\x00" if color is None else b"\x01" + struct.pack("<i", color)
    return out


def table(*rows):
    return bytes([len(rows)]) + b"".join(rows)


FORM = row("Form", "Form1", 0, 0, 3480, 2835, "カレンダー", events=[("Load", "Go"), ("Paint", "Go"), ("Unload", "Stay")])
LAYOUTS = {
    "empty.bin": b"",
    "calendar_like.bin": table(
        FORM,
        row("CommandButton", "Command1", 0, 0, 375, 255, "－", 0, [("Click", "Go")]),
        row("Label", "Label1", 375, 0, 2730, 255, "2004年9月"),
        row("CommandButton", "Command2", 3105, 0, 375, 255, "＋", 1, [("Click", "Go")]),
        row("PictureBox", "Picture1", 0, 255, 3480, 2580, events=[("MouseDown", "Mouse")], color=0xFFFFFF),
        row("Shape", "Shape1", 300, 300, 600, 300, container="Picture1")),
    "scrollpane_like.bin": table(
        row("Form", "Form1", 60, 450, 8985, 7560, "Form1", events=[("Load", "Go"), ("Resize", "Go")]),
        row("VScrollBar", "VScroll1", 7200, 0, 255, 495, events=[("Change", "Go")]),
        row("HScrollBar", "HScroll1", 0, 5280, 495, 270, events=[("Change", "Go")]),
        row("PictureBox", "Picture1", 0, 0, 7575, 6255,
            events=[("MouseDown", "Mouse"), ("MouseMove", "Mouse"), ("MouseUp", "Mouse")], color=0xC0FFFF)),
    "huge_and_tiny.bin": table(
        row("Form", "Form1", 0, 0, "1e6", "1e6"),
        row("PictureBox", "Picture1", "-1e6", "1e6", "1e6", "tiny"),
        row("Label", "Label1", "-0", "-0", 0, 0, "x" * 15)),
    "not_a_number.bin": table(FORM, row("Label", "Label1", "nan", 0, 15, 15)),
    "infinite.bin": table(FORM, row("Shape", "Shape1", 0, 0, "inf", 15)),
    "form_too_big.bin": table(row("Form", "Form1", 0, 0, "max", 15)),
    "negative_size.bin": table(FORM, row("CommandButton", "Command1", 0, 0, -15, 15)),
    "duplicate_name.bin": table(FORM, row("Label", "Label1"), row("Shape", "Label1")),
    "empty_name.bin": table(FORM, row("Label", "")),
    "second_form.bin": table(FORM, row("Form", "Picture1")),
    "container_missing.bin": table(FORM, row("Shape", "Shape1", container="Picture1")),
    "container_not_picture.bin": table(FORM, row("Label", "Label1"), row("Shape", "Shape1", container="Label1")),
    "handler_missing.bin": table(FORM, row("CommandButton", "Command1", events=[("Click", "Nowhere")])),
    "wrong_handler_shape.bin": table(FORM, row("PictureBox", "Picture1", events=[("MouseDown", "Go")])),
    "event_class_lacks.bin": table(FORM, row("Label", "Label1", events=[("Click", "Go")])),
    "odd_words.bin": table(row("Form", "窓", caption="\U0001F600"), row("Label", "\xff名", events=[("ÿ", "Go")])),
}

# The first byte picks the rule: 0 leading number, 1 float to text, 2 Int16
# rounding, 3 32-bit rounding.
TEXTS = ["  -12.5e3xyz", "\t+7", "1e999", "-1e-999", ".5", "5.", "+", "-.e5", "1.2.3", "1E+", "1e+05x",
         "٣", "0000000000000000000001", "1" * 400, "  ", ""]
FLOATS = [0.5, 2000.5, 1e-5, 1e7, 9999999.0, 16777217.0, 3.4028234663852886e38, 1.401298464324817e-45,
          -0.0, float("nan"), float("inf"), -123.456]
DOUBLES = [2.5, -2.5, 3.5, 32767.4999, 32767.5, -32768.5, -32768.5000001, 2147483647.5, -2147483648.5,
           1e300, float("nan"), float("-inf"), 4.9e-324]
NUMBERS = {}
for i, text in enumerate(TEXTS):
    NUMBERS[f"text_{i:02}.bin"] = b"\x00" + text.encode("utf-16-le")
for i, value in enumerate(FLOATS):
    NUMBERS[f"float_{i:02}.bin"] = b"\x01" + struct.pack("<f", value)
for i, value in enumerate(DOUBLES):
    NUMBERS[f"int16_{i:02}.bin"] = b"\x02" + struct.pack("<d", value)
    NUMBERS[f"int32_{i:02}.bin"] = b"\x03" + struct.pack("<d", value)


def write(folder, files):
    path = here / "corpus" / folder
    shutil.rmtree(path, ignore_errors=True)
    path.mkdir(parents=True)
    for name, data in files.items():
        (path / name).write_bytes(data)


write("layout", LAYOUTS)
write("numbers", NUMBERS)
