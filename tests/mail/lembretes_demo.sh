#!/usr/bin/env bash
# On the demo: the quotation whose answer deadline has passed gets exactly one reminder per
# unfinished invited supplier at a real SMTP server, though two mail services run at once;
# none for the supplier that finished, and none again within the interval.
#
#   lembretes_demo.sh SUITE_MAIL SERVIDOR_SMTP_PY
set -euo pipefail
suite_mail=$1; servidor=$2
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
db="lembretes_demo_$$"
pasta=$(mktemp -d)
export PGOPTIONS="-c client_min_messages=warning"
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; psql -X -q -d postgres -c "DROP DATABASE IF EXISTS \"$db\" WITH (FORCE)" >/dev/null 2>&1 || true; rm -rf "$pasta"' EXIT
psql -X -q -d postgres -c "CREATE DATABASE \"$db\""
for f in "$repo"/suite/database/schema/*.sql "$repo"/suite/database/demo/*.sql; do
  psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$f" >/dev/null
done
sql() { psql -X -qAt -d "$db" -c "$1"; }

/usr/bin/python3 "$servidor" --pasta "$pasta/correio" </dev/null >"$pasta/saida" 2>&1 &
pid=$!
for _ in $(seq 1 100); do grep -q "^PORTA " "$pasta/saida" 2>/dev/null && break; sleep 0.1; done
porta=$(sed -n 's/^PORTA //p' "$pasta/saida")
[ -n "$porta" ] || { echo "the SMTP server did not start:"; cat "$pasta/saida"; exit 1; }

servico() {
  env XDG_CONFIG_HOME="$pasta/config" ORBEN_MAIL_CONFIG= \
      ORBEN_MAIL_CONEXAO="host=$PGHOST dbname=$db user=correio" ORBEN_SMTP_SERVIDOR=127.0.0.1 \
      ORBEN_SMTP_PORTA="$porta" ORBEN_SMTP_TLS=nenhum ORBEN_MAIL_ESPERA=1 \
      "$suite_mail" --ate-esvaziar
}
# The unfinished invited suppliers' purchasing addresses, and the finished one's.
esperados=$(sql "SELECT string_agg(ee.email, ',' ORDER BY ee.email)
                   FROM orben_mat.processo_compra p JOIN orben_mat.cotacao_compra c USING (ano_processo, numero_processo)
                   JOIN orben_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra)
                   JOIN orben_mat.fornecedor f USING (codigo_fornecedor)
                   JOIN orben_ven.entidade_email ee ON ee.id_entidade = f.id_entidade AND ee.tipo_mail = 'CP'
                  WHERE p.descricao LIKE 'LEMBRETES%' AND cf.enviou_proposta = 1 AND cf.encerrada_web = 0")
finalizou=$(sql "SELECT string_agg(ee.email, ',') FROM orben_mat.cotacao_compra_fornecedor cf
                   JOIN orben_mat.cotacao_compra c USING (id_cotacao_compra)
                   JOIN orben_mat.processo_compra p USING (ano_processo, numero_processo)
                   JOIN orben_mat.fornecedor f USING (codigo_fornecedor)
                   JOIN orben_ven.entidade_email ee ON ee.id_entidade = f.id_entidade AND ee.tipo_mail = 'CP'
                  WHERE p.descricao LIKE 'LEMBRETES%' AND cf.encerrada_web = 1")
processo=$(sql "SELECT ano_processo || '/' || numero_processo FROM orben_mat.processo_compra WHERE descricao LIKE 'LEMBRETES%'")
[ "$(echo "$esperados" | tr ',' '\n' | wc -l)" = 3 ] && [ -n "$finalizou" ] \
  || { echo "the demo's reminder process is not ready: [$esperados] [$finalizou]"; exit 1; }

# Two services at once.
servico >"$pasta/log1" 2>&1 & s1=$!
servico >"$pasta/log2" 2>&1 & s2=$!
wait "$s1" || { cat "$pasta/log1"; exit 1; }
wait "$s2" || { cat "$pasta/log2"; exit 1; }
cat "$pasta/log1" "$pasta/log2"

recebidos() {
  /usr/bin/python3 - "$pasta/correio" <<'PY'
import glob, json, sys
for f in sorted(glob.glob(sys.argv[1] + "/*.json")):
    m = json.load(open(f, encoding="utf-8"))
    print(",".join(m["para"]) + "\t" + m["assunto"] + "\t" + m["corpo"].replace("\r", "").replace("\n", " "))
PY
}
chegaram=$(recebidos)
echo "$chegaram" | cut -f1,2
[ "$(echo "$chegaram" | cut -f1 | sort | paste -sd,)" = "$esperados" ] \
  || { echo "expected one reminder to each of $esperados"; exit 1; }
echo "$chegaram" | cut -f2 | grep -qv "nº $processo aguarda" && { echo "a message other than the reminders"; exit 1; }
echo "$chegaram" | cut -f1 | grep -qF "$finalizou" && { echo "the supplier that finished was reminded"; exit 1; }
# The web supplier's link opens its own offer.
token=$(echo "$chegaram" | grep -o 'cotacao/[A-Za-z0-9_-]\{43\}' | cut -d/ -f2)
[ "$(echo "$token" | wc -w)" = 1 ] || { echo "expected one web link: $token"; exit 1; }
[ "$(sql "SELECT f.nome_fantasia FROM orben_mat.cotacao_compra_fornecedor cf JOIN orben_mat.fornecedor f USING (codigo_fornecedor)
          WHERE cf.id_cotacao_compra_fornecedor = web_cotacao.participacao(sha256(convert_to('$token', 'UTF8')))")" = ROLASUL ] \
  || { echo "the web link does not open ROLASUL's offer"; exit 1; }

# Within the interval: nothing more.
servico >"$pasta/log3" 2>&1 || { cat "$pasta/log3"; exit 1; }
[ "$(recebidos | wc -l)" = 3 ] || { echo "reminded again within the interval"; recebidos; exit 1; }
echo "ok: one reminder per unfinished supplier, none again"

# A day later on the suite's clock EMBAPAR has finished: the other two are reminded again.
sql "INSERT INTO orben.relogio_servidor (id, deslocamento) VALUES (1, interval '25 hours')
     ON CONFLICT (id) DO UPDATE SET deslocamento = excluded.deslocamento" >/dev/null
sql "UPDATE orben_mat.cotacao_compra_fornecedor cf SET encerrada_web = 1 FROM orben_mat.fornecedor f
      WHERE f.codigo_fornecedor = cf.codigo_fornecedor AND f.nome_fantasia = 'EMBAPAR'
        AND cf.id_cotacao_compra = (SELECT c.id_cotacao_compra FROM orben_mat.cotacao_compra c
                                      JOIN orben_mat.processo_compra p USING (ano_processo, numero_processo)
                                     WHERE p.descricao LIKE 'LEMBRETES%')" >/dev/null
embapar=$(sql "SELECT string_agg(ee.email, ',') FROM orben_mat.fornecedor f
                 JOIN orben_ven.entidade_email ee ON ee.id_entidade = f.id_entidade AND ee.tipo_mail = 'CP'
                WHERE f.nome_fantasia = 'EMBAPAR'")
servico >"$pasta/log4" 2>&1 || { cat "$pasta/log4"; exit 1; }
depois=$(recebidos | tail -n +4 | cut -f1 | sort | paste -sd,)
[ "$depois" = "$(echo "$esperados" | tr ',' '\n' | grep -vxF "$embapar" | paste -sd,)" ] \
  || { echo "a day later expected the two unfinished suppliers, got [$depois]"; exit 1; }
echo "ok: a day later, the supplier that finished meanwhile is left out"
