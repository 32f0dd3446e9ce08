"""kyp-export --xlsx read back with openpyxl: the sheets, the cells' types and number formats, the
header, the filter, the colours and the document properties, against --csv and --json of the
same card. Usage: workbook_check.py KYP_EXPORT SOURCE_DIR"""
import csv
import datetime
import io
import json
import os
import subprocess
import sys
import tempfile

import openpyxl

FAILURES = []


def expect(condition, what):
    if not condition:
        FAILURES.append(what)


def run(program, *args):
    done = subprocess.run([program, *args], capture_output=True, check=False)
    if done.returncode != 0:
        sys.exit(f"kyp-export {' '.join(args)} exited with {done.returncode}: {done.stderr.decode()}")
    return done.stdout


NUMBER_FORMATS = {"BER (b)": "0.0E+00", "BER (a)": "0.0E+00", "Errori": "0"}


def check_measures(sheet, rows, judged):
    header = rows[0]
    expect([c.value for c in sheet[1]] == header, f"Misure header {[c.value for c in sheet[1]]}")
    expect(all(c.font.b for c in sheet[1]), "the header is bold")
    expect(sheet.freeze_panes == "A2", f"frozen at {sheet.freeze_panes}")
    last = openpyxl.utils.get_column_letter(len(header))
    expect(sheet.auto_filter.ref == f"A1:{last}{len(rows)}", f"autofilter {sheet.auto_filter.ref}")
    expect(sheet.max_row == len(rows), f"{sheet.max_row} rows for {len(rows)}")
    numbers = 0
    for r, record in enumerate(rows[1:], start=2):
        for c, (name, text) in enumerate(zip(header, record), start=1):
            cell = sheet.cell(row=r, column=c)
            where = f"Misure {cell.coordinate} ({name})"
            if text == "":
                expect(cell.value is None, f"{where}: {cell.value!r} for nothing")
            elif name == "date e ora":
                expect(cell.value == datetime.datetime.fromisoformat(text), f"{where}: {cell.value!r}")
                expect(cell.number_format == "dd/mm/yyyy hh:mm:ss", f"{where}: {cell.number_format}")
            elif " (" in name or name in NUMBER_FORMATS:
                numbers += 1
                expect(cell.data_type == "n" and abs(cell.value - float(text)) < 1e-9, f"{where}: {cell.value!r} for {text}")
                expect(cell.number_format == NUMBER_FORMATS.get(name, "0.00"), f"{where}: {cell.number_format}")
            else:
                expect(cell.value == text, f"{where}: {cell.value!r} for {text!r}")
            if name == "Esito" and text:
                fill = {"PASS": "FFC6EFCE", "FAIL": "FFFFC7CE"}[text]
                expect(cell.fill.fgColor.rgb == fill, f"{where}: fill {cell.fill.fgColor.rgb}")
    expect(numbers > 100, f"only {numbers} numeric cells")
    widths = {k: v.width for k, v in sheet.column_dimensions.items()}
    for c, name in enumerate(header, start=1):
        letter = openpyxl.utils.get_column_letter(c)
        longest = max(len(name), *(len(record[c - 1]) for record in rows[1:]))
        expect(widths.get(letter, 0) >= min(longest, 58), f"column {name}: width {widths.get(letter)} for {longest}")
    expect((header[-1] == "Esito") == judged, f"last column {header[-1]}")


def check_spectra(sheet, document):
    spectra = [(g["Name"] + "/" + p["Name"] + "/" + m["Name"], m["Spectrum"]["Points"])
               for g in document["Groups"] for p in g["Points"] for m in p["Measurements"] if m["HasSpectrum"]]
    expect(sheet.max_column == 2 * len(spectra), f"Spettri: {sheet.max_column} columns for {len(spectra)} spectra")
    expect(sheet.freeze_panes == "A3", f"Spettri frozen at {sheet.freeze_panes}")
    columns = list(sheet.iter_cols(values_only=True))
    for i, (title, points) in enumerate(spectra):
        frequencies, levels = columns[2 * i], columns[2 * i + 1]
        expect(frequencies[:2] == (title, "Frequenza (MHz)") and levels[1] == "Livello (dBuV)", f"Spettri {title}")
        values = [(f, l) for f, l in zip(frequencies[2:], levels[2:]) if f is not None]
        expect(values == [tuple(p) for p in points], f"Spettri {title}: {len(values)} points for {len(points)}")


def check_limits(sheet):
    rows = list(sheet.iter_rows(values_only=True))
    expect(rows[0][:2] == ("Limiti", "Generale"), f"Limiti {rows[0][:2]}")
    expect(rows[3][:3] == ("Banda", "Segnale", "Livello min (dBuV)"), f"Limiti header {rows[3][:3]}")
    windows = {(r[0], r[1]): r[2:] for r in rows[4:]}
    expect(windows.get(("Terrestre", "DIGITALE"), ())[:2] == (35, 70), "the DVB-T window")
    expect(windows.get(("Terrestre", "DIGITALE"), [None] * 6)[5] == 2e-4, "the DVB-T BER after correction")
    expect(len(windows) == 7, f"{len(windows)} kinds with bounds")


def main():
    program, source = sys.argv[1], sys.argv[2]
    sample = os.path.join(source, "examples", "log")
    with tempfile.TemporaryDirectory() as tmp:
        os.environ["XDG_CONFIG_HOME"] = os.path.join(tmp, "config")  # no user's limits
        document = json.loads(run(program, "--json", sample))
        for judged in (True, False):
            options = [] if judged else ["--no-limits"]
            rows = list(csv.reader(io.StringIO(run(program, "--csv", *options, sample).decode("utf-8"), newline="")))
            book = os.path.join(tmp, "misure.xlsx")
            run(program, "--xlsx", book, *options, sample)
            workbook = openpyxl.load_workbook(book)
            names = ["Misure", "Spettri"] + (["Limiti"] if judged else [])
            expect(workbook.sheetnames == names, f"sheets {workbook.sheetnames}")
            expect(workbook.properties.title == "Datalogger FELDATOR KYP", f"title {workbook.properties.title!r}")
            expect(workbook.properties.subject == "Num. serie: " + document["SerialNumber"],
                   f"subject {workbook.properties.subject!r}")
            expect(workbook.properties.creator == "Datalogger viewer for Feldator KYP ",
                   f"creator {workbook.properties.creator!r}")
            check_measures(workbook["Misure"], rows, judged)
            check_spectra(workbook["Spettri"], document)
            if judged:
                check_limits(workbook["Limiti"])
    if FAILURES:
        sys.exit("\n".join(FAILURES[:30]))


if __name__ == "__main__":
    main()
