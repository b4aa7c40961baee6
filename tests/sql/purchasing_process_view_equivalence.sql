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

-- The view reads each process's summary, kept by triggers as orders, lines, deliveries,
-- participations, history rows and quotations change. After a round of every kind of
-- change on the random data, in single-row and many-row statements, the view still
-- matches the earlier definition, and every summary equals a recount from scratch.
UPDATE orben_mat.ordem_compra SET aprovado = CASE aprovado WHEN 'S' THEN 'N' WHEN 'N' THEN NULL ELSE 'S' END
 WHERE numero_ordem_compra IN (SELECT numero FROM ordem_extra WHERE k = 1) AND numero_ordem_compra % 3 = 0;
UPDATE orben_mat.ordem_compra SET enviada = 1 - enviada, previsao_entrega = previsao_entrega - interval '2 days'
 WHERE numero_ordem_compra IN (SELECT numero FROM ordem_extra WHERE k = 2);
UPDATE orben_mat.ordem_compra SET data_baixa = CASE WHEN data_baixa IS NULL THEN orben.sysdate() END
 WHERE numero_ordem_compra IN (SELECT numero FROM ordem_extra WHERE k = 3);
UPDATE orben_mat.ordem_compra SET valor_total = 1   -- a column the status does not read
 WHERE codigo_empresa = 97;
UPDATE orben_mat.item_compra SET quantidade_recebida = quantidade
 WHERE numero_ordem_compra IN (SELECT numero FROM ordem_extra WHERE recebido = 1);
UPDATE orben_mat.item_compra SET quantidade_recebida = 0
 WHERE id_item_compra = (SELECT min(id_item_compra) FROM orben_mat.item_compra
                          WHERE numero_ordem_compra IN (SELECT numero FROM ordem_extra WHERE recebido = 2));
-- a line moved to another process's order
UPDATE orben_mat.item_compra
   SET numero_ordem_compra = (SELECT max(numero) FROM ordem_extra)
 WHERE id_item_compra = (SELECT min(i.id_item_compra) FROM orben_mat.item_compra i
                          WHERE i.numero_ordem_compra = (SELECT min(numero) FROM ordem_extra));
DELETE FROM orben_mat.ordem_compra_entregue
 WHERE numero_ordem_compra IN (SELECT numero FROM ordem_extra WHERE entregue AND prev = 0);
INSERT INTO orben_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra, sequencial_nota_entrada)
SELECT 2026, x.numero, (SELECT min(sequencial_nota_entrada) FROM orben_mat.nota_entrada)
  FROM ordem_extra x WHERE NOT x.entregue AND x.prev = 1
ON CONFLICT DO NOTHING;
DELETE FROM orben_mat.item_compra
 WHERE numero_ordem_compra IN (SELECT numero FROM ordem_extra WHERE recebido2 = 3 AND k = 1);
DELETE FROM orben_mat.ordem_compra o
 WHERE o.numero_ordem_compra IN (SELECT numero FROM ordem_extra WHERE k = 2 AND aprovado = 0)
   AND NOT EXISTS (SELECT 1 FROM orben_mat.ordem_compra_entregue e
                    WHERE e.ano_ordem_compra = o.ano_ordem_compra
                      AND e.numero_ordem_compra = o.numero_ordem_compra);
-- participations closed and reopened one by one and many at once, some removed
UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 - encerrada
 WHERE id_cotacao_compra_fornecedor % 5 = 0;
DO $$
DECLARE r record;
BEGIN
  FOR r IN SELECT id_cotacao_compra_fornecedor FROM orben_mat.cotacao_compra_fornecedor
            WHERE id_cotacao_compra_fornecedor % 7 = 0 LOOP
    UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 - encerrada
     WHERE id_cotacao_compra_fornecedor = r.id_cotacao_compra_fornecedor;
  END LOOP;
END $$;
UPDATE orben_mat.cotacao_compra_fornecedor SET valor_total = valor_total + 1, prazo_entrega = 9
 WHERE id_cotacao_compra_fornecedor % 4 = 0;
DELETE FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor % 11 = 0;
-- history rows, and a quotation removed with everything it holds and made again
INSERT INTO orben_mat.hist_alt_cotacao_compra (id_cotacao_compra, nome_campo, valor_anterior, valor_atual)
SELECT c.id_cotacao_compra, 'PRAZO_ENTREGA', '1', '2'
  FROM orben_mat.cotacao_compra c CROSS JOIN generate_series(1, 2)
 WHERE c.id_cotacao_compra % 6 = 0;
CREATE TEMP TABLE cotacao_refeita AS
SELECT c.ano_processo, c.numero_processo FROM orben_mat.cotacao_compra c
 WHERE c.id_cotacao_compra % 9 = 0;
DELETE FROM orben_mat.cotacao_compra c USING cotacao_refeita r
 WHERE c.ano_processo = r.ano_processo AND c.numero_processo = r.numero_processo;
INSERT INTO orben_mat.cotacao_compra (ano_processo, numero_processo)
SELECT ano_processo, numero_processo FROM cotacao_refeita WHERE numero_processo % 2 = 0;

SELECT test.assert_true((SELECT count(*) FROM cotacao_refeita) > 10, 'quotations were made again');
SELECT test.assert_eq(
  (SELECT count(*) FROM (SELECT * FROM orben_mat.v_processo_compra
                         EXCEPT ALL SELECT * FROM v_processo_compra_anterior) d),
  0::bigint, 'after the changes: no row of the view is missing from the earlier definition');
SELECT test.assert_eq(
  (SELECT count(*) FROM (SELECT * FROM v_processo_compra_anterior
                         EXCEPT ALL SELECT * FROM orben_mat.v_processo_compra) d),
  0::bigint, 'after the changes: no row of the earlier definition is missing from the view');
SELECT test.assert_eq(
  (SELECT string_agg(DISTINCT COALESCE(codigo_situacao_compra::text, '-'), ',')
     FROM orben_mat.v_processo_compra),
  '-,1,2,3,4,5,6,7,8,9', 'every status is still compared');

CREATE TEMP TABLE resumo_mantido AS SELECT * FROM orben_mat.processo_compra_resumo;
SELECT orben_mat.recalcula_resumo_processo(array_agg(ano_processo), array_agg(numero_processo))
  FROM orben_mat.processo_compra;
SELECT test.assert_eq(
  (SELECT count(*) FROM ((SELECT * FROM resumo_mantido EXCEPT SELECT * FROM orben_mat.processo_compra_resumo)
                         UNION ALL
                         (SELECT * FROM orben_mat.processo_compra_resumo EXCEPT SELECT * FROM resumo_mantido)) d),
  0::bigint, 'every summary kept by the triggers equals its recount');
SELECT test.assert_eq((SELECT count(*) FROM orben_mat.processo_compra_resumo),
                      (SELECT count(*) FROM orben_mat.processo_compra), 'one summary per process');

-- The "day" part: moving the server clock two days on turns orders due today late.
INSERT INTO orben.relogio_servidor (deslocamento) VALUES (interval '2 days');
SELECT test.assert_eq(
  (SELECT count(*) FROM (SELECT * FROM orben_mat.v_processo_compra
                         EXCEPT ALL SELECT * FROM v_processo_compra_anterior) d)
  + (SELECT count(*) FROM (SELECT * FROM v_processo_compra_anterior
                           EXCEPT ALL SELECT * FROM orben_mat.v_processo_compra) d),
  0::bigint, 'the same rows two days later');
