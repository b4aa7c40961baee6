-- Supplier credits and the payable titles they settle: open values, due dates moved to
-- business days, pending values and the identification mark.

INSERT INTO orben_fin.feriado (data, descricao, codigo_empresa) VALUES
  ('2026-01-01', 'CONFRATERNIZAÇÃO UNIVERSAL', NULL),
  ('2026-01-25', 'ANIVERSÁRIO DE SÃO PAULO', 1);

-- Due dates: a business day stays; weekends and holidays move to the next business day;
-- a company's holiday moves only that company's dates.
SELECT test.assert_eq(pkg_financeiro.vencimento_prorrogado(c, d), e, format('due %s company %s', d, c))
  FROM (VALUES (1, timestamp '2026-01-05 15:30', timestamp '2026-01-05'),   -- Monday
               (1, timestamp '2026-01-03', timestamp '2026-01-05'),         -- Saturday
               (1, timestamp '2026-01-04', timestamp '2026-01-05'),         -- Sunday
               (1, timestamp '2025-12-31', timestamp '2025-12-31'),
               (1, timestamp '2026-01-01', timestamp '2026-01-02'),         -- holiday of everyone
               (1, timestamp '2026-01-23', timestamp '2026-01-23'),         -- Friday
               (1, timestamp '2026-01-24', timestamp '2026-01-26'),         -- Saturday, Sunday 25 is also a holiday
               (2, timestamp '2026-01-24', timestamp '2026-01-26'),
               (1, NULL, NULL)) v(c, d, e);
INSERT INTO orben_fin.feriado (data, descricao, codigo_empresa) VALUES ('2026-01-26', 'PONTE', 1);
SELECT test.assert_eq(pkg_financeiro.vencimento_prorrogado(1, '2026-01-24'), timestamp '2026-01-27', 'holidays in a row');
SELECT test.assert_eq(pkg_financeiro.vencimento_prorrogado(2, '2026-01-24'), timestamp '2026-01-26', 'only the company''s holidays');

-- A return to supplier 101 gives a credit of 1.000,00; two titles of 101 and one in dollars.
INSERT INTO orben_mat.nota_saida (sequencial_nota_saida, numero_nota_saida, codigo_empresa, data_emissao, valor_total)
  VALUES (1, 700, 1, '2026-01-10', 1000);
INSERT INTO orben_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, numero_nota_saida, codigo_fornecedor, data)
  VALUES (1, 1, 700, 101, '2026-01-10');
INSERT INTO orben_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, codigo_tipo_baixa, id_nota_devolucao, data, valor)
  VALUES (1, 101, 1, 1, '2026-01-10', 1000);
INSERT INTO orben_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,
                                    codigo_fornecedor, codigo_indice, sequencial_especie_titulo, valor,
                                    data_emissao, data_vencimento, data_vencimento_original) VALUES
  (1, '5001/1', 1, 1, 101, 1, 1, 600, '2025-12-15', '2026-01-15', '2026-01-15'),
  (2, '5001/2', 1, 1, 101, 1, 1, 600, '2025-12-15', '2026-02-15', '2026-02-15'),
  (3, 'INV-9', 1, 1, 101, 2, 1, 100, '2025-12-15', '2026-02-15', '2026-02-15');

INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
                                        valor_bruto, valor_liquido, acrescimo1, desconto1) VALUES
  (1, 1, 1, '2026-01-10', 600, 610, 10, 0);
INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura) VALUES (1, 1);

-- Open values: less the gross payments up to the date; converted on request.
SELECT test.assert_eq(pkg_titulo_pagar.valor_aberto(t, d, c), e, format('open value of %s at %s (%s)', t, d, c))
  FROM (VALUES (1, timestamp '2026-01-09', 0, 600::numeric), (1, timestamp '2026-01-10 08:00', 0, 0),
               (1, NULL, 0, 0), (2, NULL, 0, 600), (3, timestamp '2026-01-10', 0, 100),
               (3, timestamp '2026-01-10', 1, 530.00), (2, timestamp '2026-01-10', 1, 600), (99, NULL, 0, NULL)) v(t, d, c, e);
SELECT test.assert_eq(pkg_titulo_pagar.valor_aberto(2), 600::numeric, 'open value without a date');

-- Identification follows the settled net value to the cent.
SELECT test.assert_eq(pkg_financeiro.valor_pendente_credito(1), 390::numeric, 'pending value');
SELECT test.assert_eq(pkg_financeiro.atualiza_identificacao_credito(1), 0, 'not identified while pending');
INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
                                        valor_bruto, valor_liquido, desconto1) VALUES
  (2, 2, 1, '2026-01-10', 400, 389.99, 10.01);
INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura) VALUES (1, 2);
SELECT test.assert_eq(pkg_financeiro.atualiza_identificacao_credito(1), 0, 'one cent short');
UPDATE orben_fin.pagamento_fatura SET valor_liquido = 390, desconto1 = 10 WHERE id_pagamento_fatura = 2;
SELECT test.assert_eq(pkg_financeiro.atualiza_identificacao_credito(1), 1, 'identified to the cent');
SELECT test.assert_eq((SELECT data_identificacao::text || ' ' || usuario_identificacao FROM orben_fin.credito_pagar),
                      date_trunc('day', orben.sysdate())::text || ' ' || orben.usuario_atual(), 'identification date and user');
DELETE FROM orben_fin.credito_pagar_identificado WHERE id_pagamento_fatura = 2;
DELETE FROM orben_fin.pagamento_fatura WHERE id_pagamento_fatura = 2;
SELECT test.assert_eq(pkg_financeiro.atualiza_identificacao_credito(1), 0, 'a removed payment clears it');
SELECT test.assert_eq((SELECT count(*) FROM orben_fin.credito_pagar WHERE data_identificacao IS NULL AND usuario_identificacao IS NULL),
                      1::bigint, 'both cleared');
SELECT test.assert_raises('SELECT pkg_financeiro.atualiza_identificacao_credito(42)', 'Crédito 42 não cadastrado', 'unknown credit');

-- Records hold together.
SELECT test.assert_raises(s, c, s)
  FROM (VALUES ($$UPDATE orben_fin.credito_pagar SET data_identificacao = now()$$, 'ck_credito_pagar_identificacao'),
               ($$INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura) VALUES (1, 1)$$,
                'credito_pagar_identificado_id_pagamento_fatura_key'),
               ($$DELETE FROM orben_fin.pagamento_fatura WHERE id_pagamento_fatura = 1$$, 'foreign key'),
               ($$INSERT INTO orben_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, codigo_tipo_baixa, id_nota_devolucao, data, valor)
                  VALUES (2, 101, 1, 1, now(), 5)$$, 'credito_pagar_id_nota_devolucao_key'),
               ($$UPDATE orben_fin.titulo_pagar SET tipo_desconto = 'X'$$, 'titulo_pagar_tipo_desconto_check')) v(s, c);
