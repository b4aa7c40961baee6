#!/usr/bin/env bash
# The run command: installs what is missing, builds, starts the private demo database
# server, (re)loads the demo database when its scripts changed, and runs the module in
# the host program on it.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$repo/tools/setup.sh"
bash "$repo/tools/build.sh"

pgc="$repo/tools/pgcluster.sh"
if [ "$(id -u)" -eq 0 ]; then
  cluster=/var/tmp/compras-demo      # reachable by the postgres user
else
  cluster="$repo/var/demo"
fi
db=orben
if [ ! -d "$cluster/data" ]; then
  mkdir -p "$cluster"; chmod 755 "$cluster"
  bash "$pgc" init "$cluster"
fi
bash "$pgc" start "$cluster"
eval "$(bash "$pgc" env "$cluster")"

# Reload when any database script is newer than the last load.
stamp="$cluster/loaded.stamp"
if [ ! -f "$stamp" ] || [ -n "$(find "$repo/suite/database" -name '*.sql' -newer "$stamp" | head -1)" ]; then
  echo "Loading the demo database '$db'..."
  bash "$pgc" load "$cluster" "$db" "$repo"/suite/database/demo/*.sql
  touch "$stamp"
fi

# The secret that signs the invitation sheets (so that a filled sheet can be read back
# into its offer, by the buyer or on the web page): made once per demo cluster, kept like
# the account's password; the module and the web quotation service read it from the
# environment.
planilha="$cluster/planilha.segredo"
if [ ! -s "$planilha" ]; then
  (umask 077; head -c 32 /dev/urandom | base64 | tr -d '/+=' >"$planilha")
fi
export COMPRAS_SEGREDO_PLANILHA="${COMPRAS_SEGREDO_PLANILHA:-$(cat "$planilha")}"

# The suppliers' web quotation service, beside the demo on http://127.0.0.1:8470 (the
# demo company's purchasing parameters point there). It logs in as its own database user
# and shares with the module a token-service account whose password is made once per
# demo cluster and kept in a file only its owner reads.
web="$repo/build/suite/web/cotacao-web"
web_pid=
if [ -x "$web" ]; then
  conta="$cluster/cotacao-web.senha"
  if [ ! -s "$conta" ]; then
    (umask 077; head -c 24 /dev/urandom | base64 | tr -d '/+=' >"$conta")
  fi
  export COMPRAS_USUARIO_PROCESSO_WEB=orben COMPRAS_SENHA_PROCESSO_WEB="$(cat "$conta")"
  COTACAO_WEB_CONEXAO="host=$PGHOST dbname=$db user=orben_web" COTACAO_WEB_PORTA=8470 \
    "$web" >/dev/null 2>"$cluster/cotacao-web.log" &
  web_pid=$!
  trap '[ -n "$web_pid" ] && kill "$web_pid" 2>/dev/null || true' EXIT
  echo "Web quotation service on http://127.0.0.1:8470 (log: $cluster/cotacao-web.log)"
fi

# The module runs as the demo's buyer, an ordinary login that holds only the working
# role's membership; never as the cluster's superuser that loaded the database.
host="$repo/build/suite/host/suite-host"

# With COMPRAS_MAIL=1 the suite's mail service runs beside the module, under the demo's
# mail login, for as long as the module does: it sends the queue to the SMTP server of
# ORBEN_SMTP_SERVIDOR (and ORBEN_SMTP_PORTA, ORBEN_SMTP_TLS, ...), or with none set only
# logs what it would send. Its log is $cluster/mail.log.
mail_pid=
mail="$repo/build/suite/mail/suite-mail"
if [ "${COMPRAS_MAIL:-}" = 1 ] && [ -x "$mail" ] && [ -x "$host" ]; then
  ORBEN_MAIL_CONEXAO="host=$PGHOST dbname=$db user=correio" "$mail" >>"$cluster/mail.log" 2>&1 &
  mail_pid=$!
  echo "The mail service runs (log: $cluster/mail.log)."
  status=0
  "$host" "host=$PGHOST dbname=$db user=comprador" "$@" || status=$?
  kill "$mail_pid" 2>/dev/null || true
  wait "$mail_pid" 2>/dev/null || true
  exit "$status"
fi
if [ -x "$host" ]; then
  "$host" "host=$PGHOST dbname=$db user=comprador" "$@"
  exit $?
fi
echo "The demo database server is running (socket folder $PGHOST, database '$db')."
echo "The module and its host program are not built yet; connect as the demo's buyer with:"
echo "  psql -h '$PGHOST' -U comprador $db"
