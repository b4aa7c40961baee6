#!/usr/bin/python3
"""Every text a person reads in an area's sources has its Spanish and English translation.

    traducoes_completas.py LUPDATE TS_DIR AREA[+AREA...] SOURCE_DIR...

Runs lupdate over the sources on a copy of TS_DIR/AREA_es.ts and AREA_en.ts (the files
themselves are left alone) and fails, naming them, on the texts lupdate finds without a
translation and on the translations whose text it no longer finds. A text that moves to
another class changes its translation context: it shows as both, the new context's
text untranslated and the old one's translation left over, which at run time means the
Portuguese text on a Spanish or English screen. A text passed to a helper that lupdate
does not know (a function of one's own that calls translate) shows as left over too.

Areas joined by "+" share their sources and keep apart by context (the framework's
screens, filters and reports): their files are checked as one.
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def faltas(ts: Path):
    """The (context, text, what is wrong) of a file lupdate has just updated."""
    for contexto in ET.parse(ts).getroot().iter("context"):
        nome = contexto.findtext("name")
        for m in contexto.iter("message"):
            t = m.find("translation")
            tipo = t.get("type") if t is not None else "unfinished"
            texto = m.findtext("source")
            if tipo in ("vanished", "obsolete"):
                yield nome, texto, "translated, but the sources no longer have it here"
            elif tipo == "unfinished" or not (t.text or "").strip() and t.find("numerusform") is None:
                yield nome, texto, "in the sources, without a translation"


def junta(destino: Path, arquivos):
    """One translation file holding the contexts of every file given."""
    shutil.copy(arquivos[0], destino)
    if len(arquivos) == 1:
        return
    arvore = ET.parse(destino)
    raiz = arvore.getroot()
    for outro in arquivos[1:]:
        raiz.extend(ET.parse(outro).getroot().iter("context"))
    arvore.write(destino, encoding="utf-8", xml_declaration=True)


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    lupdate, pasta, area, fontes = sys.argv[1], Path(sys.argv[2]), sys.argv[3], sys.argv[4:]
    erros = []
    with tempfile.TemporaryDirectory() as tmp:
        for idioma in ("es", "en"):
            copia = Path(tmp) / f"{area}_{idioma}.ts"
            junta(copia, [pasta / f"{a}_{idioma}.ts" for a in area.split("+")])
            r = subprocess.run([lupdate, "-silent", *fontes, "-ts", str(copia)], capture_output=True, text=True)
            if r.returncode != 0:
                sys.exit(f"lupdate failed on {copia.name}:\n{r.stdout}{r.stderr}")
            erros += [f"{copia.name}: [{c}] {t!r}: {o}" for c, t, o in faltas(copia)]
    if erros:
        print(f"{len(erros)} text(s) of area '{area}' to translate or remove:")
        print("\n".join(erros))
        sys.exit(1)
    print(f"area '{area}': every text translated in Spanish and English")


if __name__ == "__main__":
    main()
