#!/usr/bin/env bash
# Builds and runs the benchmarks against a private cluster of their own. The benchmark
# database holds the suite schema and, when the generator exists, generated data of the
# size given by BENCH_PROCESSOS (default 100000). Benchmarks of the module's own
# statements work as an ordinary buyer login (BENCH_LOGIN: membership of orben_user
# only, with the buyer logins' settings), as the module does.
#
#   tools/bench.sh [--dir FOLDER] [benchmark arguments...]
#
#   --dir FOLDER  where the cluster lives (default /tmp/compras-bench); several work trees
#                 or people can then run side by side. Extra arguments go to every
#                 benchmark (for example --benchmark_filter=Lista).
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cluster=/tmp/compras-bench
if [ "${1:-}" = "--dir" ]; then
  [ -n "${2:-}" ] || { echo "--dir needs a folder" >&2; exit 2; }
  cluster=$2; shift 2
elif [[ "${1:-}" == --dir=* ]]; then
  cluster=${1#--dir=}; shift
fi
bash "$repo/tools/setup.sh"
bash "$repo/tools/build.sh"
pgc="$repo/tools/pgcluster.sh"
mkdir -p "$cluster"; chmod 755 "$cluster"
cluster=$(cd "$cluster" && pwd)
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
    psql -X -q -c "VACUUM ANALYZE"
  fi
  if psql -X -qAt -c "select 1 from pg_proc p join pg_namespace n on n.oid = p.pronamespace where n.nspname = 'gerador' and p.proname = 'gera_cotacao' limit 1" | grep -q 1; then
    # The quotation screen's shapes (items x suppliers), found by bench_quotation through
    # their descriptions ("COTACAO GERADA 2000 X 30", ...).
    for forma in "2000 30" "10000 50" "2000 80"; do
      read -r itens fornecedores <<<"$forma"
      echo "Generating a quotation of $itens items and $fornecedores suppliers..."
      psql -X -q -c "select * from gerador.gera_cotacao(itens => $itens, fornecedores => $fornecedores)"
    done
    psql -X -q -c "VACUUM ANALYZE"
  fi
  # The buyer login the benchmarks work as: the working role's membership and nothing
  # more, with the settings the README gives buyer logins; the generated processes'
  # company is one it may use.
  psql -X -q -v ON_ERROR_STOP=1 <<'SQL'
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'comprador_bench') THEN
    CREATE ROLE comprador_bench LOGIN IN ROLE orben_user;
  END IF;
END $$;
ALTER ROLE comprador_bench SET jit = off;
INSERT INTO orben.usuario_empresa (usuario, codigo_empresa)
  SELECT 'COMPRADOR_BENCH', e.codigo_empresa FROM orben_fis.empresa e ON CONFLICT DO NOTHING;
SQL
  touch "$cluster/bench.stamp"
fi
export BENCH_LOGIN=comprador_bench
for b in "$repo"/build/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
