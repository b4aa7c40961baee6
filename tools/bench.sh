#!/usr/bin/env bash
# Builds and runs the benchmarks against a private cluster of their own. The benchmark
# database holds the suite schema and, when the generator exists, generated data of the
# size given by BENCH_PROCESSOS (default 100000). Extra arguments go to every benchmark.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/tools/setup.sh"
bash "$repo/tools/build.sh"
pgc="$repo/tools/pgcluster.sh"
cluster=/tmp/compras-bench
mkdir -p "$cluster"; chmod 755 "$cluster"
[ -d "$cluster/data" ] || bash "$pgc" init "$cluster" --fast
bash "$pgc" start "$cluster"
eval "$(bash "$pgc" env "$cluster")"
export PGDATABASE=bench
if [ ! -f "$cluster/bench.stamp" ] || [ -n "$(find "$repo/suite/database" -name '*.sql' -newer "$cluster/bench.stamp" | head -1)" ]; then
  bash "$pgc" load "$cluster" bench "$repo"/suite/database/generator/*.sql
  if psql -X -qAt -c "select 1 from pg_proc p join pg_namespace n on n.oid = p.pronamespace where n.nspname = 'gerador' and p.proname = 'gera' limit 1" | grep -q 1; then
    echo "Generating ${BENCH_PROCESSOS:-100000} processes..."
    n=${BENCH_PROCESSOS:-100000}
    psql -X -q -c "select gerador.gera(processos => $n, solicitacoes => $((n * 3)), materiais => 2000, fornecedores => 500, participantes => 3)"
  fi
  touch "$cluster/bench.stamp"
fi
for b in "$repo"/build/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
