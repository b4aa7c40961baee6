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
  exec "$host" "host=$PGHOST dbname=$db user=comprador" "$@"
fi
echo "The demo database server is running (socket folder $PGHOST, database '$db')."
echo "The module and its host program are not built yet; connect as the demo's buyer with:"
echo "  psql -h '$PGHOST' -U comprador $db"
