-- Demo installation, movements: two years of goods receipts and requisitions (stock
-- with monthly balances), purchase requests of the last months in every situation (many
-- approved and not yet in a purchase process), attached files, returns to suppliers with
-- the credits they gave, payable titles and the settlement of one credit.
--
-- Quantities and prices come from fixed tables and a repeatable sequence, so every load
-- gives the same history, shifted to end at the load date.

-- Reference price (per stock unit) and main supplier of the stock materials.
CREATE TEMP TABLE demo_preco (codigo_material integer PRIMARY KEY, preco numeric, fornecedor integer);
INSERT INTO demo_preco VALUES
  (1001, 27.90, 1), (1002, 0.38, 1), (1003, 1.65, 1), (1004, 0.95, 1), (1005, 0.42, 1), (1006, 4.10, 1),
  (1007, 189.00, 8), (2001, 38.50, 2), (2002, 92.00, 2), (2003, 74.00, 2), (2004, 21.90, 4), (2005, 32.50, 4),
  (2006, 58.00, 4), (2007, 2.85, 7), (2008, 24.90, 7), (2009, 17.50, 7), (3001, 12.80, 3), (3002, 0.09, 3),
  (3003, 21.40, 3), (3004, 3.35, 10), (3005, 6.90, 10), (4001, 9.80, 5), (4002, 8.40, 5), (4003, 11.20, 5),
  (4004, 0.62, 5), (4005, 0.11, 5), (5001, 4.15, 6), (5002, 3.62, 6), (5003, 8.95, 6), (5004, 1.85, 6),
  (5005, 9.40, 6), (5006, 22.00, 6);

-- ---------------------------------------------------------------------------------------
-- Goods receipts: one every 45 days per material, in its default purchase unit
-- ---------------------------------------------------------------------------------------

CREATE TEMP TABLE demo_receb AS
SELECT row_number() OVER (ORDER BY d, p.codigo_material) AS n, p.codigo_material, p.fornecedor,
       m.codigo_almoxarifado, c.unidade_medida_conversao AS unidade, c.fator_conversao AS fator,
       greatest(1, ceil(m.estoque_maximo * 0.45 / c.fator_conversao)) AS quantidade,
       round(p.preco * c.fator_conversao * (0.92 + 0.004 * k + 0.03 * sin(k + p.codigo_material))::numeric, 4) AS valor_unitario,
       d AS data_entrada
  FROM demo_preco p
  JOIN orben_mat.material m ON m.codigo_material = p.codigo_material
  JOIN orben_mat.conversao_unidade c ON c.codigo_material = p.codigo_material AND c.unidade_default = 1
 CROSS JOIN generate_series(0, 16) k
 CROSS JOIN LATERAL (SELECT date_trunc('day', orben.sysdate()) - interval '730 days'
                            + (k * 45 + p.codigo_material % 11) * interval '1 day'
                            + interval '8 hours' + (p.codigo_material % 5) * interval '37 minutes' AS d) dd
 WHERE d < orben.sysdate() - interval '2 days';

INSERT INTO orben_mat.nota_entrada (sequencial_nota_entrada, numero_nota, serie, codigo_empresa, codigo_fornecedor,
                                    data_emissao, data_entrada, codigo_indice, valor_total)
  SELECT n, 40000 + n, '1', 1, fornecedor, data_entrada - interval '2 days', data_entrada, 1,
         round(quantidade * valor_unitario, 2)
    FROM demo_receb;
INSERT INTO orben_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
                                    codigo_unidade_medida, quantidade, valor_unitario, valor_total)
  SELECT n, n, codigo_material, codigo_almoxarifado, unidade, quantidade, valor_unitario, round(quantidade * valor_unitario, 2)
    FROM demo_receb;
SELECT setval('orben_mat.sq_nota_entrada', (SELECT max(n) FROM demo_receb) + 100),
       setval('orben_mat.sq_item_entrada', (SELECT max(n) FROM demo_receb) + 100);

-- ---------------------------------------------------------------------------------------
-- Stock movements: an opening balance, then weekly requisitions that consume about what
-- the receipts bring in
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data, tipo, quantidade, origem, usuario)
  SELECT m.codigo_material, m.codigo_almoxarifado, date_trunc('day', orben.sysdate()) - interval '735 days', 'E',
         m.estoque_minimo * 2, 'AJ', 'ALMOXARIFE'
    FROM orben_mat.material m JOIN demo_preco p USING (codigo_material)
   WHERE m.estoque_minimo > 0;

INSERT INTO orben_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data, tipo, quantidade, origem, usuario)
  SELECT m.codigo_material, m.codigo_almoxarifado,
         date_trunc('day', orben.sysdate()) - interval '728 days' + w * interval '7 days'
           + (m.codigo_material % 4) * interval '1 day' + interval '10 hours',
         'S',
         round(m.estoque_maximo * 0.45 * 7 / 45 * (0.95 + 0.06 * sin(w * 1.7 + m.codigo_material))::numeric, 2),
         'RQ', 'ALMOXARIFE'
    FROM orben_mat.material m JOIN demo_preco p USING (codigo_material)
   CROSS JOIN generate_series(0, 103) w
   WHERE date_trunc('day', orben.sysdate()) - interval '728 days' + w * interval '7 days'
           + (m.codigo_material % 4) * interval '1 day' < orben.sysdate() - interval '1 day';

-- Curitiba: transfers in every quarter, requisitions every fortnight.
INSERT INTO orben_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data, tipo, quantidade, origem, usuario)
  SELECT e.codigo_material, 4, date_trunc('day', orben.sysdate()) - interval '720 days' + q * interval '91 days',
         'E', greatest(e.estoque_maximo, 10), 'AJ', 'COMPRADOR2'
    FROM orben_mat.estoque e
   CROSS JOIN generate_series(0, 7) q
   WHERE e.codigo_almoxarifado = 4;
INSERT INTO orben_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data, tipo, quantidade, origem, usuario)
  SELECT e.codigo_material, 4, date_trunc('day', orben.sysdate()) - interval '715 days' + f * interval '14 days',
         'S', round(greatest(e.estoque_maximo, 10) / 7.5, 2), 'RQ', 'COMPRADOR2'
    FROM orben_mat.estoque e
   CROSS JOIN generate_series(0, 50) f
   WHERE e.codigo_almoxarifado = 4
     AND date_trunc('day', orben.sysdate()) - interval '715 days' + f * interval '14 days' < orben.sysdate();

-- ---------------------------------------------------------------------------------------
-- Purchase requests
-- ---------------------------------------------------------------------------------------

-- situation: A approved, P awaiting approval, N not approved, B written off
CREATE TEMP TABLE demo_solic (k integer, codigo_material integer, quantidade numeric, dias integer, situacao char(1),
                              codigo_empresa integer, codigo_funcionario integer, prioridade integer, observacao text,
                              ordem_servico integer);
INSERT INTO demo_solic VALUES
  ( 1, 1001,   8,  75, 'A', 1, 1, 0, 'REPOSIÇÃO MENSAL DO ESCRITÓRIO', NULL),
  ( 2, 1004,   4,  75, 'A', 1, 1, 0, NULL, NULL),
  ( 3, 1002,   2,  74, 'A', 1, 4, 0, 'ENVELOPES PARA O DEPARTAMENTO PESSOAL', NULL),
  ( 4, 2001,  12,  70, 'A', 1, 3, 1, 'ESTOQUE ABAIXO DO MÍNIMO', NULL),
  ( 5, 2002,   6,  70, 'A', 1, 3, 0, NULL, NULL),
  ( 6, 2004,   1,  66, 'A', 1, 3, 0, 'TAMBOR DE 200 LITROS', NULL),
  ( 7, 3001,  40,  64, 'A', 1, 5, 0, NULL, NULL),
  ( 8, 3002,  20,  63, 'A', 1, 5, 1, 'SACOS PARA A LINHA 1 - ALTA DEMANDA', NULL),
  ( 9, 3004,  60,  60, 'A', 1, 5, 0, NULL, NULL),
  (10, 5001, 120,  58, 'A', 1, 5, 1, 'SAFRA - COMPRAR ANTES DO REAJUSTE', NULL),
  (11, 5002, 150,  58, 'A', 1, 5, 0, NULL, NULL),
  (12, 5003,  40,  55, 'A', 1, 5, 0, NULL, NULL),
  (13, 4001,  20,  52, 'A', 1, 4, 0, NULL, NULL),
  (14, 4002,  30,  52, 'A', 1, 4, 0, 'USO NA SANITIZAÇÃO DAS LINHAS', NULL),
  (15, 4004,  40,  50, 'A', 1, 4, 0, NULL, NULL),
  (16, 1007,   6,  45, 'A', 1, 1, 0, 'IMPRESSORAS DO ADMINISTRATIVO', NULL),
  (17, 2009,   4,  40, 'A', 1, 3, 0, NULL, NULL),
  (18, 2007,   3,  38, 'A', 1, 3, 0, NULL, NULL),
  (19, 2001,   8,  30, 'A', 1, 3, 0, 'SEGUNDA REPOSIÇÃO DO MÊS', NULL),
  (20, 2003,   4,  28, 'A', 1, 3, 1, 'MANCAIS DA ESTEIRA 3', NULL),
  (21, 3005,   6,  25, 'A', 1, 5, 0, NULL, NULL),
  (22, 5004,  30,  21, 'A', 1, 5, 0, NULL, NULL),
  (23, 5005,   8,  20, 'A', 1, 5, 0, NULL, NULL),
  (24, 1001,   4,  14, 'A', 2, 2, 0, 'REPOSIÇÃO CURITIBA', NULL),
  (25, 4003,  10,  12, 'A', 2, 2, 0, NULL, NULL),
  (26, 4005,  50,  10, 'A', 2, 2, 0, NULL, NULL),
  (27, 1004,   2,   9, 'A', 1, 1, 0, NULL, NULL),
  (28, 3002,  15,   7, 'A', 1, 5, 0, NULL, NULL),
  (29, 5001,  80,   5, 'A', 1, 5, 0, NULL, NULL),
  (30, 2005,   2,   3, 'A', 1, 3, 0, NULL, NULL),
  (31, 1008,   3,  16, 'A', 1, 1, 0, 'MOUSES PARA A SALA DE REUNIÕES', NULL),
  (32, 2011,   1,  18, 'A', 1, 3, 1, 'CALIBRAÇÃO ANUAL OBRIGATÓRIA', 3),
  (33, 2010,   2,  11, 'P', 1, 3, 0, 'FERRAMENTA PARA A OS DA ESTEIRA', 1),
  (34, 1007,   4,   6, 'P', 1, 4, 0, NULL, NULL),
  (35, 5005,  10,   4, 'P', 1, 5, 0, NULL, NULL),
  (36, 2006,   2,   3, 'P', 1, 3, 0, 'LUBRIFICANTE GRAU ALIMENTÍCIO PARA A LINHA 2', NULL),
  (37, 3003, 800,   2, 'P', 1, 5, 0, 'BOBINAS DO NOVO LAYOUT', NULL),
  (38, 2004,   2,   1, 'P', 1, 3, 0, NULL, NULL),
  (39, 1006,  30,  35, 'N', 1, 1, 0, 'QUANTIDADE ACIMA DO CONSUMO', NULL),
  (40, 2008,  40,  33, 'N', 1, 3, 0, NULL, NULL),
  (41, 4004, 100,  19, 'N', 2, 2, 0, NULL, NULL),
  (42, 1003,  80,  80, 'B', 1, 1, 0, 'SUBSTITUÍDA PELA SOLICITAÇÃO DE PASTAS AZ', NULL),
  (43, 3004,  20,  48, 'B', 1, 5, 0, NULL, NULL),
  (44, 1005,   2,  44, 'B', 1, 1, 0, NULL, NULL);

INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, tipo, forma,
                                          codigo_material, quantidade, codigo_unidade_medida, marca, previsao_entrega,
                                          observacao, uso_interno, codigo_funcionario, codigo_almoxarifado,
                                          codigo_objeto_custo_orcamento, codigo_objeto_custo, codigo_empenho,
                                          sequencial_ordem_servico, prioridade, aprovado, data_aprovacao, autorizante,
                                          codigo_usuario, data_baixa, usuario_baixa)
SELECT extract(year FROM d.data)::integer, nextval('orben_mat.sq_solicitacao_compra'), s.codigo_empresa, d.data,
       CASE WHEN m.aplicacao_direta = 1 THEN 2 ELSE 1 END, 1,
       s.codigo_material, s.quantidade, c.unidade_medida_conversao,
       CASE s.codigo_material WHEN 2001 THEN 'SKF' WHEN 1001 THEN 'CHAMEX' WHEN 2004 THEN 'LUBRAX' END,
       date_trunc('day', d.data) + (greatest(m.lead_time, 3) + 2) * interval '1 day',
       s.observacao,
       CASE WHEN s.prioridade = 1 THEN 'PRIORIDADE DEFINIDA PELA GERÊNCIA' END,
       s.codigo_funcionario,
       CASE WHEN s.codigo_empresa = 2 THEN 4 ELSE m.codigo_almoxarifado END,
       COALESCE(goe.codigo_objeto_custo, a.codigo_objeto_custo), COALESCE(goe.codigo_objeto_custo, a.codigo_objeto_custo),
       g.codigo_empenho,
       s.ordem_servico, s.prioridade,
       CASE s.situacao WHEN 'P' THEN 'P' WHEN 'N' THEN 'N' ELSE 'S' END,
       CASE WHEN s.situacao IN ('A', 'B') THEN date_trunc('day', d.data) + interval '1 day' END,
       CASE WHEN s.situacao IN ('A', 'B', 'N') THEN 'GERENTE' END,
       u.username,
       CASE WHEN s.situacao = 'B' THEN d.data + interval '15 days' END,
       CASE WHEN s.situacao = 'B' THEN 'GERENTE' END
  FROM demo_solic s
  JOIN orben_mat.material m ON m.codigo_material = s.codigo_material
  JOIN orben_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
  JOIN orben_mat.conversao_unidade c ON c.codigo_material = s.codigo_material AND c.unidade_default = 1
  JOIN orben_mat.almoxarifado a ON a.codigo_almoxarifado = CASE WHEN s.codigo_empresa = 2 THEN 4 ELSE m.codigo_almoxarifado END
  JOIN orben_rh.funcionario u ON u.codigo_funcionario = s.codigo_funcionario
  LEFT JOIN orben_mat.grupo_objeto_empenho goe
         ON goe.codigo_familia = m.codigo_familia AND goe.codigo_grupo = m.codigo_grupo
        AND goe.codigo_empenho = g.codigo_empenho AND s.codigo_empresa = 1
 CROSS JOIN LATERAL (SELECT date_trunc('day', orben.sysdate()) - s.dias * interval '1 day'
                            + interval '8 hours' + (s.k % 9) * interval '47 minutes' AS data) d
 ORDER BY s.dias DESC, s.k;

-- Files attached to two requests; one goes to the suppliers with the quotation.
INSERT INTO orben_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo, observacao, anexo,
                                                 enviar_fornecedor, usuario, data)
SELECT s.ano_solicitacao, s.numero_solicitacao, a.nome, a.obs, a.arq, a.enviar, 'ALMOXARIFE', date_trunc('day', s.data)
  FROM orben_mat.solicitacao_compra s
  JOIN (VALUES (2003, 'especificacao_mancal_ucp205.pdf', 'ESPECIFICAÇÃO TÉCNICA', '\x255044462d312e340a312030206f626a0a3c3c202f54797065202f436174616c6f67202f5061676573203220302052203e3e0a656e646f626a0a322030206f626a0a3c3c202f54797065202f5061676573202f4b696473205b33203020525d202f436f756e742031203e3e0a656e646f626a0a332030206f626a0a3c3c202f54797065202f50616765202f506172656e74203220302052202f4d65646961426f78205b30203020363132203739325d202f436f6e74656e7473203420302052202f5265736f7572636573203c3c202f466f6e74203c3c202f4631203520302052203e3e203e3e203e3e0a656e646f626a0a342030206f626a0a3c3c202f4c656e677468203733203e3e0a73747265616d0a4254202f46312031342054662037322037323020546420284573706563696669636163616f207465636e696361202d20726f6c616d656e746f20363230352d3252532920546a2045540a656e6473747265616d0a656e646f626a0a352030206f626a0a3c3c202f54797065202f466f6e74202f53756274797065202f5479706531202f42617365466f6e74202f48656c766574696361203e3e0a656e646f626a0a787265660a3020360a303030303030303030302036353533352066200a30303030303030303039203030303030206e200a30303030303030303538203030303030206e200a30303030303030313135203030303030206e200a30303030303030323431203030303030206e200a30303030303030333634203030303030206e200a747261696c65720a3c3c202f53697a652036202f526f6f74203120302052203e3e0a7374617274787265660a3433340a2525454f460a'::bytea, 1),
               (1007, 'orcamento_referencia_toner.pdf', 'ORÇAMENTO DE REFERÊNCIA (USO INTERNO)', '\x255044462d312e340a312030206f626a0a3c3c202f54797065202f436174616c6f67202f5061676573203220302052203e3e0a656e646f626a0a322030206f626a0a3c3c202f54797065202f5061676573202f4b696473205b33203020525d202f436f756e742031203e3e0a656e646f626a0a332030206f626a0a3c3c202f54797065202f50616765202f506172656e74203220302052202f4d65646961426f78205b30203020363132203739325d202f436f6e74656e7473203420302052202f5265736f7572636573203c3c202f466f6e74203c3c202f4631203520302052203e3e203e3e203e3e0a656e646f626a0a342030206f626a0a3c3c202f4c656e677468203635203e3e0a73747265616d0a4254202f46312031342054662037322037323020546420284f7263616d656e746f206465207265666572656e636961202d20746f6e657220334b2920546a2045540a656e6473747265616d0a656e646f626a0a352030206f626a0a3c3c202f54797065202f466f6e74202f53756274797065202f5479706531202f42617365466f6e74202f48656c766574696361203e3e0a656e646f626a0a787265660a3020360a303030303030303030302036353533352066200a30303030303030303039203030303030206e200a30303030303030303538203030303030206e200a30303030303030313135203030303030206e200a30303030303030323431203030303030206e200a30303030303030333536203030303030206e200a747261696c65720a3c3c202f53697a652036202f526f6f74203120302052203e3e0a7374617274787265660a3432360a2525454f460a'::bytea, 0))
         a(material, nome, obs, arq, enviar) ON a.material = s.codigo_material
 WHERE s.aprovado = 'S' AND s.data_baixa IS NULL;

-- ---------------------------------------------------------------------------------------
-- Payable titles of the recent receipts (older ones are paid)
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_fin.titulo_pagar (numero_titulo, numero_titulo_banco, codigo_empresa, codigo_empresa_local,
                                    codigo_fornecedor, codigo_indice, sequencial_especie_titulo, valor, data_emissao,
                                    data_vencimento, data_vencimento_original, data_baixa, data_desconto, desconto,
                                    tipo_desconto, desconto_diario, despesas, valor_juros, multa, mora_diaria, abatimento)
SELECT n.numero_nota || '/1', '23790.' || lpad(n.sequencial_nota_entrada::text, 5, '0') || ' 60000.000' || (n.numero_nota % 10),
       1, 1, n.codigo_fornecedor, 1, 1, n.valor_total, n.data_emissao,
       pkg_financeiro.vencimento_prorrogado(1, n.data_entrada + interval '28 days'),
       pkg_financeiro.vencimento_prorrogado(1, n.data_entrada + interval '28 days'),
       CASE WHEN n.data_entrada + interval '28 days' < orben.sysdate() - interval '10 days'
            THEN pkg_financeiro.vencimento_prorrogado(1, n.data_entrada + interval '28 days') END,
       CASE WHEN n.sequencial_nota_entrada % 3 = 0 THEN date_trunc('day', n.data_entrada) + interval '10 days' END,
       CASE WHEN n.sequencial_nota_entrada % 3 = 0 THEN 2 END,
       CASE WHEN n.sequencial_nota_entrada % 3 = 0 THEN 'P' END,
       CASE WHEN n.sequencial_nota_entrada % 4 = 0 THEN round(n.valor_total * 0.0005, 2) END,
       NULL, NULL,
       round(n.valor_total * 0.02, 2), round(n.valor_total * 0.00033, 4), NULL
  FROM orben_mat.nota_entrada n
 WHERE n.data_entrada >= orben.sysdate() - interval '120 days';

-- ---------------------------------------------------------------------------------------
-- Returns to suppliers and the credits they gave
-- ---------------------------------------------------------------------------------------

CREATE TEMP TABLE demo_devolucao AS
SELECT row_number() OVER (ORDER BY n.data_entrada) AS k, n.sequencial_nota_entrada, n.codigo_fornecedor, n.data_entrada,
       i.codigo_material, i.codigo_almoxarifado, i.codigo_unidade_medida, i.valor_unitario,
       greatest(1, floor(i.quantidade / 4)) AS quantidade,
       (SELECT c.fator_conversao FROM orben_mat.conversao_unidade c
         WHERE c.codigo_material = i.codigo_material AND c.unidade_medida_conversao = i.codigo_unidade_medida) AS fator
  FROM orben_mat.nota_entrada n
  JOIN orben_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
 WHERE n.codigo_fornecedor IN (1, 3, 6, 2)
   AND n.data_entrada BETWEEN orben.sysdate() - interval '100 days' AND orben.sysdate() - interval '15 days'
   AND n.sequencial_nota_entrada = (SELECT max(n2.sequencial_nota_entrada) FROM orben_mat.nota_entrada n2
                                     WHERE n2.codigo_fornecedor = n.codigo_fornecedor
                                       AND n2.data_entrada BETWEEN orben.sysdate() - interval '100 days'
                                                               AND orben.sysdate() - interval '15 days');

INSERT INTO orben_mat.nota_saida (sequencial_nota_saida, numero_nota_saida, serie, codigo_empresa, codigo_indice, data_emissao,
                                  id_entidade, valor_total)
SELECT k, 8100 + k, '1', 1, 1, data_entrada + interval '3 days',
       (SELECT f.id_entidade FROM orben_mat.fornecedor f WHERE f.codigo_fornecedor = d.codigo_fornecedor),
       round(quantidade * valor_unitario, 2)
  FROM demo_devolucao d;
INSERT INTO orben_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, numero_nota_saida, sequencial_nota_entrada,
                                      codigo_fornecedor, data, motivo)
SELECT k, k, 8100 + k, sequencial_nota_entrada, codigo_fornecedor, data_entrada + interval '3 days',
       (ARRAY['PRODUTO FORA DA ESPECIFICAÇÃO', 'AVARIA NO TRANSPORTE', 'LOTE COM VALIDADE CURTA',
              'QUANTIDADE ENTREGUE ACIMA DO PEDIDO'])[1 + (k - 1) % 4]
  FROM demo_devolucao;
INSERT INTO orben_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data, tipo, quantidade, valor_total,
                                         origem, chave_origem, usuario)
SELECT codigo_material, codigo_almoxarifado, data_entrada + interval '3 days', 'S', quantidade * fator,
       round(quantidade * valor_unitario, 2), 'DV', k, 'ALMOXARIFE'
  FROM demo_devolucao;
INSERT INTO orben_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, codigo_tipo_baixa, id_nota_devolucao, data, valor)
SELECT k, codigo_fornecedor, 2, k, date_trunc('day', data_entrada) + interval '3 days', round(quantidade * valor_unitario, 2)
  FROM demo_devolucao;
SELECT setval('orben_mat.sq_nota_saida', 1000), setval('orben_mat.sq_nota_devolucao', 1000),
       setval('orben_fin.sq_credito_pagar', 1000);

-- The oldest credit is used in full against an open title of its supplier (the title
-- keeps the rest open); the identification mark follows.
INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto,
                                        valor_liquido, usuario)
SELECT 1, t.sequencial_titulo_pagar, 2, c.data, c.valor, c.valor, 'COMPRADOR2'
  FROM orben_fin.credito_pagar c
  JOIN LATERAL (SELECT t.sequencial_titulo_pagar FROM orben_fin.titulo_pagar t
                 WHERE t.codigo_fornecedor = c.codigo_fornecedor AND t.data_baixa IS NULL AND t.valor > c.valor
                 ORDER BY t.data_vencimento LIMIT 1) t ON true
 WHERE c.id_credito_pagar = 1;
INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura)
  SELECT 1, id_pagamento_fatura FROM orben_fin.pagamento_fatura WHERE id_pagamento_fatura = 1;
SELECT pkg_financeiro.atualiza_identificacao_credito(id_credito_pagar) FROM orben_fin.credito_pagar;
SELECT setval('orben_fin.sq_pagamento_fatura', 1000);

-- A second reader of the lists, with screens it may only look at.
INSERT INTO orben.permissao_tela (usuario, tela, no_insert, no_update, no_delete) VALUES
  ('ALMOXARIFE', NULL, 0, 0, 1), ('ALMOXARIFE', 'TF_CotacaoCompra', 1, 1, 1);
