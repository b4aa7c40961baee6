#!/usr/bin/env bash
# Loads the schema and the demo data into a database of their own, as the run command
# does, and checks that the demo shows processes in every status of the list.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
db="demo_check_$$"
export PGOPTIONS="-c client_min_messages=warning"
psql -X -q -d postgres -c "CREATE DATABASE \"$db\""
trap 'psql -X -q -d postgres -c "DROP DATABASE IF EXISTS \"$db\" WITH (FORCE)" >/dev/null 2>&1 || true' EXIT
for f in "$repo"/suite/database/schema/*.sql "$repo"/suite/database/demo/*.sql; do
  psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$f" >/dev/null
done
statuses=$(psql -X -qAt -d "$db" -c "select string_agg(distinct codigo_situacao_compra::text, ',' order by codigo_situacao_compra::text) from orben_mat.processo_compra p, orben_mat.situacao_processo_compra(p.ano_processo, p.numero_processo)")
echo "statuses in the demo: $statuses"
[ "$statuses" = "1,2,3,4,5,6,7,8,9" ] || { echo "the demo must show every status" >&2; exit 1; }
# The run command's login is an ordinary buyer: only the working role's membership, and
# the demo's processes are listed in its session under that role.
rights=$(psql -X -qAt -d "$db" -c "select r.rolsuper or r.rolcreaterole or r.rolcreatedb or r.rolreplication or r.rolbypassrls, (select string_agg(g.rolname, ',') from pg_auth_members m join pg_roles g on g.oid = m.roleid where m.member = r.oid) from pg_roles r where r.rolname = 'comprador'")
echo "demo buyer: $rights"
[ "$rights" = "f|orben_user" ] || { echo "the demo's buyer must hold the working role's membership only" >&2; exit 1; }
listed=$(psql -X -qAt -U comprador -d "$db" -c "SET ROLE orben_user" -c "select count(*) from orben_mat.v_processo_compra where nome_usuario = 'COMPRADOR'")
[ "${listed:-0}" -gt 0 ] || { echo "the demo's buyer sees none of its processes" >&2; exit 1; }
# The demo's returned-goods credit of supplier 1, a participant of a pending process,
# settles against its two open titles to the cent in the buyer's session (rolled back).
credit=$(psql -X -qAt -U comprador -d "$db" -v ON_ERROR_STOP=1 <<'SQL'
SET ROLE orben_user;
BEGIN;
SELECT count(*) FROM orben_mat.cotacao_compra_fornecedor cf
  JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
  JOIN orben_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
 WHERE cf.codigo_fornecedor = 1 AND p.descricao = 'MATERIAL DE ESCRITÓRIO - REPOSIÇÃO DE DEZEMBRO'
   AND EXISTS (SELECT 1 FROM orben_fin.credito_pagar cr WHERE cr.codigo_fornecedor = 1 AND cr.data_identificacao IS NULL);
WITH c AS (SELECT cr.id_credito_pagar, cr.data FROM orben_fin.credito_pagar cr
             JOIN orben_mat.nota_devolucao d ON d.id_nota_devolucao = cr.id_nota_devolucao
            WHERE d.numero_nota_saida = 8200),
     p AS (INSERT INTO orben_fin.pagamento_fatura (sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto,
                                                   valor_liquido)
           SELECT t.sequencial_titulo_pagar, 2, c.data, pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar),
                  pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar)
             FROM orben_fin.titulo_pagar t, c WHERE t.numero_titulo IN ('7001/1', '7001/2') AND t.codigo_fornecedor = 1
           RETURNING id_pagamento_fatura)
INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura)
SELECT c.id_credito_pagar, p.id_pagamento_fatura FROM c, p;
SELECT count(*) FROM orben_fin.credito_pagar cr JOIN orben_mat.nota_devolucao d ON d.id_nota_devolucao = cr.id_nota_devolucao
 WHERE d.numero_nota_saida = 8200 AND cr.data_identificacao IS NOT NULL;
ROLLBACK;
SQL
)
echo "demo credit: $(echo $credit)"
[ "$(echo $credit)" = "1 1" ] || { echo "the demo's supplier credit must be pending on a pending process and settle to the cent" >&2; exit 1; }
# A pending process whose suppliers wait to be invited in each format, every one with a
# purchasing address for the composer.
invites=$(psql -X -qAt -d "$db" -c "select string_agg(cf.formato_envio || ':' || cf.enviou_proposta || ':' || exists(select 1 from orben_ven.entidade_email ee where ee.id_entidade = f.id_entidade and ee.tipo_mail = 'CP'), ',' order by cf.ordem) from orben_mat.processo_compra p join orben_mat.cotacao_compra c using (ano_processo, numero_processo) join orben_mat.cotacao_compra_fornecedor cf using (id_cotacao_compra) join orben_mat.fornecedor f using (codigo_fornecedor) where p.descricao like 'CONVITES%'")
[ "$invites" = "E:0:true,E:0:true,I:0:true,W:0:true" ] || { echo "the demo's invitation process is not ready: $invites" >&2; exit 1; }
echo "ok: demo loads"
# A buyer can add two approved requests that no process holds to a pending process.
pendentes=$(psql -X -qAt -U comprador -d "$db" -c "SET ROLE orben_user" -c "select count(*) from orben_mat.solicitacao_compra s where s.numero_processo is null and s.aprovado = 'S' and s.forma = 1 and s.data_baixa is null and s.codigo_empresa in (select p.codigo_empresa from orben_mat.v_processo_compra p where p.codigo_situacao_compra = 1)")
[ "${pendentes:-0}" -ge 2 ] || { echo "the demo needs two approved requests that no process holds" >&2; exit 1; }
echo "ok: demo has requests to add"
