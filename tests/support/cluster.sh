#!/usr/bin/env bash
# ctest fixture: start a throwaway cluster and load the template database, or stop and
# remove it.
#   cluster.sh start DIR TEMPLATE [duravel]
#                    duravel: commits wait for the WAL flush (synchronous_commit on), for the
#                    tests that crash the server and count what was committed before it
#   cluster.sh stop  DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
pgc="$repo/tools/pgcluster.sh"
case "$1" in
  start)
    dir=$2; template=$3
    bash "$pgc" stop "$dir" || true
    rm -rf "$dir"; mkdir -p "$dir"; chmod 755 "$dir"
    bash "$pgc" reset "$dir" --fast
    bash "$pgc" load "$dir" "$template" "$repo"/tests/fixtures/*.sql
    eval "$(bash "$pgc" env "$dir")"
    psql -X -q -d postgres -c "ALTER DATABASE \"$template\" WITH IS_TEMPLATE true ALLOW_CONNECTIONS false"
    if [ "${4:-}" = duravel ]; then
      psql -X -q -d postgres -c "ALTER SYSTEM SET synchronous_commit = on" -c "SELECT pg_reload_conf()" >/dev/null
    fi
    ;;
  stop)
    bash "$pgc" stop "$2"
    rm -rf "$2"
    ;;
  *) echo "usage: cluster.sh start DIR TEMPLATE | stop DIR" >&2; exit 2 ;;
esac
