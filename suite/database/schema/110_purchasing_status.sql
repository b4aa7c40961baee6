-- Status of a purchase process as the process list shows it, derived from its purchase
-- orders and its SITUACAO. The rules live only here: the list, the screens and the tests
-- all read them through orben_mat.situacao_ordens_compra.
--
-- Codes, tried in this order (the first that holds wins):
--   9 Baixadas               an order written off with a line never received
--   8 Recebimento Integral   at least one order, each written off or fully received
--   7 Recebimento Parcial    an open order with a line short of its quantity and a delivery
--   6 Recebimento em Atraso  a sent order due before today without delivery
--   5 Aguardando Recebimento a sent order due today or later without delivery
--   4 Reprovado              at least one order, all rejected
--   3 Aprovado               an approved order not yet sent
--   2 Liberado Aprovação     released (SITUACAO 'E') with an undecided order
--   1 Pendente               no order, or orders while SITUACAO is not 'E'
--   empty                    none of the above; labelled "Baixadas" as well

-- Label of a status code.
CREATE FUNCTION orben_mat.descricao_situacao_compra(p_codigo integer) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_codigo
           WHEN 1 THEN 'Pendente'
           WHEN 2 THEN 'Liberado Aprovação'
           WHEN 3 THEN 'Aprovado'
           WHEN 4 THEN 'Reprovado'
           WHEN 5 THEN 'Aguardando Recebimento'
           WHEN 6 THEN 'Recebimento em Atraso'
           WHEN 7 THEN 'Recebimento Parcial'
           WHEN 8 THEN 'Recebimento Integral'
           ELSE 'Baixadas'
         END
$$;

-- The status code of one process and its orders as text ("year/number" joined by "; " in
-- number order, as pkg_cotacao_compra.concatena_ordem_compra gives them), from one pass
-- over the process's orders. Written as one plain SELECT so that a list calling it
-- through LATERAL gets it inlined into its own plan: each process then costs one index
-- probe on its orders and, per order, one on its lines (read from the index alone) and
-- one on its deliveries.
CREATE FUNCTION orben_mat.situacao_ordens_compra(p_ano_processo integer,
                                                 p_numero_processo integer,
                                                 p_situacao text)
RETURNS TABLE (codigo_situacao_compra integer, ordens_compra text)
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN bool_or(o.baixada AND o.linha_nao_recebida) THEN 9
           WHEN count(*) > 0 AND bool_and(o.baixada OR NOT o.linha_divergente) THEN 8
           WHEN bool_or(NOT o.baixada AND o.linha_pendente AND o.entregue) THEN 7
           WHEN bool_or(o.enviada = 1 AND o.previsao_entrega < o.hoje AND NOT o.entregue) THEN 6
           WHEN bool_or(o.enviada = 1 AND o.previsao_entrega >= o.hoje AND NOT o.entregue) THEN 5
           WHEN count(*) > 0 AND bool_and(o.aprovado IS NOT DISTINCT FROM 'N') THEN 4
           WHEN bool_or(o.aprovado = 'S' AND o.enviada = 0) THEN 3
           WHEN p_situacao = 'E' AND bool_or(o.aprovado IS NULL) THEN 2
           WHEN count(*) = 0 OR p_situacao IS DISTINCT FROM 'E' THEN 1
         END,
         string_agg(o.ano_ordem_compra || '/' || o.numero_ordem_compra, '; '
                    ORDER BY o.numero_ordem_compra)
    FROM (
      SELECT oc.ano_ordem_compra, oc.numero_ordem_compra, oc.aprovado, oc.enviada,
             oc.previsao_entrega,
             -- uncorrelated: evaluated once per query, not per order
             (SELECT date_trunc('day', orben.sysdate())) AS hoje,
             oc.data_baixa IS NOT NULL AS baixada,
             COALESCE(i.nao_recebida, false) AS linha_nao_recebida,
             COALESCE(i.divergente, false) AS linha_divergente,
             COALESCE(i.pendente, false) AS linha_pendente,
             e.entregue IS NOT NULL AS entregue
        FROM orben_mat.ordem_compra oc
        CROSS JOIN LATERAL (
          SELECT bool_or(l.quantidade_recebida = 0) AS nao_recebida,
                 bool_or(l.quantidade_recebida <> l.quantidade) AS divergente,
                 bool_or(l.quantidade_recebida < l.quantidade) AS pendente
            FROM orben_mat.item_compra l
           WHERE l.ano_ordem_compra = oc.ano_ordem_compra
             AND l.numero_ordem_compra = oc.numero_ordem_compra) i
        -- a join, not an EXISTS in the column list: three rules read it, and a column
        -- expression would be probed once for each of them
        LEFT JOIN LATERAL (
          SELECT true AS entregue
            FROM orben_mat.ordem_compra_entregue d
           WHERE d.ano_ordem_compra = oc.ano_ordem_compra
             AND d.numero_ordem_compra = oc.numero_ordem_compra
           LIMIT 1) e ON true
       WHERE oc.ano_processo = p_ano_processo
         AND oc.numero_processo = p_numero_processo
    ) o
$$;

-- One row per process key: the status code (may be empty) and its label; no row for a
-- process that does not exist.
CREATE FUNCTION orben_mat.situacao_processo_compra(p_ano_processo integer,
                                                   p_numero_processo integer)
RETURNS TABLE (codigo_situacao_compra integer, situacao_compra text)
LANGUAGE sql STABLE AS $$
  SELECT s.codigo_situacao_compra, orben_mat.descricao_situacao_compra(s.codigo_situacao_compra)
    FROM orben_mat.processo_compra p
    CROSS JOIN LATERAL orben_mat.situacao_ordens_compra(p.ano_processo, p.numero_processo,
                                                        p.situacao) s
   WHERE p.ano_processo = p_ano_processo
     AND p.numero_processo = p_numero_processo
$$;

-- The status code alone, for callers that need a scalar.
CREATE FUNCTION orben_mat.codigo_situacao_compra(p_ano_processo integer,
                                                 p_numero_processo integer)
RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT s.codigo_situacao_compra
    FROM orben_mat.situacao_processo_compra(p_ano_processo, p_numero_processo) s
$$;
