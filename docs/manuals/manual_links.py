#!/usr/bin/env python3
"""Makes the links of a manual's PDF to the other manual links to that PDF beside it.

    manual_links.py IN.pdf OUT.pdf

The PDF builder marks such a link as the address "quarn-manual:FILE.pdf#anchor" (manual.lua).
Each one becomes a link to another PDF file (a GoToR action): the file FILE.pdf in the same
folder as the PDF that holds the link, opened at its named destination "anchor", the heading
of that id (weasyprint names a destination for every id). The PDF is edited in qpdf's QDF
form, mended by fix-qdf and written compressed again.
"""
import re
import subprocess
import sys
import tempfile
import urllib.parse
from pathlib import Path


def pdf_string(text):
    return "(" + text.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)") + ")"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: manual_links.py IN.pdf OUT.pdf")
    source, target = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        qdf = Path(work) / "manual.qdf"
        fixed = Path(work) / "fixed.qdf"
        subprocess.run(["qpdf", "--qdf", "--object-streams=disable", source, str(qdf)], check=True)
        data = qdf.read_bytes()
        action = re.compile(rb"/S /URI\n(\s*)/Type /Action\n\s*/URI \(quarn-manual:([^)#]*)(?:#([^)]*))?\)")

        def replaced(match):
            indent = match.group(1).decode()
            name = urllib.parse.unquote(match.group(2).decode())
            anchor = urllib.parse.unquote(match.group(3).decode()) if match.group(3) else ""
            # Without an anchor: the first page, whole.
            destination = pdf_string(anchor) if anchor else "[ 0 /Fit ]"
            return (f"/D {destination}\n{indent}/F {pdf_string(name)}\n{indent}/NewWindow true\n"
                    f"{indent}/S /GoToR\n{indent}/Type /Action").encode()

        data, count = action.subn(replaced, data)
        if b"quarn-manual:" in data:
            sys.exit("manual_links.py: a link to the other manual was left unmade")
        qdf.write_bytes(data)
        with open(qdf, "rb") as given, open(fixed, "wb") as mended:
            subprocess.run(["fix-qdf"], stdin=given, stdout=mended, check=True)
        subprocess.run(["qpdf", "--object-streams=generate", "--compress-streams=y", "--recompress-flate",
                        str(fixed), target], check=True)


if __name__ == "__main__":
    main()
