-- Status of a purchase process as the process list shows it, derived from its purchase
-- orders and its SITUACAO. The rules live only here: the list, the screens and the tests
-- all read them through orben_mat.situacao_processo_compra.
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

-- One row per process key: the status code (may be empty) and its label. Written as one
-- plain SELECT so that a list calling it through LATERAL gets it inlined into its own
-- plan: each process then costs a few index probes on its orders, lines and deliveries.
CREATE FUNCTION orben_mat.situacao_processo_compra(p_ano_processo integer,
                                                   p_numero_processo integer)
RETURNS TABLE (codigo_situacao_compra integer, situacao_compra text)
LANGUAGE sql STABLE AS $$
  SELECT s.codigo, orben_mat.descricao_situacao_compra(s.codigo)
    FROM (
      SELECT CASE
               WHEN bool_or(o.baixada AND o.linha_nao_recebida) THEN 9
               WHEN count(o.existe) > 0
                    AND bool_and(o.baixada OR NOT o.linha_divergente) THEN 8
               WHEN bool_or(NOT o.baixada AND o.linha_pendente AND o.entregue) THEN 7
               WHEN bool_or(o.enviada = 1 AND o.previsao_entrega < o.hoje
                            AND NOT o.entregue) THEN 6
               WHEN bool_or(o.enviada = 1 AND o.previsao_entrega >= o.hoje
                            AND NOT o.entregue) THEN 5
               WHEN count(o.existe) > 0 AND bool_and(o.aprovado IS NOT DISTINCT FROM 'N') THEN 4
               WHEN bool_or(o.aprovado = 'S' AND o.enviada = 0) THEN 3
               WHEN p.situacao = 'E' AND bool_or(o.existe AND o.aprovado IS NULL) THEN 2
               WHEN count(o.existe) = 0 OR p.situacao IS DISTINCT FROM 'E' THEN 1
             END AS codigo
        FROM orben_mat.processo_compra p
        LEFT JOIN LATERAL (
          SELECT true AS existe,
                 oc.aprovado,
                 oc.enviada,
                 oc.previsao_entrega,
                 -- uncorrelated: evaluated once per query, not per order
                 (SELECT date_trunc('day', orben.sysdate())) AS hoje,
                 oc.data_baixa IS NOT NULL AS baixada,
                 EXISTS (SELECT 1 FROM orben_mat.item_compra i
                          WHERE i.ano_ordem_compra = oc.ano_ordem_compra
                            AND i.numero_ordem_compra = oc.numero_ordem_compra
                            AND i.quantidade_recebida = 0) AS linha_nao_recebida,
                 EXISTS (SELECT 1 FROM orben_mat.item_compra i
                          WHERE i.ano_ordem_compra = oc.ano_ordem_compra
                            AND i.numero_ordem_compra = oc.numero_ordem_compra
                            AND i.quantidade_recebida <> i.quantidade) AS linha_divergente,
                 EXISTS (SELECT 1 FROM orben_mat.item_compra i
                          WHERE i.ano_ordem_compra = oc.ano_ordem_compra
                            AND i.numero_ordem_compra = oc.numero_ordem_compra
                            AND i.quantidade_recebida < i.quantidade) AS linha_pendente,
                 EXISTS (SELECT 1 FROM orben_mat.ordem_compra_entregue e
                          WHERE e.ano_ordem_compra = oc.ano_ordem_compra
                            AND e.numero_ordem_compra = oc.numero_ordem_compra) AS entregue
            FROM orben_mat.ordem_compra oc
           WHERE oc.ano_processo = p.ano_processo
             AND oc.numero_processo = p.numero_processo
        ) o ON true
       WHERE p.ano_processo = p_ano_processo
         AND p.numero_processo = p_numero_processo
       GROUP BY p.ano_processo, p.numero_processo, p.situacao
    ) s
$$;

-- The status code alone, for callers that need a scalar.
CREATE FUNCTION orben_mat.codigo_situacao_compra(p_ano_processo integer,
                                                 p_numero_processo integer)
RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT s.codigo_situacao_compra
    FROM orben_mat.situacao_processo_compra(p_ano_processo, p_numero_processo) s
$$;
