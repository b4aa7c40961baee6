#!/usr/bin/env bash
# The README's local SMTP server started in the background, as a person starts it (stdin
# not a pipe): it keeps listening on the port it was given until it is stopped.
set -euo pipefail
servidor=$1
pasta=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$pasta"' EXIT
porta=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
/usr/bin/python3 "$servidor" --pasta "$pasta" --porta "$porta" </dev/null >"$pasta/saida" 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" || { echo "the server quit:"; cat "$pasta/saida"; exit 1; }
grep -q "PORTA $porta" "$pasta/saida" || { echo "not on port $porta:"; cat "$pasta/saida"; exit 1; }
/usr/bin/python3 - "$porta" <<'PY'
import smtplib, sys
with smtplib.SMTP("127.0.0.1", int(sys.argv[1]), timeout=10) as s:
    s.sendmail("compras@orben.com.br", ["vendas@boavista.com.br"], "Subject: teste\r\n\r\nok\r\n")
PY
ls "$pasta"/*.json >/dev/null
kill "$pid"
wait "$pid" 2>/dev/null || true
echo ok
