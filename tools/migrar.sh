#!/usr/bin/env bash
# Creates a suite database, or upgrades one in place to the schema of this release.
#
#   migrar.sh list   [CONNINFO]   the upgrade scripts: applied, pending, changed since
#                                 applied, or recorded but unknown here (a newer release)
#   migrar.sh apply  [CONNINFO]   apply the pending scripts in name order, each once
#   migrar.sh create [CONNINFO]   load the schema files into an empty database and record
#                                 every upgrade script as already applied
#   migrar.sh mark   [CONNINFO]   record every upgrade script as applied without running
#                                 it (for a database loaded by hand from these schema files)
#
#   --dir FOLDER   the database scripts (FOLDER/schema, FOLDER/migrations); by default this
#                  repository's suite/database, or the installed package's copy
#
# CONNINFO is a libpq connection string ("host=db.example dbname=orben user=postgres");
# without it psql's PG* environment applies. Run it as the role that loaded the database
# (in the standard installation the server's superuser), whose default privileges give
# the working role its rights on new tables. Give a password through ~/.pgpass, never in
# CONNINFO: the command line is visible to every user of the machine.
#
# Upgrade scripts are suite/database/migrations/NNNN_descricao.sql. Each runs in one
# transaction together with its row in orben.migracao, so a failing script leaves the
# database as it was before it, and the run stops there. A script whose first line is
# "-- migracao: sem transacao" runs statement by statement (for what cannot run inside a
# transaction); it must then be safe to run again, since a failure leaves its earlier
# statements done and the script pending.
set -euo pipefail

here=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")" && pwd)
# The usage text is this header, under the name the command was installed as.
uso() {
  sed -n '2,18p' "$(readlink -f "${BASH_SOURCE[0]}")" | sed "s/^# \{0,1\}//; s/migrar\.sh/$(basename "$0")/g"
  exit "${1:-2}"
}

pasta=
cmd=
conn=
while [ $# -gt 0 ]; do
  case "$1" in
    --dir) [ -n "${2:-}" ] || uso; pasta=$2; shift 2 ;;
    --dir=*) pasta=${1#--dir=}; shift ;;
    -h|--help) uso 0 ;;
    -*) echo "migrar.sh: unknown option $1" >&2; uso ;;
    *) if [ -z "$cmd" ]; then cmd=$1; elif [ -z "$conn" ]; then conn=$1; else uso; fi; shift ;;
  esac
done
[ -n "$cmd" ] || uso
if [ -z "$pasta" ]; then
  for p in "$here/../suite/database" "$here/../share/orben-compras/database"; do
    [ -d "$p/schema" ] && { pasta=$p; break; }
  done
fi
[ -n "$pasta" ] && [ -d "$pasta/schema" ] || { echo "migrar.sh: no database scripts found (use --dir)" >&2; exit 2; }
pasta=$(cd "$pasta" && pwd)
case "$pasta" in *"'"*) echo "migrar.sh: the scripts' folder must not hold a quote in its path: $pasta" >&2; exit 2 ;; esac
migracoes="$pasta/migrations"

case "$conn" in
  *password*) echo "migrar.sh: warning: a password in the connection string can be read by other users of this machine; use ~/.pgpass" >&2 ;;
esac
conexao=()
[ -z "$conn" ] || conexao=(-d "$conn")
psql_() { PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning" psql -X -q -v ON_ERROR_STOP=1 "${conexao[@]}" "$@"; }

# The upgrade scripts in name order. A .sql file that does not follow the naming rule is
# refused rather than skipped: it would otherwise never be applied.
scripts=()
if [ -d "$migracoes" ]; then
  while IFS= read -r f; do
    nome=$(basename "$f")
    [[ "$nome" =~ ^[0-9]{4}_[a-z0-9_]+\.sql$ ]] || {
      echo "migrar.sh: $f: an upgrade script is named NNNN_descricao.sql (four digits, lower-case letters, digits and _)" >&2
      exit 1; }
    scripts+=("$nome")
  done < <(find "$migracoes" -maxdepth 1 -name '*.sql' | LC_ALL=C sort)
fi

sem_transacao() { head -n 1 "$migracoes/$1" | grep -qiE '^--[[:space:]]*migracao:[[:space:]]*sem transacao[[:space:]]*$'; }
soma() { sha256sum "$migracoes/$1" | cut -d' ' -f1; }

# A script that ends the runner's transaction itself would commit half of its work. The
# transaction commands are looked for outside routine bodies ($$...$$), quoted texts and
# comments, so a procedure that commits in its own body is not taken for one; the run
# also checks, after each script, that its transaction is still the one it began.
verifica_script() {
  local nome=$1
  sem_transacao "$nome" && return 0
  if perl -0777 -ne 's/(\$[A-Za-z_0-9]*\$).*?\1//gs; s/\x27(?:[^\x27]|\x27\x27)*\x27//gs; s{/\*.*?\*/}{}gs; s/--[^\n]*//g;
                    exit(/(?:\A|;)\s*(?:BEGIN|COMMIT|ROLLBACK|ABORT|END|START\s+TRANSACTION)\b[^;]*;/i ? 0 : 1)' \
       "$migracoes/$nome"; then
    echo "migrar.sh: $nome: BEGIN/COMMIT inside an upgrade script; the runner wraps each script in its own transaction" \
         "(a script that cannot run in one starts with the line \"-- migracao: sem transacao\")" >&2
    exit 1
  fi
}

# The recorded scripts of the database: "nome|soma|origem|aplicada_em|aplicada_por", or
# nothing when the database has no version table yet (an earlier release).
registradas() {
  psql_ -At -F '|' -c "SELECT to_regclass('orben.migracao') IS NOT NULL" | grep -qx t || return 0
  psql_ -At -F '|' -c "SELECT nome, soma, origem, to_char(aplicada_em, 'YYYY-MM-DD HH24:MI'), aplicada_por
                         FROM orben.migracao ORDER BY nome"
}

# SQL that records every script not yet recorded as part of the load (origem 'carga').
sql_marca() {
  local nome
  echo "BEGIN;"
  echo "\\i '$pasta/schema/005_migracoes.sql'"
  for nome in "${scripts[@]}"; do
    echo "INSERT INTO orben.migracao (nome, soma, origem) VALUES ('${nome%.sql}', '$(soma "$nome")', 'carga') ON CONFLICT (nome) DO NOTHING;"
  done
  echo "COMMIT;"
}

faz_list() {
  declare -A gravada=()
  local linha nome pendentes=0
  psql_ -At -c "SELECT to_regclass('orben.migracao') IS NOT NULL" | grep -qx t ||
    echo "(no version table: a database of a release before the upgrade scripts; every script is pending)"
  while IFS= read -r linha; do
    [ -n "$linha" ] || continue
    gravada[${linha%%|*}]=${linha#*|}
  done < <(registradas)
  for nome in "${scripts[@]}"; do
    nome=${nome%.sql}
    if [ -n "${gravada[$nome]+x}" ]; then
      IFS='|' read -r s origem quando quem <<<"${gravada[$nome]}"
      if [ "$s" != "$(soma "$nome.sql")" ]; then
        printf 'changed  %s  (%s %s by %s; the file differs from the one applied then)\n' "$nome" "$origem" "$quando" "$quem"
      else
        printf 'applied  %s  (%s %s by %s)\n' "$nome" "$origem" "$quando" "$quem"
      fi
      unset "gravada[$nome]"
    else
      printf 'pending  %s\n' "$nome"
      pendentes=$((pendentes + 1))
    fi
  done
  for nome in $(printf '%s\n' "${!gravada[@]}" | LC_ALL=C sort); do
    printf 'unknown  %s  (recorded in the database, no such script here: a newer release?)\n' "$nome"
  done
  echo "$pendentes pending"
}

faz_apply() {
  local nome sql
  for nome in "${scripts[@]}"; do verifica_script "$nome"; done
  psql_ -At -c "SELECT to_regclass('orben.config_orben') IS NOT NULL" | grep -qx t || {
    echo "migrar.sh: this database holds no suite database (orben.config_orben is missing); create it with: migrar.sh create" >&2
    exit 1; }
  # One session for the whole run: the advisory lock keeps two runs from applying the same
  # script, and each script is looked up again once the lock is held.
  sql=$(
    echo "SELECT pg_advisory_lock(hashtext('orben.migracao')) AS trava \\gset"
    echo "\\i '$pasta/schema/005_migracoes.sql'"
    for nome in "${scripts[@]}"; do
      local n=${nome%.sql}
      echo "SELECT NOT EXISTS (SELECT 1 FROM orben.migracao WHERE nome = '$n') AS pendente \\gset"
      echo "\\if :pendente"
      echo "\\echo 'migracao:$n'"
      if sem_transacao "$nome"; then
        echo "\\i '$migracoes/$nome'"
      else
        echo "BEGIN;"
        echo "SELECT txid_current() AS migracao_xid \\gset"
        echo "\\i '$migracoes/$nome'"
        echo "SELECT txid_current() <> :migracao_xid AS migracao_fora \\gset"
        echo "\\if :migracao_fora"
        echo "\\echo 'fora:$n'"
        echo "DO \$\$ BEGIN RAISE EXCEPTION 'the upgrade script ended the runner''s transaction itself'; END \$\$;"
        echo "\\endif"
      fi
      echo "INSERT INTO orben.migracao (nome, soma, origem) VALUES ('$n', '$(soma "$nome")', 'aplicada');"
      sem_transacao "$nome" || echo "COMMIT;"
      echo "\\echo 'aplicada:$n'"
      echo "\\endif"
    done
  )
  # psql's output goes through as it comes; the markers tell which script was running.
  local estado status linha
  estado=$(mktemp)
  set +e
  printf '%s\n' "$sql" | psql_ -f - 2>&1 | while IFS= read -r linha; do
    case "$linha" in
      migracao:*) echo "applying ${linha#migracao:}"; echo "S ${linha#migracao:}" >>"$estado" ;;
      aplicada:*) echo "A ${linha#aplicada:}" >>"$estado" ;;
      fora:*) echo "F ${linha#fora:}" >>"$estado" ;;
      *) echo "$linha" ;;
    esac
  done
  status=${PIPESTATUS[1]}
  set -e
  local aplicadas falhou
  aplicadas=$(grep -c '^A ' "$estado" || true)
  falhou=$(tail -n 1 "$estado" | sed -n 's/^[SF] //p')
  local fora
  fora=$(tail -n 1 "$estado" | sed -n 's/^F //p')
  rm -f "$estado"
  if [ "$status" -ne 0 ]; then
    if [ -n "$fora" ]; then
      echo "migrar.sh: $fora ended the runner's transaction itself (a COMMIT or BEGIN of its own): the statements it ran from there on are done, it stays pending; mend it, and the database by hand" >&2
    elif [ -n "$falhou" ]; then
      if sem_transacao "$falhou.sql"; then
        echo "migrar.sh: $falhou failed; it runs outside a transaction, so the statements before the error stay done and it stays pending; mend the cause and run apply again" >&2
      else
        echo "migrar.sh: $falhou failed and was rolled back; the database stays at the version before it ($aplicadas applied in this run)" >&2
      fi
    else
      echo "migrar.sh: the upgrade could not start (psql status $status)" >&2
    fi
    exit 1
  fi
  echo "$aplicadas applied"
}

case "$cmd" in
  list) faz_list ;;
  apply) faz_apply ;;
  mark) sql_marca | psql_ -f - >/dev/null; echo "${#scripts[@]} upgrade scripts recorded as applied" ;;
  create)
    psql_ -At -c "SELECT to_regnamespace('orben_mat') IS NULL" | grep -qx t || {
      echo "migrar.sh: the database already holds the suite's schemas; upgrade it with: migrar.sh apply" >&2
      exit 1; }
    for f in "$pasta"/schema/*.sql; do
      psql_ -f "$f" >/dev/null || { echo "migrar.sh: failed loading $f" >&2; exit 1; }
    done
    sql_marca | psql_ -f - >/dev/null
    ;;
  *) uso ;;
esac
