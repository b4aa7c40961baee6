#!/usr/bin/env bash
# Two clusters of their own in synchronous streaming replication (tools/pgcluster.sh
# standby). The mail service, given both servers with target_session_attrs=read-write,
# sends a queue of notifications; halfway the primary fails (an immediate stop) and the
# standby is promoted. Then every notification must end up sent and marked on the new
# primary, the marks committed before the failure must all be there unchanged (nothing
# committed is lost), and a notification may reach the SMTP server twice only if it was
# in flight at the failure (the documented case: accepted, not yet marked).
#
#   failover_correio.sh SUITE_MAIL SERVIDOR_SMTP_PY
set -euo pipefail
suite_mail=$1; servidor_smtp=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
pgc="$repo/tools/pgcluster.sh"
base=$(mktemp -d /tmp/compras-repl.XXXXXX)
chmod 755 "$base"
p="$base/primario"; s="$base/standby"; caixa="$base/smtp"
lote=3; total=60
mail_pid=; smtp_pid=
fim() {
  [ -z "$mail_pid" ] || kill "$mail_pid" 2>/dev/null || true
  [ -z "$smtp_pid" ] || kill "$smtp_pid" 2>/dev/null || true
  bash "$pgc" stop "$s" >/dev/null 2>&1 || true
  bash "$pgc" stop "$p" >/dev/null 2>&1 || true
  rm -rf "$base"
}
trap fim EXIT
falha() { echo "FAIL: $*" >&2; [ ! -f "$base/mail.log" ] || tail -n 30 "$base/mail.log" >&2; exit 1; }
eval "$(bash "$pgc" env "$p")"
q() { psql -X -qAt -h "$1/socket" -d orben -c "$2"; }

echo "== primary and synchronous standby"
bash "$pgc" reset "$p" --fast
bash "$pgc" load "$p" orben
bash "$pgc" standby "$s" "$p"
q "$p" "DO \$\$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'correio_repl') THEN
          CREATE ROLE correio_repl LOGIN IN ROLE orben_mail; END IF; END \$\$"
q "$p" "INSERT INTO orben.processo_notificacao (id_processo_notificacao, descricao) VALUES (2, 'Convites')"
q "$p" "INSERT INTO orben.notificacao (id_processo_notificacao, remetente, destinatario, assunto, mensagem)
        SELECT 2, 'compras@empresa.com.br', 'f' || i || '@exemplo.com', 'N' || i, 'Texto ' || i
          FROM generate_series(1, $total) i"

# The SMTP server takes a while per message, so the failure falls inside the batch.
mkdir -p "$caixa"
coproc SMTP { exec /usr/bin/python3 "$servidor_smtp" --pasta "$caixa" --atraso 0.1; }
smtp_pid=$SMTP_PID
read -r -t 30 palavra porta <&"${SMTP[0]}" && [ "$palavra" = PORTA ] || falha "the SMTP server did not start"

(umask 077; printf '[mail]\n' >"$base/mail.conf")  # the settings are all in the environment
ORBEN_MAIL_CONFIG="$base/mail.conf" \
ORBEN_MAIL_CONEXAO="host=$p/socket,$s/socket target_session_attrs=read-write dbname=orben user=correio_repl" \
ORBEN_SMTP_SERVIDOR=127.0.0.1 ORBEN_SMTP_PORTA=$porta ORBEN_SMTP_TLS=nenhum \
ORBEN_MAIL_LOTE=$lote ORBEN_MAIL_TEMPO_LIMITE=5 ORBEN_MAIL_ESPERA=1 \
  "$suite_mail" >"$base/mail.log" 2>&1 &
mail_pid=$!
recebidas() { find "$caixa" -name '*.json' | wc -l; }
n=0
until [ "$(recebidas)" -ge $((total / 3)) ]; do
  n=$((n + 1)); [ "$n" -lt 600 ] || falha "the mail service sent nothing"
  kill -0 "$mail_pid" 2>/dev/null || falha "the mail service stopped"
  sleep 0.1
done

echo "== the primary fails at $(recebidas) messages; the standby is promoted"
q "$p" "SELECT id_notificacao || ':' || data_envio FROM orben.notificacao WHERE enviado = 1 ORDER BY 1" >"$base/antes"
bash "$pgc" crash "$p"
bash "$pgc" promote "$s"

# Every notification sent and marked on the new primary. A reservation of the batch that
# was cut off lapses by itself (the service's claim time), so allow for it.
n=0
until [ "$(q "$s" "SELECT count(*) FROM orben.notificacao WHERE enviado = 1")" = "$total" ]; do
  n=$((n + 1)); [ "$n" -lt 300 ] || falha "not every notification was sent after the failover: $(q "$s" "SELECT count(*) FROM orben.notificacao WHERE enviado = 1") of $total"
  kill -0 "$mail_pid" 2>/dev/null || falha "the mail service stopped after the failover"
  sleep 1
done
echo "all $total marked sent on the new primary"

# Committed before the failure, still there as it was.
q "$s" "SELECT id_notificacao || ':' || data_envio FROM orben.notificacao WHERE enviado = 1 ORDER BY 1" >"$base/depois"
perdidas=$(comm -23 <(sort "$base/antes") <(sort "$base/depois"))
[ -z "$perdidas" ] || falha "marks committed before the failure are gone or changed: $perdidas"
echo "$(wc -l <"$base/antes") marks committed before the failure kept"

# Each notification reached the SMTP server; twice only for the ones in flight.
/usr/bin/python3 - "$caixa" "$total" "$lote" <<'PY'
import collections, glob, json, sys
pasta, total, lote = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
vezes = collections.Counter(json.load(open(f))["assunto"] for f in glob.glob(pasta + "/*.json"))
faltam = [f"N{i}" for i in range(1, total + 1) if vezes[f"N{i}"] == 0]
duas = sorted(a for a, n in vezes.items() if n > 1)
print(f"received {sum(vezes.values())} messages for {total} notifications; twice: {duas or 'none'}")
if faltam:
    sys.exit(f"FAIL: never received: {faltam}")
if len(duas) > lote or any(vezes[a] > 2 for a in duas):
    sys.exit(f"FAIL: more sent twice than were in flight at the failure: {duas}")
PY
echo "ok: the mail service went on through the failover"
