"""Compares the catalogs of two suite databases object by object.

Reads two `pg_dump --schema-only` outputs, splits them into the objects pg_dump names in
its headers ("Name: ...; Type: ...; Schema: ..."), and normalizes each one so that only
what the database would do differently remains: no comments, settings or blank lines,
the grants of an object in a fixed order, and the columns of a table compared as a set
(their order is reported apart, as a warning). The result names each object that is
missing, left over or different, with a diff of its definition.

    python3 catalogo.py UPGRADED.sql FRESH.sql
"""
import difflib
import re
import sys

CABECALHO = re.compile(r"^-- (?:Data for )?Name: (.*?); Type: (.*?); Schema: (.*?); Owner: .*$")


def objetos(texto):
    """{(type, schema, name): [normalized lines]} of one dump."""
    resultado = {}
    chave = None
    for linha in texto.splitlines():
        m = CABECALHO.match(linha)
        if m:
            nome, tipo, esquema = m.groups()
            chave = (tipo, esquema, nome)
            n = 2
            while chave in resultado:  # pg_dump may name two entries alike
                chave = (tipo, esquema, f"{nome} #{n}")
                n += 1
            resultado[chave] = []
            continue
        if chave is None or not linha.strip() or linha.startswith("--"):
            continue
        if linha.startswith(("\\restrict", "\\unrestrict", "SET ")) or linha.startswith("SELECT pg_catalog.set_config"):
            continue
        resultado[chave].append(linha.rstrip())
    return {k: normaliza(k[0], v) for k, v in resultado.items()}


def normaliza(tipo, linhas):
    if tipo in ("ACL", "DEFAULT ACL"):
        return sorted(linhas)
    if tipo == "TABLE":
        return _colunas_como_conjunto(linhas)
    return linhas


def _colunas_como_conjunto(linhas):
    """A table's column lines sorted, without the commas that depend on their order."""
    saida, dentro, colunas = [], False, []
    for linha in linhas:
        if not dentro and linha.startswith("CREATE ") and linha.endswith("("):
            saida.append(linha)
            dentro, colunas = True, []
        elif dentro and linha.startswith(")"):
            saida.extend(sorted(colunas))
            saida.append(linha)
            dentro = False
        elif dentro:
            colunas.append(linha.rstrip(","))
        else:
            saida.append(linha)
    return saida


def ordem_das_colunas(texto):
    """{table: [column names in order]} as the dump creates them."""
    ordem, atual = {}, None
    for linha in texto.splitlines():
        m = re.match(r"^CREATE (?:UNLOGGED )?TABLE (\S+) \($", linha)
        if m:
            atual = m.group(1)
            ordem[atual] = []
        elif atual and linha.startswith(")"):
            atual = None
        elif atual and not linha.strip().startswith("CONSTRAINT "):
            ordem[atual].append(linha.split()[0])
    return ordem


def nome(chave):
    """"TABLE orben.x", "ACL of FUNCTION orben.f(integer)", "COMMENT of COLUMN orben.t.c"."""
    tipo, esquema, objeto = chave
    dono = ""
    m = re.match(r"^([A-Z][A-Z ]*?) (.*)$", objeto)
    if m and tipo in ("ACL", "COMMENT", "SECURITY LABEL"):
        dono, objeto = m.group(1) + " ", m.group(2)
        tipo += " of"
    return f"{tipo} {dono}{objeto}" if esquema == "-" else f"{tipo} {dono}{esquema}.{objeto}"


def compara(atualizado, novo):
    """(faults, warnings) between the upgraded database's dump and a fresh load's."""
    a, b = objetos(atualizado), objetos(novo)
    falhas, avisos = [], []
    for k in sorted(b.keys() - a.keys()):
        falhas.append(f"missing in the upgraded database: {nome(k)} (no upgrade script creates it)\n"
                      + "\n".join("    " + linha for linha in b[k]))
    for k in sorted(a.keys() - b.keys()):
        falhas.append(f"left over in the upgraded database: {nome(k)} (no schema file creates it: "
                      "an upgrade script should drop it, or not create it)\n" + "\n".join("    " + linha for linha in a[k]))
    for k in sorted(a.keys() & b.keys()):
        if a[k] != b[k]:
            diff = difflib.unified_diff(b[k], a[k], "fresh load", "upgraded", lineterm="", n=2)
            falhas.append(f"differs: {nome(k)}\n" + "\n".join("    " + linha for linha in diff))
    oa, ob = ordem_das_colunas(atualizado), ordem_das_colunas(novo)
    for tabela in sorted(oa.keys() & ob.keys()):
        if oa[tabela] != ob[tabela] and sorted(oa[tabela]) == sorted(ob[tabela]):
            avisos.append(f"column order of {tabela}: upgraded ({', '.join(oa[tabela])}) "
                          f"vs fresh load ({', '.join(ob[tabela])})")
    return falhas, avisos


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f1, open(sys.argv[2], encoding="utf-8") as f2:
        falhas, avisos = compara(f1.read(), f2.read())
    for aviso in avisos:
        print("warning: " + aviso)
    for falha in falhas:
        print(falha)
    sys.exit(1 if falhas else 0)
