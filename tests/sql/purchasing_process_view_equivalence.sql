-- The process list's view gives the same rows as its earlier definition, which is kept
-- here only as the reference: the earlier status function (one lookup of the process per
-- row, an EXISTS per rule) and the earlier view (orders text through the separate
-- function, counts per process). Compared with EXCEPT ALL both ways on generated data:
-- the generator's processes of every status, the list fixture's ten, and processes given
-- random mixes of orders (approved, rejected, undecided, sent early or late, written off,
-- delivered, lines short, full or over-received) so that the rules meet in every order.
\ir ../../suite/database/generator/gera_dados.sql

CREATE FUNCTION pg_temp.situacao_anterior(p_ano_processo integer, p_numero_processo integer)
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
          SELECT true AS existe, oc.aprovado, oc.enviada, oc.previsao_entrega,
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

CREATE TEMP VIEW v_processo_compra_anterior AS
  SELECT p.ano_processo, p.numero_processo, p.data_abertura, p.data_encerramento, p.descricao,
         p.situacao, p.codigo_usuario, p.codigo_empresa, p.sequencial_local_entrega,
         p.pos_for1, p.pos_for2, p.pos_for3, p.pos_for4, p.pos_for5, p.redespacho,
         p.ano_processo || '-' || p.numero_processo AS documento,
         to_char(p.data_abertura, 'MM') AS mes_abertura,
         to_char(p.data_abertura, 'YYYY') AS ano_abertura,
         c.id_cotacao_compra,
         p.ano_processo || '/' || p.numero_processo AS processo_compra,
         l.descricao_local,
         u.username AS nome_usuario,
         substr(pkg_cotacao_compra.concatena_ordem_compra(p.ano_processo, p.numero_processo),
                1, 100) AS ordem_compra,
         s.codigo_situacao_compra,
         s.situacao_compra,
         (SELECT count(*) FROM orben_mat.hist_alt_cotacao_compra h
           WHERE h.id_cotacao_compra = c.id_cotacao_compra) AS existe_historico,
         q.qtde_encerrada,
         q.qtde_total,
         q.qtde_encerrada || '/' || q.qtde_total AS qtde_grid,
         CASE WHEN q.qtde_encerrada = 0 THEN 'vermelho'
              WHEN q.qtde_encerrada = q.qtde_total THEN 'verde'
              ELSE 'amarelo' END AS situacao_cor_grid
    FROM orben_mat.processo_compra p
    JOIN orben_mat.cotacao_compra c
      ON c.ano_processo = p.ano_processo AND c.numero_processo = p.numero_processo
    JOIN orben_mat.local_entrega l ON l.sequencial_local_entrega = p.sequencial_local_entrega
    JOIN orben.all_users u ON u.username = p.codigo_usuario
    CROSS JOIN LATERAL pg_temp.situacao_anterior(p.ano_processo, p.numero_processo) s
    CROSS JOIN LATERAL (
      SELECT count(*) FILTER (WHERE cf.encerrada = 1) AS qtde_encerrada,
             count(*) AS qtde_total
        FROM orben_mat.cotacao_compra_fornecedor cf
       WHERE cf.id_cotacao_compra = c.id_cotacao_compra) q;

-- Data: the generator's kinds, the fixture's statuses, then random orders on top.
SELECT gerador.gera(processos => 300, solicitacoes => 600, materiais => 15, fornecedores => 8,
                    participantes => 3, empresa => 97) IS NOT NULL AS gerado;
SELECT compras_teste.processo_na_situacao(1, c, c, 'SITUACAO ' || c) FROM generate_series(0, 9) c;

-- Up to three further orders for each of the first 200 generated processes, each order
-- with a random approval, sending, expected date around today, write-off, delivery, and
-- one or two lines short, full, over or not received.
CREATE TEMP TABLE ordem_extra AS
SELECT p.ano_processo, p.numero_processo, k,
       nextval('orben_mat.sq_numero_ordem_compra')::integer AS numero,
       gerador.aleatorio(p.numero_processo, k * 10 + 1, 3) AS aprovado,   -- 0 null, 1 S, 2 N
       gerador.aleatorio(p.numero_processo, k * 10 + 2, 2) AS enviada,
       gerador.aleatorio(p.numero_processo, k * 10 + 3, 5) - 2 AS prev,    -- -2 .. 2 days
       gerador.aleatorio(p.numero_processo, k * 10 + 4, 4) = 0 AS baixa,
       gerador.aleatorio(p.numero_processo, k * 10 + 5, 2) = 0 AS entregue,
       gerador.aleatorio(p.numero_processo, k * 10 + 6, 4) AS recebido,    -- 0 none .. 3 over
       gerador.aleatorio(p.numero_processo, k * 10 + 7, 4) AS recebido2    -- 0 none .. 3 no line
  FROM (SELECT * FROM orben_mat.processo_compra WHERE codigo_empresa = 97
         ORDER BY numero_processo LIMIT 200) p
  CROSS JOIN LATERAL generate_series(1, gerador.aleatorio(p.numero_processo, 99, 4)::int) k;

INSERT INTO orben_mat.ordem_compra
  (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo, codigo_fornecedor,
   codigo_empresa, data_emissao, aprovado, enviada, previsao_entrega, data_baixa)
SELECT 2026, x.numero, x.ano_processo, x.numero_processo, 1000001, 97, orben.sysdate(),
       CASE x.aprovado WHEN 1 THEN 'S' WHEN 2 THEN 'N' END, x.enviada,
       date_trunc('day', orben.sysdate()) + make_interval(days => x.prev::int),
       CASE WHEN x.baixa THEN orben.sysdate() END
  FROM ordem_extra x;

INSERT INTO orben_mat.item_compra
  (ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, quantidade_recebida)
SELECT 2026, x.numero, 1000001, 10, CASE r WHEN 0 THEN 0 WHEN 1 THEN 4 WHEN 2 THEN 10 ELSE 12 END
  FROM ordem_extra x
  CROSS JOIN LATERAL (VALUES (x.recebido, true), (x.recebido2, x.recebido2 < 3)) l(r, existe)
 WHERE l.existe;

WITH notas AS (
  INSERT INTO orben_mat.nota_entrada (numero_nota, serie, codigo_empresa, codigo_fornecedor,
                                      data_emissao, data_entrada)
  SELECT x.numero, 'X', 97, 1000001, orben.sysdate(), orben.sysdate()
    FROM ordem_extra x WHERE x.entregue
  RETURNING sequencial_nota_entrada, numero_nota)
INSERT INTO orben_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra,
                                             sequencial_nota_entrada)
SELECT 2026, n.numero_nota, n.sequencial_nota_entrada FROM notas n;

-- Every status, and the empty one, is among the compared rows.
SELECT test.assert_eq(
  (SELECT string_agg(DISTINCT COALESCE(codigo_situacao_compra::text, '-'), ',')
     FROM orben_mat.v_processo_compra),
  '-,1,2,3,4,5,6,7,8,9', 'every status is compared');
SELECT test.assert_true((SELECT count(*) FROM ordem_extra) > 150, 'random orders were added');

SELECT test.assert_eq(
  (SELECT count(*) FROM (SELECT * FROM orben_mat.v_processo_compra
                         EXCEPT ALL SELECT * FROM v_processo_compra_anterior) d),
  0::bigint, 'no row of the view is missing from the earlier definition');
SELECT test.assert_eq(
  (SELECT count(*) FROM (SELECT * FROM v_processo_compra_anterior
                         EXCEPT ALL SELECT * FROM orben_mat.v_processo_compra) d),
  0::bigint, 'no row of the earlier definition is missing from the view');
SELECT test.assert_eq((SELECT count(*) FROM orben_mat.v_processo_compra),
                      (SELECT count(*) FROM v_processo_compra_anterior), 'same number of rows');

-- The list's statement (the status list read once from list 99) gives the same rows as
-- the earlier view filtered by a semi-join on the list.
DELETE FROM orben.clausula_in WHERE chave = 99;
INSERT INTO orben.clausula_in (chave, numero) VALUES (99, 2), (99, 6), (99, 7), (99, 8), (99, 9);
SELECT test.assert_eq(
  (SELECT string_agg(v.id_cotacao_compra::text, ',' ORDER BY v.id_cotacao_compra DESC)
     FROM orben_mat.v_processo_compra v
    WHERE v.codigo_empresa = 97
      AND v.codigo_situacao_compra = ANY (ARRAY(SELECT c.numero FROM orben.clausula_in c
                                                 WHERE c.chave = 99))),
  (SELECT string_agg(v.id_cotacao_compra::text, ',' ORDER BY v.id_cotacao_compra DESC)
     FROM v_processo_compra_anterior v
    WHERE v.codigo_empresa = 97
      AND v.codigo_situacao_compra IN (SELECT c.numero FROM orben.clausula_in c WHERE c.chave = 99)),
  'the list''s status filter');
