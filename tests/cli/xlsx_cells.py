#!/usr/bin/env python3
"""Checks .xlsx exports as a spreadsheet program reads them.

  xlsx_cells.py same XLS_CSV XLSX_CSV   the workbook shows what the .xls page shows, cell by cell
                                         (empty cells and rows left out: Calc places the page's
                                         tables on one grid; numbers compared by value, as Calc
                                         reads the page's "001" as 1)
  xlsx_cells.py sheet XLSX [TEXT]...    the sheet XML: number columns hold number cells, no cell
                                         holds a formula, the caption row is frozen and filtered,
                                         every column is as wide as its text, and each TEXT is the
                                         whole text of some string cell
"""
import csv
import datetime
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
NUMBER_CAPTIONS = {"순번", "설치일", "최종사용일", "크기", "설치", "정품", "복제", "소비자가", "합계"}


def rows_of(path):
    with open(path, encoding="utf-8", newline="") as f:
        rows = [[c for c in row if c != ""] for row in csv.reader(f)]
    return [row for row in rows if row]


def same(a, b):
    plain = re.compile(r"^-?\d+(\.\d+)?$")
    if plain.match(a) and plain.match(b):
        return float(a) == float(b)
    return a == b


def reads_as_number(text):
    if re.match(r"^(\d+|[\d.]+ [KM]B)$", text):
        return True
    try:
        datetime.date.fromisoformat(text)
        return len(text) == 10
    except ValueError:
        return False


def compare(xls_csv, xlsx_csv):
    want, got = rows_of(xls_csv), rows_of(xlsx_csv)
    errors = []
    for i in range(max(len(want), len(got))):
        w = want[i] if i < len(want) else None
        g = got[i] if i < len(got) else None
        if w is None or g is None or len(w) != len(g) or not all(same(a, b) for a, b in zip(w, g)):
            errors.append("row %d: .xls %r, .xlsx %r" % (i + 1, w, g))
    if errors:
        print("%s: %d of %d rows differ from %s" % (xlsx_csv, len(errors), len(want), xls_csv))
        print("\n".join(errors[:20]))
        return 1
    print("%s: %d rows, %d cells as in the .xls" % (xlsx_csv, len(want), sum(len(r) for r in want)))
    return 0


def width(text):
    wide = lambda c: (0x1100 <= c <= 0x115F or 0x2E80 <= c <= 0xA4CF or 0xAC00 <= c <= 0xD7A3
                      or 0xF900 <= c <= 0xFAFF or 0xFF00 <= c <= 0xFF60)
    return sum(2 if wide(ord(ch)) else 1 for ch in text)


def column_of(ref):
    letters = re.match(r"[A-Z]+", ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n - 1


def check_sheet(path, texts):
    book = zipfile.ZipFile(path)
    strings = [
        "".join(t.text or "" for t in si.iter("{%s}t" % NS["m"]))
        for si in ET.fromstring(book.read("xl/sharedStrings.xml")).findall("m:si", NS)
    ]
    sheet = ET.fromstring(book.read("xl/worksheets/sheet1.xml"))
    errors = []
    if sheet.find(".//m:f", NS) is not None:
        errors.append("a cell holds a formula")
    pane = sheet.find(".//m:pane", NS)
    if pane is None or pane.get("state") != "frozen":
        errors.append("no frozen pane")
    if sheet.find("m:autoFilter", NS) is None:
        errors.append("no autofilter")
    widths = {}
    for col in sheet.findall("m:cols/m:col", NS):
        for c in range(int(col.get("min")) - 1, int(col.get("max"))):
            widths[c] = float(col.get("width"))

    captions, numbers, found = {}, 0, set()
    for row in sheet.findall("m:sheetData/m:row", NS):
        cells = row.findall("m:c", NS)
        values = {}
        for cell in cells:
            v = cell.find("m:v", NS)
            text = strings[int(v.text)] if cell.get("t") == "s" and v is not None else (v.text if v is not None else "")
            values[column_of(cell.get("r"))] = (cell.get("t"), text)
            if cell.get("t") == "s":
                found.add(text)
        if any(text == "순번" or text == "파일명" or text == "회사(부서)명" for _, text in values.values()):
            captions = {c: text for c, (_, text) in values.items()}
            continue
        if len(values) == 1:
            continue  # the title or an item's heading, spilling over the empty cells on its right
        for c, (kind, text) in values.items():
            runs_on = kind == "s" and not values.get(c + 1, (None, ""))[1]  # text spills into an empty cell
            if text and not runs_on and width(text) > widths.get(c, 0) and widths.get(c, 0) < 80 and captions:
                errors.append("row %s column %d: %r wider than %s" % (row.get("r"), c, text, widths.get(c)))
            # A value in a number column that reads as a number must be a number cell.
            if captions.get(c) in NUMBER_CAPTIONS and kind == "s" and reads_as_number(text):
                errors.append("row %s: %r (%s) is text" % (row.get("r"), text, captions.get(c)))
            if captions.get(c) in NUMBER_CAPTIONS and kind != "s" and text:
                numbers += 1
    if numbers == 0:
        errors.append("no number cells")
    for text in texts:
        if text not in found:
            errors.append("no text cell %r" % text)
    if errors:
        print("%s:\n  %s" % (path, "\n  ".join(errors[:20])))
        return 1
    print("%s: %d number cells, frozen, filtered, widths fitted" % (path, numbers))
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "same":
        sys.exit(compare(sys.argv[2], sys.argv[3]))
    sys.exit(check_sheet(sys.argv[2], sys.argv[3:]))
