#!/usr/bin/env python3
"""Writes addresses.* as Python's csv module and LibreOffice Calc save them by default, quoting a value only where it
holds the separator, a quote or a line break. Run it in this folder; the LibreOffice files need soffice."""

import csv
import os
import shutil
import subprocess
import tempfile
from xml.sax.saxutils import escape

ROWS = [
    ["Last Name", "First Name", "Organization", "Text", "Category"],
    ["Quill", "Ada", "Nib & Co; Ltd", "Line one\nLine two", "Friends"],
    ["Doe, Jr.", "John", "Foo, Inc.", 'Says "hi"', "Friends, Work"],
    ["Ångström", "Zoë", "", "Col A\tCol B", "Work"],
    ["Roe", "Jo; Ann", "Acme", "Codes 👩‍💻", ""],
    ["Smith", "", "Bar; Baz, LLC", "a, b; c", "Work"],
]

for name, options in [
    ("addresses.python-excel.csv", {}),
    ("addresses.python-excel-tab.txt", {"dialect": "excel-tab"}),
    ("addresses.python-semicolons.csv", {"delimiter": ";"}),
]:
    with open(name, "w", newline="", encoding="utf-8") as file:
        csv.writer(file, **options).writerows(ROWS)


def cell(value):
    if not value:
        return "<table:table-cell/>"
    lines = "".join(f"<text:p>{escape(line).replace(chr(9), '<text:tab/>')}</text:p>" for line in value.split("\n"))
    return f'<table:table-cell office:value-type="string">{lines}</table:table-cell>'


SHEET = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="Addresses">{}</table:table></office:spreadsheet></office:body>
</office:document>
"""

# The options of Calc's Text CSV dialog as it first opens, but for the separator: UTF-8, quotes around text, not
# around every text cell, contents as shown, no formulas. A shorter option string quotes every text cell.
with tempfile.TemporaryDirectory() as folder:
    sheet = os.path.join(folder, "addresses.fods")
    with open(sheet, "w", encoding="utf-8") as file:
        file.write(SHEET.format("".join(f"<table:table-row>{''.join(map(cell, row))}</table:table-row>" for row in ROWS)))
    for name, separator in [("addresses.libreoffice-semicolons.csv", 59), ("addresses.libreoffice-tabs.csv", 9)]:
        options = f"{separator},34,76,1,,0,false,true,true,false,false"
        subprocess.run(["soffice", f"-env:UserInstallation=file://{folder}/profile", "--headless", "--convert-to",
                        f"csv:Text - txt - csv (StarCalc):{options}", "--outdir", folder, sheet],
                       check=True, capture_output=True)
        shutil.move(os.path.join(folder, "addresses.csv"), name)
