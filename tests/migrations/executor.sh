#!/usr/bin/env bash
# tools/migrar.sh on a database cloned from the test template, with upgrade scripts of this
# test's own: a failing script leaves the database at the version before it; each script
# runs once, in name order, also when two runs start together; a script marked
# "sem transacao" runs outside a transaction; scripts that would break the rules are
# refused before anything runs; the template (loaded by pgcluster.sh load) counts every
# script of the repository as applied.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
migrar="$repo/tools/migrar.sh"
export PGOPTIONS="-c client_min_messages=warning"
db="migr_executor_$$"
tmp=$(mktemp -d)
trap 'psql -X -q -d postgres -c "DROP DATABASE IF EXISTS \"$db\" WITH (FORCE)" >/dev/null 2>&1 || true; rm -rf "$tmp"' EXIT
psql -X -q -d postgres -c "CREATE DATABASE \"$db\" TEMPLATE \"$COMPRAS_TEST_TEMPLATE\""

falha() { echo "FAIL: $*" >&2; exit 1; }
q() { psql -X -qAt -d "$db" -c "$1"; }
versoes() { q "SELECT string_agg(nome, ',' ORDER BY nome) FROM orben.migracao WHERE nome LIKE '9%'"; }

# The template: every script of the repository recorded, none pending.
saida=$(bash "$migrar" list "dbname=$db")
tail -n 1 <<<"$saida" | grep -qx '0 pending' || falha "the template has pending scripts: $saida"
[ "$(q "SELECT count(*) FROM orben.migracao WHERE origem <> 'carga'")" = 0 ] || falha "the template's scripts were not recorded as loaded"
[ "$(q "SELECT count(*) FROM orben.migracao")" = "$(find "$repo/suite/database/migrations" -maxdepth 1 -name '*.sql' | wc -l)" ] ||
  falha "the template does not record every script of the repository"
# The working role reads the version, never writes it.
q "SET ROLE orben_user; SELECT count(*) FROM orben.migracao" >/dev/null
psql -X -qAt -d "$db" -c "SET ROLE orben_user" -c "DELETE FROM orben.migracao" 2>/dev/null && falha "the working role may change the version"

# Scripts of this test's own, beside the real schema files.
mkdir -p "$tmp/db/migrations"
ln -s "$repo/suite/database/schema" "$tmp/db/schema"
m="$tmp/db/migrations"
cat >"$m/9001_tabela.sql" <<'SQL'
CREATE TABLE orben.teste_migracao (a integer);
INSERT INTO orben.teste_migracao VALUES (1);
SQL
cat >"$m/9002_falha.sql" <<'SQL'
CREATE TABLE orben.teste_migracao_2 (a integer);
ALTER TABLE orben.teste_migracao ADD COLUMN b integer;
UPDATE orben.teste_migracao SET a = 2;
SELECT 1 / (SELECT count(*) - 1 FROM orben.teste_migracao);
SQL
cat >"$m/9003_concorrente.sql" <<'SQL'
-- migracao: sem transacao
CREATE INDEX CONCURRENTLY IF NOT EXISTS teste_migracao_a ON orben.teste_migracao (a);
SQL

saida=$(bash "$migrar" --dir "$tmp/db" list "dbname=$db")
grep -q '^pending  9001_tabela$' <<<"$saida" && grep -q '^pending  9003_concorrente$' <<<"$saida" ||
  falha "list does not show the pending scripts: $saida"

# A failing script: rolled back whole, the run stops, the earlier one stays.
set +e
saida=$(bash "$migrar" --dir "$tmp/db" apply "dbname=$db" 2>&1); status=$?
set -e
echo "$saida"
[ "$status" -ne 0 ] || falha "a failing script reported success"
grep -q '9002_falha failed and was rolled back' <<<"$saida" || falha "the failing script is not named"
grep -q 'division by zero' <<<"$saida" || falha "the database's error is not shown"
[ "$(versoes)" = "9001_tabela" ] || falha "version after the failure: $(versoes)"
[ "$(q "SELECT to_regclass('orben.teste_migracao_2') IS NULL AND NOT EXISTS (SELECT 1 FROM pg_attribute WHERE attrelid = 'orben.teste_migracao'::regclass AND attname = 'b')")" = t ] ||
  falha "the failing script's changes stayed"
[ "$(q "SELECT string_agg(a::text, ',') FROM orben.teste_migracao")" = 1 ] || falha "the failing script's update stayed"
[ "$(q "SELECT to_regclass('orben.teste_migracao_a') IS NULL")" = t ] || falha "the script after the failing one ran"

# Mended, the run goes on from there; CREATE INDEX CONCURRENTLY proves the marked script
# ran outside a transaction.
sed -i 's|^SELECT 1 / .*$||' "$m/9002_falha.sql"
bash "$migrar" --dir "$tmp/db" apply "dbname=$db" | tee "$tmp/saida"
grep -qx '2 applied' "$tmp/saida" || falha "the mended run did not apply the two scripts left"
[ "$(versoes)" = "9001_tabela,9002_falha,9003_concorrente" ] || falha "versions: $(versoes)"
[ "$(q "SELECT string_agg(a::text, ',') FROM orben.teste_migracao")" = 2 ] || falha "a script ran twice or not at all"
[ "$(q "SELECT to_regclass('orben.teste_migracao_a') IS NOT NULL")" = t ] || falha "the index was not made"

# Two runs at once: each script once.
cat >"$m/9004_lenta.sql" <<'SQL'
SELECT pg_sleep(1);
UPDATE orben.teste_migracao SET a = a + 1;
SQL
bash "$migrar" --dir "$tmp/db" apply "dbname=$db" >"$tmp/r1" 2>&1 &
p1=$!
bash "$migrar" --dir "$tmp/db" apply "dbname=$db" >"$tmp/r2" 2>&1 || falha "the second run failed: $(cat "$tmp/r2")"
wait "$p1" || falha "the first run failed: $(cat "$tmp/r1")"
[ "$(q "SELECT string_agg(a::text, ',') FROM orben.teste_migracao")" = 3 ] || falha "two runs applied a script twice"
[ "$(cat "$tmp/r1" "$tmp/r2" | grep -c '^applying 9004_lenta$')" = 1 ] || falha "two runs both applied 9004"

# A script changed after it was applied is reported, not run again.
echo "-- edited" >>"$m/9001_tabela.sql"
saida=$(bash "$migrar" --dir "$tmp/db" list "dbname=$db")
grep -q '^changed  9001_tabela ' <<<"$saida" || falha "a changed script is not reported"

# Refused before anything runs: a transaction of the script's own, a name out of the rule.
printf 'CREATE TABLE orben.teste_migracao_5 (a int);\nCOMMIT;\n' >"$m/9005_commit.sql"
bash "$migrar" --dir "$tmp/db" apply "dbname=$db" 2>"$tmp/erro" && falha "a script with COMMIT was run"
grep -q '9005_commit.sql: BEGIN/COMMIT inside' "$tmp/erro" || falha "the COMMIT is not named: $(cat "$tmp/erro")"
rm "$m/9005_commit.sql"
echo 'SELECT 1;' >"$m/906_curto.sql"
bash "$migrar" --dir "$tmp/db" apply "dbname=$db" 2>"$tmp/erro" && falha "a script with a wrong name was accepted"
grep -q '906_curto.sql: an upgrade script is named NNNN_descricao.sql' "$tmp/erro" || falha "the wrong name is not named"
[ "$(q "SELECT to_regclass('orben.teste_migracao_5') IS NULL")" = t ] || falha "a refused script ran"
rm "$m/906_curto.sql"

# A procedure that commits in its own body is no transaction command of the script.
cat >"$m/9007_procedimento.sql" <<'SQL'
CREATE PROCEDURE orben.teste_migracao_proc() LANGUAGE plpgsql AS $$
BEGIN
  COMMIT;
END;
$$;
SQL
bash "$migrar" --dir "$tmp/db" apply "dbname=$db" >"$tmp/saida" 2>&1 || falha "a procedure with COMMIT was refused: $(cat "$tmp/saida")"
# A COMMIT the text does not show (run by \gexec) is caught when the script ends: the
# script is not recorded and the run stops.
printf "CREATE TABLE orben.teste_migracao_8 (a int);\nSELECT 'COMMIT' \\gexec\nSELECT 1;\n" >"$m/9008_escondido.sql"
bash "$migrar" --dir "$tmp/db" apply "dbname=$db" >"$tmp/saida" 2>&1 && falha "a script that committed by itself was recorded"
grep -q "9008_escondido ended the runner's transaction itself" "$tmp/saida" || falha "the early commit is not reported: $(cat "$tmp/saida")"
[ "$(versoes)" = "9001_tabela,9002_falha,9003_concorrente,9004_lenta,9007_procedimento" ] || falha "versions: $(versoes)"
echo "ok: migration runner"
