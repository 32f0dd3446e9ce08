"""kyp-export --json checked against docs/kyp-export.schema.json (JSON Schema, draft 2020-12): the
sample judged and not judged, and a damaged card that still loads. Usage: schema_check.py
KYP_EXPORT SOURCE_DIR"""
import copy
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from jsonschema import Draft202012Validator


def export(program, folder, *options):
    done = subprocess.run([program, "--json", *options, folder], capture_output=True, check=False)
    if done.returncode not in (0, 3):  # 3: a measurement fails its limits
        sys.exit(f"kyp-export --json {folder} exited with {done.returncode}: {done.stderr.decode()}")
    return json.loads(done.stdout)


def damage(card):
    """Spoils a copy of the sample in the ways the import takes without failing."""
    measures = os.path.join(card, "log", "HOTEL_LAGO", "meas", "P001")
    with open(os.path.join(measures, "M0001.spc"), "r+b") as spc:
        spc.truncate(24)  # the header claims 401 points, 4 are there
    with open(os.path.join(measures, "M0002.spc"), "wb"):
        pass  # empty: no header at all
    mes = os.path.join(measures, "M0002.mes")
    with open(mes, encoding="ascii", newline="") as f:
        text = f.read()
    for key, value in (("Power", "loud"), ("Cn", "---"), ("ErrorsNumber", "-4"), ("DateTime", "yesterday")):
        text = re.sub(f"^{key}=.*$", f"{key}={value}\r", text, flags=re.M)
    with open(mes, "w", encoding="ascii", newline="") as f:
        f.write(text)
    for name in os.listdir(measures):
        if name.endswith(".jpg"):
            with open(os.path.join(measures, name), "wb") as jpg:
                jpg.write(b"not a picture")
        if name.endswith(".vid"):
            with open(os.path.join(measures, name), "r+b") as vid:
                vid.truncate(12)
    os.remove(os.path.join(card, "log", "TORRE_NORD", "TORRE_NORD.grp"))


def main():
    program, source = sys.argv[1], sys.argv[2]
    with open(os.path.join(source, "docs", "kyp-export.schema.json"), encoding="utf-8") as f:
        schema = json.load(f)
    Draft202012Validator.check_schema(schema)
    validator = Draft202012Validator(schema)
    failures = []

    def check(name, document, valid=True):
        errors = [f"{'/'.join(map(str, e.absolute_path))}: {e.message[:200]}" for e in validator.iter_errors(document)]
        if valid and errors:
            failures.append(f"{name}: " + "; ".join(errors[:5]))
        if not valid and not errors:
            failures.append(f"{name}: should not be valid")

    with tempfile.TemporaryDirectory() as tmp:
        os.environ["XDG_CONFIG_HOME"] = os.path.join(tmp, "config")  # no user's limits
        sample = os.path.join(source, "examples", "log")
        judged = export(program, sample)
        check("the sample", judged)
        check("the sample, not judged", export(program, sample, "--no-limits"))
        card = os.path.join(tmp, "card")
        shutil.copytree(os.path.join(source, "examples"), card)
        damage(card)
        damaged = export(program, card)
        check("the damaged card", damaged)
        hotel = next(g for g in damaged["Groups"] if g["Name"] == "HOTEL_LAGO")["Points"][0]["Measurements"]
        if hotel[1]["HasSpectrum"] or "Spectrum" in hotel[1]:
            failures.append("the damaged card: an empty .spc file still gives a spectrum")
        if any(m["PictureReadable"] for m in hotel):
            failures.append("the damaged card: a picture that is no JPEG reads as readable")

        # The schema is strict: a key it does not know, or a chart missing where it belongs, fails.
        measurement = next(m for g in judged["Groups"] for p in g["Points"] for m in p["Measurements"] if m["HasSpectrum"])
        extra = copy.deepcopy(measurement)
        extra["Unknown"] = 1
        check("an unknown key", extra_document(judged, extra), valid=False)
        missing = copy.deepcopy(measurement)
        del missing["Spectrum"]
        check("a spectrum left out", extra_document(judged, missing), valid=False)
        wrong = copy.deepcopy(measurement)
        wrong["Verdict"]["Result"] = "OK"
        check("a verdict of another word", extra_document(judged, wrong), valid=False)

    if failures:
        sys.exit("\n".join(failures))


def extra_document(document, measurement):
    """The document with one point holding only measurement."""
    changed = copy.deepcopy(document)
    changed["Groups"][0]["Points"][0]["Measurements"] = [measurement]
    return changed


if __name__ == "__main__":
    main()
