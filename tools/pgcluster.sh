#!/usr/bin/env bash
# A private PostgreSQL 15 cluster in a folder of its own: socket only, no TCP.
#
#   pgcluster.sh init   DIR [--fast]   create the cluster (--fast: fsync off, for tests)
#   pgcluster.sh start  DIR            start it (the socket lives in DIR/socket)
#   pgcluster.sh stop   DIR            stop it
#   pgcluster.sh reset  DIR [--fast]   stop, remove and create it anew, then start
#   pgcluster.sh load   DIR DBNAME [EXTRA.sql...]
#                                      (re)create DBNAME and load suite/database/schema/*.sql in
#                                      name order (tools/migrar.sh create: every upgrade script
#                                      counts as applied), then the extra files
#   pgcluster.sh migrate DIR DBNAME    upgrade DBNAME in place (tools/migrar.sh apply)
#   pgcluster.sh env    DIR            print the PGHOST/PGUSER exports for this cluster
#   pgcluster.sh standby DIR PRIMARY   create DIR as a streaming standby of the cluster in the
#                                      folder PRIMARY and start it; PRIMARY's commits then wait
#                                      for it (synchronous replication)
#   pgcluster.sh promote DIR           make the standby in DIR a primary
#   pgcluster.sh crash  DIR            stop it at once, as a failing server would
#   pgcluster.sh crash-restart DIR     stop it at once, as a crash would (immediate mode, every
#                                      session cut), and start it again (tests of reconnecting)
#
# PostgreSQL refuses to run as root; under root the server runs as the `postgres`
# system user, and DIR must then lie where that user can reach it.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
pgbin=$(ls -d /usr/lib/postgresql/15/bin 2>/dev/null || dirname "$(command -v pg_ctl)")

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

db_user() {
  if [ "$(id -u)" -eq 0 ]; then echo postgres; else id -un; fi
}

cmd=${1:-}; dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { sed -n '2,23p' "$0"; exit 2; }
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
data="$dir/data"; sock="$dir/socket"; log="$dir/server.log"

do_init() {
  local fast=${1:-}
  rm -rf "$data" "$sock"
  mkdir -p "$data" "$sock"
  [ "$(id -u)" -eq 0 ] && chown -R postgres:postgres "$dir"
  as_owner "$pgbin/initdb" -A trust -E UTF8 --locale=C.UTF-8 -N -U "$(db_user)" -D "$data" >/dev/null
  {
    echo "listen_addresses = ''"
    echo "unix_socket_directories = '$sock'"
    echo "max_connections = 200"
    echo "datestyle = 'ISO, DMY'"
    if [ "$fast" = "--fast" ]; then
      echo "fsync = off"
      echo "synchronous_commit = off"
      echo "full_page_writes = off"
    fi
  } | as_owner tee -a "$data/postgresql.conf" >/dev/null
}

do_start() {
  if as_owner "$pgbin/pg_ctl" -D "$data" status >/dev/null 2>&1; then return 0; fi
  as_owner "$pgbin/pg_ctl" -D "$data" -l "$log" -w -t 60 start >/dev/null || {
    cat "$log" >&2; exit 1; }
}

do_stop() {
  [ -d "$data" ] || return 0
  as_owner "$pgbin/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true
}

do_standby() {
  local primario sock_p n=0
  primario=$(cd "$1" && pwd); sock_p="$primario/socket"
  do_stop
  rm -rf "$data" "$sock"
  mkdir -p "$data" "$sock"
  chmod 700 "$data"
  [ "$(id -u)" -eq 0 ] && chown -R postgres:postgres "$dir"
  as_owner "$pgbin/pg_basebackup" -h "$sock_p" -U "$(db_user)" -D "$data" -R -X stream -c fast
  # The copy carries the primary's settings; the socket folder is this cluster's own.
  echo "unix_socket_directories = '$sock'" | as_owner tee -a "$data/postgresql.conf" >/dev/null
  do_start
  until [ "$(psql -X -qAt -h "$sock_p" -U "$(db_user)" -d postgres \
               -c "SELECT count(*) FROM pg_stat_replication WHERE state = 'streaming'")" -gt 0 ]; do
    n=$((n + 1)); [ "$n" -lt 300 ] || { echo "the standby does not stream from $primario" >&2; exit 1; }
    sleep 0.1
  done
  # Every commit on the primary now waits until the standby has it.
  psql -X -q -h "$sock_p" -U "$(db_user)" -d postgres -c "ALTER SYSTEM SET synchronous_standby_names = '*'" \
       -c "ALTER SYSTEM SET synchronous_commit = on" -c "SELECT pg_reload_conf()" >/dev/null
}

# psql runs as the caller (it reads the repository's files); trust on the socket lets it in
# as the cluster's superuser.
psql_() { PGOPTIONS="-c client_min_messages=warning" psql -X -q -v ON_ERROR_STOP=1 -h "$sock" -U "$(db_user)" "$@"; }

do_load() {
  local db=$1; shift
  psql_ -d postgres -c "DROP DATABASE IF EXISTS \"$db\" WITH (FORCE)" -c "CREATE DATABASE \"$db\""
  bash "$here/migrar.sh" create "host=$sock dbname=$db user=$(db_user)" >/dev/null
  local f
  for f in "$@"; do
    [ -f "$f" ] || continue
    psql_ -d "$db" -f "$f" >/dev/null || { echo "failed loading $f" >&2; exit 1; }
  done
}

case "$cmd" in
  init)  do_init "${3:-}" ;;
  start) do_start ;;
  stop)  do_stop ;;
  reset) do_stop; do_init "${3:-}"; do_start ;;
  load)  [ -n "${3:-}" ] || { echo "load needs a database name" >&2; exit 2; }
         db=$3; shift 3; do_load "$db" "$@" ;;
  migrate) [ -n "${3:-}" ] || { echo "migrate needs a database name" >&2; exit 2; }
         bash "$here/migrar.sh" apply "host=$sock dbname=$3 user=$(db_user)" ;;
  standby) [ -n "${3:-}" ] || { echo "standby needs the primary's folder" >&2; exit 2; }
         do_standby "$3" ;;
  promote) as_owner "$pgbin/pg_ctl" -D "$data" -w -t 60 promote >/dev/null ;;
  crash) as_owner "$pgbin/pg_ctl" -D "$data" -m immediate -w stop >/dev/null ;;
  crash-restart)
         as_owner "$pgbin/pg_ctl" -D "$data" -m immediate -w stop >/dev/null
         do_start ;;
  env)   echo "export PGHOST='$sock' PGUSER='$(db_user)'" ;;
  *)     sed -n '2,23p' "$0"; exit 2 ;;
esac
