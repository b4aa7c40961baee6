"""Upgrades a database of the previous release in place and compares it with a fresh one.

1. Builds a database from the schema files and demo data of the previous release (a commit
   of this repository, read with `git archive`), and keeps an untouched copy of it.
2. Upgrades it with tools/migrar.sh apply (whatever upgrade scripts exist now).
3. Its catalog must equal a fresh load of the current schema files (catalogo.py names each
   object that differs), and every table the scripts do not declare as changed must hold
   the same rows as the copy, compared on the columns both have (so an added column with a
   default passes, a changed value does not). A script declares the tables whose existing
   values it means to change with a line "-- migracao: altera schema.tabela, ...".

    python3 atualizacao.py REPO COMMIT        (PGHOST/PGUSER: a server to work on)
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogo  # noqa: E402

AMBIENTE = dict(os.environ, PGOPTIONS="-c client_min_messages=warning")


def psql(banco, *args, entrada=None):
    r = subprocess.run(["psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", banco, *args], input=entrada,
                       capture_output=True, text=True, env=AMBIENTE)
    if r.returncode != 0:
        raise RuntimeError(f"psql on {banco} failed: {' '.join(args)[:200]}\n{r.stderr}")
    return r.stdout


def carrega(banco, arquivos):
    for f in arquivos:
        try:
            psql(banco, "-f", f)
        except RuntimeError as e:
            raise RuntimeError(f"loading {f} of the previous release failed:\n{e}") from None


def tabelas(banco):
    """{schema.table: [quoted columns]} of the ordinary tables of the suite's schemas."""
    saida = psql(banco, "-At", "-F", "|", "-c", """
        SELECT quote_ident(n.nspname) || '.' || quote_ident(c.relname),
               string_agg(quote_ident(a.attname), ',' ORDER BY a.attnum)
          FROM pg_class c
          JOIN pg_namespace n ON n.oid = c.relnamespace
          JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
         WHERE c.relkind = 'r' AND n.nspname NOT IN ('pg_catalog', 'information_schema')
           AND n.nspname NOT LIKE 'pg\\_%'
         GROUP BY 1""")
    return {t: cols.split(",") for t, cols in (linha.split("|", 1) for linha in saida.splitlines() if linha)}


def somas(banco, consultas):
    """Runs {key: query returning one text} in one session; {key: text}."""
    if not consultas:
        return {}
    chaves = list(consultas)
    sql = "\n".join(f"SELECT {i} || '|' || ({consultas[k]});" for i, k in enumerate(chaves))
    saida = psql(banco, "-At", "-f", "-", entrada=sql)
    resultado = {}
    for linha in saida.splitlines():
        i, valor = linha.split("|", 1)
        resultado[chaves[int(i)]] = valor
    return resultado


def soma_tabela(tabela, colunas):
    linha = "ROW(" + ", ".join(colunas) + ")::text"
    return (f"SELECT count(*) || '|' || md5(coalesce(string_agg(x, E'\\n' ORDER BY x), '')) "
            f"FROM (SELECT {linha} AS x FROM {tabela}) q")


def soma_coluna(tabela, coluna):
    return f"SELECT md5(coalesce(string_agg(x, E'\\n' ORDER BY x), '')) FROM (SELECT {coluna}::text AS x FROM {tabela}) q"


def declaradas(pasta):
    """Tables the upgrade scripts say they change: {schema.table: script}."""
    resultado = {}
    for f in sorted(glob.glob(os.path.join(pasta, "*.sql"))):
        with open(f, encoding="utf-8") as arquivo:
            for linha in arquivo:
                m = re.match(r"^--\s*migracao:\s*altera\s+(.+)$", linha.strip(), re.I)
                if m:
                    for t in m.group(1).split(","):
                        if t.strip():
                            resultado[t.strip().lower()] = os.path.basename(f)
    return resultado


def compara_dados(original, atualizado, mudam):
    """Faults: tables whose common columns do not hold the same rows after the upgrade."""
    antes, depois = tabelas(original), tabelas(atualizado)
    falhas, comuns = [], {}
    for t, cols in sorted(antes.items()):
        if t not in depois:
            continue  # dropped on purpose: the catalog comparison checks it against a fresh load
        if t.replace('"', "") in mudam:
            print(f"data: {t} not compared ({mudam[t.replace(chr(34), '')]} declares it changed)")
            continue
        comuns[t] = [c for c in cols if c in depois[t]]
    consultas = {t: soma_tabela(t, c) for t, c in comuns.items()}
    a, b = somas(original, consultas), somas(atualizado, consultas)
    diferentes = [t for t in comuns if a[t] != b[t]]
    for t in diferentes:
        por_coluna = {c: soma_coluna(t, c) for c in comuns[t]}
        ca, cb = somas(original, por_coluna), somas(atualizado, por_coluna)
        colunas = [c for c in comuns[t] if ca[c] != cb[c]]
        linhas_a, linhas_b = a[t].split("|")[0], b[t].split("|")[0]
        falhas.append(f"data of {t} changed: rows {linhas_a} before, {linhas_b} after; "
                      f"columns that differ: {', '.join(colunas) or '(none alone: the rows pair differently)'} "
                      "(if an upgrade script means it, it declares \"-- migracao: altera " + t + "\")")
    print(f"data: {len(comuns) - len(diferentes)} of {len(comuns)} tables hold the same rows")
    return falhas


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    repo, commit = sys.argv[1], sys.argv[2]
    existe = subprocess.run(["git", "-C", repo, "cat-file", "-e", f"{commit}^{{commit}}"], capture_output=True)
    if existe.returncode != 0:
        sys.exit(f"FAIL: the previous release, commit {commit}, is not in the history of {repo}: this test needs "
                 "the repository with its history (a full clone; `git fetch --unshallow` in a shallow one)")
    sufixo = os.getpid()
    antiga, copia, nova = f"migr_antiga_{sufixo}", f"migr_original_{sufixo}", f"migr_nova_{sufixo}"
    migrar = os.path.join(repo, "tools", "migrar.sh")
    falhas = []
    with tempfile.TemporaryDirectory() as tmp:
        os.chmod(tmp, 0o755)
        arquivo = subprocess.run(["git", "-C", repo, "archive", "--format=tar", commit, "suite/database"],
                                 capture_output=True, check=True).stdout
        subprocess.run(["tar", "-x", "-C", tmp], input=arquivo, check=True)
        anterior = os.path.join(tmp, "suite", "database")
        try:
            psql("postgres", "-c", f'CREATE DATABASE "{nova}"')
            arquivos = (sorted(glob.glob(os.path.join(anterior, "schema", "*.sql")))
                        + sorted(glob.glob(os.path.join(anterior, "demo", "*.sql"))))
            for tentativa in (1, 2):
                psql("postgres", "-c", f'DROP DATABASE IF EXISTS "{antiga}" WITH (FORCE)', "-c", f'CREATE DATABASE "{antiga}"')
                try:
                    carrega(antiga, arquivos)
                    break
                except RuntimeError as e:
                    # The demo's logins are cluster-wide: another test loading a demo at the
                    # same moment may collide with their creation once.
                    if tentativa == 2 or not re.search(r"tuple concurrently updated|pg_authid", str(e)):
                        raise
            psql("postgres", "-c", f'CREATE DATABASE "{copia}" TEMPLATE "{antiga}"')

            r = subprocess.run(["bash", migrar, "apply", f"dbname={antiga}"], capture_output=True, text=True)
            print(r.stdout + r.stderr)
            if r.returncode != 0:
                sys.exit(f"FAIL: upgrading the previous release's database failed (status {r.returncode})")
            lista = subprocess.run(["bash", migrar, "list", f"dbname={antiga}"], capture_output=True, text=True,
                                   check=True).stdout
            if not lista.rstrip().endswith("0 pending") or re.search(r"^(changed|unknown) ", lista, re.M):
                falhas.append("after the upgrade the version table is not complete:\n" + lista)
            again = subprocess.run(["bash", migrar, "apply", f"dbname={antiga}"], capture_output=True, text=True)
            if again.returncode != 0 or not again.stdout.rstrip().endswith("0 applied"):
                falhas.append("a second apply did something:\n" + again.stdout + again.stderr)

            subprocess.run(["bash", migrar, "create", f"dbname={nova}"], check=True)
            dumps = {}
            for b in (antiga, nova):
                dumps[b] = subprocess.run(["pg_dump", "--schema-only", "-d", b], capture_output=True, text=True,
                                          check=True).stdout
            erros, avisos = catalogo.compara(dumps[antiga], dumps[nova])
            for aviso in avisos:
                print("warning: " + aviso)
            falhas += ["catalog: " + e for e in erros]
            if not erros:
                print("catalog: the upgraded database equals a fresh load")
            falhas += compara_dados(copia, antiga, declaradas(os.path.join(repo, "suite", "database", "migrations")))
        finally:
            for b in (antiga, copia, nova):
                psql("postgres", "-c", f'DROP DATABASE IF EXISTS "{b}" WITH (FORCE)')
    if falhas:
        print(f"\nFAIL: {len(falhas)} difference(s) between the upgraded database and the expected one:\n")
        print("\n\n".join(falhas))
        sys.exit(1)
    print("ok: the previous release's database upgrades to the current schema and keeps its data")


if __name__ == "__main__":
    main()
