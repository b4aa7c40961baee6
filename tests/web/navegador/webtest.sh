#!/usr/bin/env bash
# Browser test of the supplier's web quotation: a database cloned from the test template
# with a process and three suppliers, the web quotation service started on a free port as
# its own login, and Debian's Chromium driven by Playwright through the page. The filled
# invitation sheets go to a second instance of the service, which holds the sheets'
# secret (and a small size limit), on a process of their own.
#   webtest.sh SERVICE_BINARY SHEET_WRITER
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
servico=$1
convite=$2
[ -d "$here/node_modules/playwright-core" ] || { echo "Playwright is missing: run tools/setup.sh" >&2; exit 1; }
chromium=${CHROMIUM:-$(command -v chromium || true)}
[ -x "$chromium" ] || { echo "Chromium is missing: run tools/setup.sh" >&2; exit 1; }
node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)' ||
  { echo "Playwright needs Node.js 20 or later; this is $(node --version)" >&2; exit 1; }

db="webtest_$$"
work=$(mktemp -d)
pid=
pid_planilha=
fim() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  [ -n "$pid_planilha" ] && kill "$pid_planilha" 2>/dev/null && wait "$pid_planilha" 2>/dev/null || true
  psql -X -q -d postgres -c "DROP DATABASE IF EXISTS \"$db\" WITH (FORCE)" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap fim EXIT
psql -X -q -d postgres -c "CREATE DATABASE \"$db\" TEMPLATE \"$COMPRAS_TEST_TEMPLATE\""

ids=$(psql -X -qAt -v ON_ERROR_STOP=1 -d "$db" <<'SQL'
SELECT v.id || ' ' || compras_teste.participa(v.id, 9201) || ' ' || compras_teste.participa(v.id, 9202)
       || ' ' || compras_teste.participa(v.id, 9203)
  FROM (SELECT compras_teste.novo_processo(901, '{9101,9102}', '{10,4}') AS id) v;
SQL
)
read -r cotacao p1 p2 p3 <<<"$ids"

ids_planilha=$(psql -X -qAt -v ON_ERROR_STOP=1 -d "$db" <<'SQL'
SELECT compras_teste.participa(v.id, 9201) || ' ' || compras_teste.participa(v.id, 9202)
  FROM (SELECT compras_teste.novo_processo(901, '{9101,9102}', '{10,4}') AS id) v;
SQL
)
read -r q1 q2 <<<"$ids_planilha"

export COTACAO_WEB_CONEXAO="host=$PGHOST dbname=$db user=orben_web"
export COTACAO_WEB_ENDERECO=127.0.0.1 COTACAO_WEB_PORTA=0
export COMPRAS_USUARIO_PROCESSO_WEB=orben COMPRAS_SENHA_PROCESSO_WEB="teste-$RANDOM-$RANDOM"
segredo_planilha="planilha-$RANDOM-$RANDOM-$RANDOM"
unset COMPRAS_SEGREDO_PLANILHA

# inicia NAME [VAR=VALUE...]: starts an instance with the extra settings; its pid and port
# end up in pid_NAME and porta_NAME.
inicia() {
  local nome=$1; shift
  env "$@" "$servico" >"$work/$nome.out" 2>"$work/$nome.err" &
  local p=$!
  printf -v "pid_$nome" '%s' "$p"
  for _ in $(seq 1 100); do
    grep -q '^listening on' "$work/$nome.out" 2>/dev/null && break
    kill -0 "$p" 2>/dev/null || { cat "$work/$nome.err" >&2; exit 1; }
    sleep 0.1
  done
  local n
  n=$(sed -n 's/^listening on \([0-9]*\)$/\1/p' "$work/$nome.out")
  [ -n "$n" ] || { echo "the service did not start" >&2; cat "$work/$nome.err" >&2; exit 1; }
  printf -v "porta_$nome" '%s' "$n"
}
inicia web
pid=$pid_web porta=$porta_web
inicia planilha COMPRAS_SEGREDO_PLANILHA="$segredo_planilha" COTACAO_WEB_TAMANHO_PLANILHA=1048576
# The module reads both addresses from the company's purchasing parameters.
psql -X -q -v ON_ERROR_STOP=1 -d "$db" -c "UPDATE orben_mat.parametro_materiais
   SET utiliza_processo_web = 1, url_processo_web = 'http://127.0.0.1:$porta/cotacao/',
       url_criptografia_cotacao = 'http://127.0.0.1:$porta/token/' WHERE codigo_empresa = 901"

status=0
WEB_DB="$db" WEB_COTACAO="$cotacao" WEB_P1="$p1" WEB_P2="$p2" WEB_P3="$p3" CHROMIUM="$chromium" \
  WEB_PLANILHA_PORTA="$porta_planilha" WEB_Q1="$q1" WEB_Q2="$q2" PLANILHA_CONVITE="$convite" \
  COMPRAS_SEGREDO_PLANILHA="$segredo_planilha" WEB_TRABALHO="$work" \
  node --test --test-concurrency=1 "$here/cotacao.test.mjs" "$here/planilha.test.mjs" || status=$?
# Secrets never reach the log.
for log in "$work/web.err" "$work/planilha.err"; do
  if grep -q -- "$COMPRAS_SENHA_PROCESSO_WEB" "$log"; then echo "the password reached the log" >&2; status=1; fi
  if grep -q -- "$segredo_planilha" "$log"; then echo "the sheets' secret reached the log" >&2; status=1; fi
  if grep -Eq '/cotacao/[A-Za-z0-9_-]{43}' "$log"; then echo "a token reached the log" >&2; status=1; fi
done
exit $status
