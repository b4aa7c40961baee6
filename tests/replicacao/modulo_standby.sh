#!/usr/bin/env bash
# Two clusters of this test's own in synchronous streaming replication (tools/pgcluster.sh
# standby) for the module's connections: runs ModuloStandbyTest with their folders.
#
#   modulo_standby.sh TEST_PROGRAM
set -euo pipefail
programa=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
pgc="$repo/tools/pgcluster.sh"
base=$(mktemp -d /tmp/compras-repl-modulo.XXXXXX)
chmod 755 "$base"
p="$base/primario"; s="$base/standby"
fim() {
  bash "$pgc" stop "$s" >/dev/null 2>&1 || true
  bash "$pgc" stop "$p" >/dev/null 2>&1 || true
  rm -rf "$base"
}
trap fim EXIT
eval "$(bash "$pgc" env "$p")"
bash "$pgc" reset "$p" --fast
# The test fixture's registers: the companies the session set-up selects.
bash "$pgc" load "$p" orben "$repo/tests/fixtures/010_cadastros.sql"
bash "$pgc" standby "$s" "$p"
COMPRAS_REPL_PRIMARIO=$p COMPRAS_REPL_STANDBY=$s COMPRAS_REPL_PGCLUSTER=$pgc QT_QPA_PLATFORM=offscreen "$programa"
