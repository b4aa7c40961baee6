#!/usr/bin/env bash
# Approves the purchase orders of a demo process released for approval, as the demo's
# manager (login gerente), standing in for the suite's approval workflow:
#
#   tools/aprova.sh 2026/3
#
# Then "Enviar O.C." of the purchase list sends them. Uses the demo cluster of run.sh.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
processo=${1:-}
if ! [[ "$processo" =~ ^([0-9]{4})/([0-9]+)$ ]]; then
  echo "usage: tools/aprova.sh YEAR/NUMBER   (the process number shown in the purchase list)" >&2
  exit 2
fi
ano=${BASH_REMATCH[1]}; numero=${BASH_REMATCH[2]}
if [ "$(id -u)" -eq 0 ]; then cluster=/var/tmp/compras-demo; else cluster="$repo/var/demo"; fi
[ -d "$cluster/data" ] || { echo "no demo cluster in $cluster: run tools/run.sh first" >&2; exit 1; }
bash "$repo/tools/pgcluster.sh" start "$cluster"
eval "$(bash "$repo/tools/pgcluster.sh" env "$cluster")"
psql -X -q -v ON_ERROR_STOP=1 -h "$PGHOST" -U gerente -d orben \
  -c "CALL orben_demo.aprovar_ordens_compra($ano, $numero)"
