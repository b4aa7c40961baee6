-- Figures of the request screens over a small history of material 1001 (stock unit PC,
-- CX = 10 PC) in warehouse 1 of company 1: the stock ledger and its monthly balances,
-- stock, outflows, average consumption, last price, pending requests and orders.

-- Receipts enter the stock in stock units on the receipt date.
INSERT INTO orben_mat.nota_entrada (sequencial_nota_entrada, numero_nota, codigo_empresa, codigo_fornecedor,
                                    data_emissao, data_entrada, valor_total) VALUES
  (1, 5001, 1, 101, '2025-10-09', '2025-10-10 08:00', 360),
  (2, 5002, 1, 101, '2025-12-14', '2025-12-15 10:00', 160);
INSERT INTO orben_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, quantidade, valor_unitario, valor_total) VALUES
  (1, 1, 1001, 1, 'CX', 2, 150, 300),
  (2, 1, 1002, 1, 'CX', 1, 60, 60),
  (3, 2, 1001, 1, 'CX', 1, 160, 160);
SELECT test.assert_eq((SELECT string_agg(codigo_material || ':' || quantidade::numeric(10,0), ',' ORDER BY chave_origem)
                         FROM orben_mat.movimento_estoque WHERE origem = 'NE'),
                      '1001:20,1002:50,1001:10', 'receipt lines as stock entries in stock units');

-- Requisitions take stock out; one movement in warehouse 2 (company 2).
INSERT INTO orben_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data, tipo, quantidade, origem) VALUES
  (1001, 1, '2025-10-20 14:00', 'S', 5, 'RQ'),
  (1001, 1, '2025-11-05 09:00', 'S', 3, 'RQ'),
  (1001, 1, '2025-12-01 00:00', 'S', 4, 'RQ'),
  (1001, 1, '2025-12-31 23:59:59', 'S', 2, 'RQ'),
  (1001, 1, '2026-01-02 10:00', 'S', 6, 'RQ'),
  (1001, 2, '2025-11-01 10:00', 'E', 7, 'AJ');

SELECT test.assert_eq(orben_mat.estoque_atual_almoxarifado(1001, a, d), e, format('stock of 1001 in %s at %s', a, d))
  FROM (VALUES (1, timestamp '2025-10-10 07:59:59', 0::numeric),
               (1, timestamp '2025-10-10 08:00', 20),
               (1, timestamp '2025-12-31 23:59:58', 18),
               (1, timestamp '2025-12-31 23:59:59', 16),
               (1, timestamp '2026-02-01', 10),
               (2, timestamp '2026-02-01', 7),
               (3, timestamp '2026-02-01', 0)) v(a, d, e);
SELECT test.assert_eq(orben_mat.estoque_atual(1001, d, c), e, format('stock of 1001 in company %s at %s', c, d))
  FROM (VALUES (1, timestamp '2026-02-01', 10::numeric), (2, timestamp '2026-02-01', 7), (2, timestamp '2025-10-31', 0)) v(c, d, e);

SELECT test.assert_eq(orben_mat.saidas(1001, i, f, c), e, format('outflows %s..%s company %s', i, f, c))
  FROM (VALUES (timestamp '2025-12-01', timestamp '2025-12-31', 1, 6::numeric),      -- a bare end date counts its whole day
               (timestamp '2025-12-01', timestamp '2025-12-31 12:00', 1, 4),         -- a moment counts up to it
               (timestamp '2025-10-01', timestamp '2026-01-31', 1, 20),
               (timestamp '2025-10-01', timestamp '2026-01-31', 2, 0)) v(i, f, c, e);

-- Average of the three whole months before the date's month: Oct 5, Nov 3, Dec 6.
SELECT test.assert_eq(pkg_solicitacao_compra.consumo_medio_trimestre(1001, '2026-01-15 16:00', 1), 4.6667, 'average consumption');
SELECT test.assert_eq(pkg_solicitacao_compra.consumo_medio_trimestre(1001, '2025-10-31', 1), 0.0000, 'no history before');

-- Monthly balances follow the ledger, also when movements go away.
SELECT test.assert_eq((SELECT string_agg(to_char(data_saldo, 'YYYY-MM') || ' ' || quantidade_entrada::numeric(10,0)
                                         || '/' || quantidade_saida::numeric(10,0), ', ' ORDER BY data_saldo)
                         FROM orben_mat.saldo_estoque WHERE codigo_material = 1001 AND codigo_almoxarifado = 1),
                      '2025-10 20/5, 2025-11 0/3, 2025-12 10/6, 2026-01 0/6', 'monthly balances');
DELETE FROM orben_mat.item_entrada WHERE sequencial_item_entrada = 3;
SELECT test.assert_eq((SELECT quantidade_entrada FROM orben_mat.saldo_estoque
                        WHERE codigo_material = 1001 AND codigo_almoxarifado = 1 AND data_saldo = '2025-12-01'),
                      0::numeric, 'a deleted receipt line leaves the balance');
SELECT test.assert_eq(orben_mat.estoque_atual_almoxarifado(1001, 1, '2026-02-01'), 0::numeric, 'and the stock');
UPDATE orben_mat.item_entrada SET quantidade = 3, valor_total = 450 WHERE sequencial_item_entrada = 1;
SELECT test.assert_eq(orben_mat.estoque_atual_almoxarifado(1001, 1, '2026-02-01'), 10::numeric, 'a changed receipt line re-enters');
SELECT test.assert_raises('UPDATE orben_mat.movimento_estoque SET quantidade = 1', 'não pode ser alterado', 'movements are not rewritten');
INSERT INTO orben_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, quantidade, valor_unitario, valor_total) VALUES
  (3, 2, 1001, 1, 'CX', 1, 160, 160);
SELECT test.assert_eq((SELECT sum(quantidade_entrada - quantidade_saida) FROM orben_mat.saldo_estoque
                        WHERE codigo_material = 1001 AND codigo_almoxarifado = 1),
                      orben_mat.estoque_atual_almoxarifado(1001, 1, '2099-01-01'), 'balances sum to the stock');

-- Last purchase price by company and date.
SELECT test.assert_eq(pkg_solicitacao_compra.valor_ultima_compra(m, d, c), e, format('last price of %s at %s, company %s', m, d, c))
  FROM (VALUES (1001, timestamp '2026-01-01', 1, 160::numeric), (1001, timestamp '2025-12-15', 1, 160),
               (1001, timestamp '2025-12-14 23:00', 1, 150), (1001, timestamp '2025-10-09', 1, NULL),
               (1001, timestamp '2026-01-01', 2, NULL), (1003, timestamp '2026-01-01', 1, NULL)) v(m, d, c, e);

-- Pending requests of 1001 in company 1 (the fixture holds 2026/1: 5 CX, approved, free).
INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
                                          quantidade, codigo_unidade_medida, codigo_almoxarifado, aprovado,
                                          data_baixa, usuario_baixa, observacao) VALUES
  (2026, 101, 1, '2026-01-07 11:00', 1001, 2, 'CX', 1, 'P', NULL, NULL, NULL),
  (2026, 102, 1, '2026-01-07 11:00', 1001, 9, 'CX', 1, 'N', NULL, NULL, NULL),          -- refused
  (2026, 103, 1, '2026-01-07 12:00', 1001, 4, 'CX', 1, 'S', '2026-01-08 09:00', 'X', NULL), -- written off later
  (2026, 104, 1, '2026-01-09 12:00', 1001, 8, 'CX', 1, 'S', NULL, NULL, NULL),          -- after the date
  (2026, 105, 2, '2026-01-07 12:00', 1001, 1, 'CX', 2, 'S', NULL, NULL, NULL);          -- other company
SELECT test.assert_eq(pkg_solicitacao_compra.quantidade_solicitacao(1001, a, 1, d, y, n), e,
                      format('pending requests, warehouse %s at %s without %s/%s', a, d, y, n))
  FROM (VALUES (1, timestamp '2026-01-07', 2026, 1, 6::numeric),      -- 101 + 103, the request itself left out
               (0, timestamp '2026-01-07 08:00', 2026, 1, 6),         -- the whole day counts; 0 = any warehouse
               (1, timestamp '2026-01-08', 2026, 1, 2),               -- 103 written off by then
               (1, timestamp '2026-01-07', NULL, NULL, 11),
               (2, timestamp '2026-01-07', NULL, NULL, 0),
               (1, timestamp '2026-01-04', NULL, NULL, 0)) v(a, d, y, n, e);

-- A request gathered into a process counts until an order of the process buys its material.
INSERT INTO orben_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
  VALUES (2026, 9001, '2026-01-10', 1);
UPDATE orben_mat.solicitacao_compra SET ano_processo = 2026, numero_processo = 9001, observacao = o
  FROM (VALUES (101, 'URGENTE'), (103, '  '), (104, 'ENTREGAR NA PORTARIA'), (1, 'URGENTE')) v(n, o)
 WHERE ano_solicitacao = 2026 AND numero_solicitacao = v.n;
SELECT test.assert_eq(pkg_solicitacao_compra.observacao(2026, 9001, 1001), 'URGENTE / ENTREGAR NA PORTARIA',
                      'remarks of the process, once each, in request order');
SELECT test.assert_eq(pkg_solicitacao_compra.observacao(2026, 9001, 1002), NULL, 'no remarks');
SELECT test.assert_eq((SELECT ordem_compra FROM orben_mat.v_solicitacao_compra_aberto WHERE numero_solicitacao = 101),
                      0, 'no order yet');
INSERT INTO orben_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
                                    codigo_fornecedor, codigo_empresa, data_emissao, aprovado, data_baixa) VALUES
  (2026, 1, 2026, 9001, 101, 1, '2026-01-11', NULL, NULL),
  (2026, 2, NULL, NULL, 101, 1, '2026-01-11', 'N', NULL),
  (2026, 3, NULL, NULL, 101, 1, '2026-01-11', 'S', '2026-01-12'),
  (2026, 4, NULL, NULL, 101, 2, '2026-01-11', 'S', NULL);
INSERT INTO orben_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, codigo_unidade_medida,
                                   quantidade, quantidade_recebida, aprovado) VALUES
  (2026, 1, 1001, 'CX', 2, 0.5, 1),
  (2026, 1, 1001, 'PC', 5, 0, 0),     -- line not approved
  (2026, 1, 1002, 'CX', 1, 2, 1),     -- received beyond: nothing pending, never negative
  (2026, 2, 1001, 'CX', 3, 0, 1),     -- order refused
  (2026, 3, 1001, 'CX', 3, 0, 1),     -- order written off
  (2026, 4, 1001, 'PC', 3, 1, 1);     -- other company
SELECT test.assert_eq(pkg_ordem_compra.quantidade_pendente(m, c), e, format('pending orders of %s in company %s', m, c))
  FROM (VALUES (1001, 1, 15::numeric), (1001, 2, 2), (1002, 1, 0), (1003, 1, 0)) v(m, c, e);
SELECT test.assert_eq((SELECT string_agg(numero_solicitacao || ':' || ordem_compra, ',' ORDER BY numero_solicitacao)
                         FROM orben_mat.v_solicitacao_compra_aberto WHERE numero_solicitacao IN (1, 2, 101)),
                      '1:1,2:0,101:1', 'requests bought by an order of their process');
SELECT test.assert_eq(pkg_solicitacao_compra.quantidade_solicitacao(1001, 1, 1, '2026-01-07', NULL, NULL), 0::numeric,
                      'requests bought are no longer pending');
