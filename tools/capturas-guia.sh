#!/usr/bin/env bash
# The user guide's screenshots, from the real screens on a fresh demo database, offscreen.
#
#   tools/capturas-guia.sh            rewrites the committed pictures in docs/guia/imagens
#   tools/capturas-guia.sh DIR        writes them into DIR (CI: the build folder) and checks
#
# The demo is loaded into a throwaway database of the cluster PGHOST points to; without
# PGHOST, of the demo cluster that tools/run.sh uses (started when needed). Fails when a
# screen cannot be opened or a picture is missing.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
saida=${1:-$repo/docs/guia/imagens}
programa=${COMPRAS_CAPTURAS_GUIA:-$repo/build/tests/guia/capturas_guia}
if [ -z "${COMPRAS_CAPTURAS_GUIA:-}" ]; then
  bash "$repo/tools/build.sh" >/dev/null
fi
if [ -z "${PGHOST:-}" ]; then
  if [ "$(id -u)" -eq 0 ]; then cluster=/var/tmp/compras-demo; else cluster="$repo/var/demo"; fi
  if [ ! -d "$cluster/data" ]; then
    mkdir -p "$cluster"; chmod 755 "$cluster"
    bash "$repo/tools/pgcluster.sh" init "$cluster"
  fi
  bash "$repo/tools/pgcluster.sh" start "$cluster"
  eval "$(bash "$repo/tools/pgcluster.sh" env "$cluster")"
fi
export QT_QPA_PLATFORM=offscreen PGOPTIONS="-c client_min_messages=warning"

db="guia_capturas_$$"
psql -X -q -d postgres -c "CREATE DATABASE \"$db\""
trap 'psql -X -q -d postgres -c "DROP DATABASE IF EXISTS \"$db\" WITH (FORCE)" >/dev/null 2>&1 || true' EXIT
for f in "$repo"/suite/database/schema/*.sql "$repo"/suite/database/demo/*.sql; do
  psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$f" >/dev/null
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"; psql -X -q -d postgres -c "DROP DATABASE IF EXISTS \"$db\" WITH (FORCE)" >/dev/null 2>&1 || true' EXIT
"$programa" "$tmp" "$db"
# Every picture the guide shows must have been made.
faltam=0
for f in $(grep -oh 'imagens/[0-9a-z_]*\.png' "$repo"/docs/guia/*.md | sort -u); do
  if [ ! -s "$tmp/$(basename "$f")" ]; then echo "missing screenshot: $f" >&2; faltam=1; fi
done
[ "$faltam" -eq 0 ]
mkdir -p "$saida"
rm -f "$saida"/*.png
cp "$tmp"/*.png "$saida"/
echo "screenshots in $saida: $(ls "$saida" | wc -l)"
