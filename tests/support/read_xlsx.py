"""Prints a workbook's sheets as lines of tab-separated fields, for the tests'
CXlsxReader: per sheet "sheet NAME", "freeze CELL", "filter RANGE",
"width COLUMN WIDTH", then one "cell ROW COLUMN TYPE BOLD FORMAT VALUE" per
cell of its used range. Backslashes, tabs and line breaks in a value are
written as \\\\, \\t, \\n and \\r. Needs openpyxl (Debian's python3-openpyxl)."""

import datetime
import sys

import openpyxl


def escaped(text):
    return (text.replace("\\", "\\\\").replace("\t", "\\t")
            .replace("\n", "\\n").replace("\r", "\\r"))


def value_text(value):
    if value is None:
        return ""
    if isinstance(value, datetime.datetime):
        if value.time() == datetime.time(0, 0):
            return value.date().isoformat()
        return value.isoformat()
    if isinstance(value, float):
        return repr(value)
    return escaped(str(value))


def main(path):
    book = openpyxl.load_workbook(path)
    out = []
    for sheet in book.worksheets:
        out.append("sheet\t" + escaped(sheet.title))
        out.append("freeze\t" + (sheet.freeze_panes or ""))
        out.append("filter\t" + (sheet.auto_filter.ref or ""))
        for letter, dimension in sorted(sheet.column_dimensions.items()):
            out.append("width\t%s\t%r" % (letter, dimension.width))
        for row in sheet.iter_rows(min_row=1, max_row=sheet.max_row, max_col=sheet.max_column):
            for cell in row:
                out.append("\t".join([
                    "cell", str(cell.row), str(cell.column), cell.data_type,
                    "1" if cell.font is not None and cell.font.b else "0",
                    escaped(cell.number_format or ""), value_text(cell.value)]))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
