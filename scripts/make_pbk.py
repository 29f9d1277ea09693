#!/usr/bin/env python3
"""Writes the municipality and postcode reference file from the two tables in resources/refdata.

    scripts/make_pbk.py [refdata-folder] [output-file]

kommuner.csv: one row per municipality and year; a rate left empty is unknown, and that year is
then left out, so the program falls back to its default rates. postnumre.csv: postcode, town and
the municipality numbers it touches, separated by ";".
"""
import csv
import os
import sys
from xml.sax.saxutils import quoteattr, escape

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DATA_VERSION = "2009.01"
# Every municipality of the 2007 reform exists from 2007 on.
START_YEAR = 2007


def rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        return [{k: (v or "").strip() for k, v in r.items()} for r in csv.DictReader(f)]


def number(text, what):
    if text == "":
        return ""
    float(text)  # a misspelt figure stops the script here rather than reaching the program
    if "," in text:
        raise ValueError(f"{what}: use a point as the decimal separator: {text!r}")
    return text


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "refdata")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "resources", "pbk2007.xml")

    kommuner = {}
    for r in rows(os.path.join(src, "kommuner.csv")):
        nr = int(r["komnr"])
        k = kommuner.setdefault(nr, {"navn": r["navn"], "satser": {}})
        if k["navn"] != r["navn"]:
            raise ValueError(f"municipality {nr} has two names: {k['navn']!r}, {r['navn']!r}")
        aar = int(r["aar"])
        if aar in k["satser"]:
            raise ValueError(f"municipality {nr} has two rows for {aar}")
        kom = number(r["kommuneskat_pct"], f"{nr}/{aar} kommuneskat_pct")
        kirke = number(r["kirkeskat_pct"], f"{nr}/{aar} kirkeskat_pct")
        grund = number(r["grundskyld_promille"], f"{nr}/{aar} grundskyld_promille")
        if kom and kirke:
            k["satser"][aar] = (kom, kirke, grund)

    postnumre = []
    for r in rows(os.path.join(src, "postnumre.csv")):
        nr = int(r["postnr"])
        if not 0 <= nr <= 9999:
            raise ValueError(f"postcode out of range: {r['postnr']}")
        komnumre = [int(x) for x in r["komnr"].split(";") if x.strip()]
        postnumre.append((nr, r["bynavn"], komnumre))

    lines = ['<?xml version="1.0" encoding="windows-1252"?>', "<PostByKommune>",
             f"  <Version versno={quoteattr(DATA_VERSION)}/>", "  <Postnumre>"]
    for nr, by, komnumre in postnumre:
        lines.append(f'    <Postnummer postnr="{nr:04d}">')
        lines.append(f"      <ByNavn>{escape(by)}</ByNavn>")
        for k in komnumre:
            lines.append(f'      <KommuneNr komnr="{k}"/>')
        lines.append("    </Postnummer>")
    lines += ["  </Postnumre>", "  <Kommuner>"]
    for nr in sorted(kommuner):
        k = kommuner[nr]
        lines.append(f'    <Kommune komnr="{nr}" nytnr="0" foersteAar="0" sidsteAar="0" '
                     f'startAar="{START_YEAR}">')
        lines.append(f"      <KommuneNavn>{escape(k['navn'])}</KommuneNavn>")
        for aar in sorted(k["satser"]):
            kom, kirke, grund = k["satser"][aar]
            lines.append(f'      <KomPct aarstal="{aar}" amtPct="0" kommunePct="{kom}" '
                         f'kirkePct="{kirke}" grundskyldPr="{grund}" amtGrundskyldPr="0"/>')
        lines.append("    </Kommune>")
    lines += ["  </Kommuner>", "</PostByKommune>", ""]

    with open(out, "w", encoding="cp1252", newline="\r\n") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
