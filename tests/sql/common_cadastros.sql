-- Routines over the registers: currency values, purchase-unit factors, names at the
-- supplier, supplier situation, summary accounts, BRC homologation situation.

-- Currency values: the national currency is 1; a day without quotation takes the latest
-- earlier one; before the first there is none; the time of day does not matter.
SELECT test.assert_eq(orben_fin.valor_indice(i, d), e, format('valor_indice(%s, %s)', i, d))
  FROM (VALUES (1, timestamp '2026-01-05', 1::numeric),
               (1, timestamp '1990-01-01', 1),
               (2, timestamp '2026-01-05 23:59:59', 5.2),
               (2, timestamp '2026-01-06 00:00:00', 5.3),
               (2, timestamp '2026-01-04 12:00', 4.0),       -- weekend before the first 2026 value
               (2, timestamp '2031-07-01', 5.3),
               (2, timestamp '2020-01-01', NULL),            -- before the first value
               (3, timestamp '2026-01-05', NULL),            -- no values at all
               (NULL, timestamp '2026-01-05', NULL),
               (2, NULL, NULL)) v(i, d, e);
UPDATE orben.config_orben SET moeda_nacional = 2;
SELECT test.assert_eq(orben_fin.valor_indice(2, '2020-01-01'), 1::numeric, 'the configured national currency is 1');
UPDATE orben.config_orben SET moeda_nacional = 1;
SELECT test.assert_raises($$INSERT INTO orben_fin.indice_valor VALUES (2, '2026-02-01', 0)$$,
                          'indice_valor_valor_check', 'a value must be positive');

-- Purchase-unit factors: the factor of a conversion row; 1 for the stock unit and for an
-- unknown unit; units compared without regard to case or blanks.
SELECT test.assert_eq(orben_mat.f_fator_conversao_compra(m, u), e, format('fator(%s, %s)', m, u))
  FROM (VALUES (1001, 'CX', 10::numeric), (1001, ' cx ', 10), (1001, 'PC', 1), (1002, 'CX', 50),
               (1002, 'UN', 1), (1003, 'PC', 1), (1005, 'L', 1), (1001, 'KG', 1), (9999, 'CX', 1)) v(m, u, e);
-- the stock unit itself is always 1
SELECT test.assert_raises($$INSERT INTO orben_mat.conversao_unidade VALUES (1002, 'UN', 3, 0)$$,
                          'unidade de estoque do material 1002', 'stock unit with another factor');
SELECT test.assert_raises($$UPDATE orben_mat.conversao_unidade SET fator_conversao = 2 WHERE codigo_material = 1003$$,
                          'fator de conversão 1', 'stock unit row changed to another factor');
INSERT INTO orben_mat.conversao_unidade VALUES (1002, 'UN', 1, 0);

-- Every material offers its stock unit among its purchase units, once.
SELECT test.assert_eq((SELECT string_agg(unidade_medida_conversao || '=' || fator_conversao::numeric(10,2) || '/' || unidade_default,
                                         ',' ORDER BY unidade_medida_conversao)
                         FROM orben_mat.v_conversao_unidade WHERE codigo_material = m), e, 'units of ' || m)
  FROM (VALUES (1001, 'CX=10.00/1,PC=1.00/0'), (1003, 'PC=1.00/1'), (1005, 'L=1.00/0'),
               (1002, 'CX=50.00/1,UN=1.00/0')) v(m, e);
SELECT test.assert_raises($$INSERT INTO orben_mat.conversao_unidade VALUES (1001, 'KG', 2, 1)$$,
                          'uk_conversao_unidade_default', 'one default unit per material');

-- Names at the supplier.
SELECT test.assert_eq(orben_mat.nome_material(m, f), e, format('nome_material(%s, %s)', m, f))
  FROM (VALUES (1001, 101, 'PAPEL SULFITE A4 BOA VISTA'), (1002, 101, 'CANETA ESFEROGRAFICA AZUL'),
               (1001, 102, 'PAPEL A4 75G 500 FOLHAS'), (9999, 101, NULL)) v(m, f, e);
UPDATE orben_mat.material_fornecedor SET nome_material_fornecedor = '  ' WHERE codigo_material = 1001 AND codigo_fornecedor = 101;
SELECT test.assert_eq(orben_mat.nome_material(1001, 101), 'PAPEL A4 75G 500 FOLHAS', 'a blank name falls back');

-- Supplier situation.
SELECT test.assert_eq(orben_mat.situacao_fornecedor(f), e::char(1), 'situacao_fornecedor ' || f)
  FROM (VALUES (101, 'A'), (104, 'B'), (9999, NULL)) v(f, e);

-- Summary accounts have sub-accounts.
INSERT INTO orben_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, codigo_conta_contabil_pai) VALUES
  (1, 3, 'DESPESAS', 1, NULL), (2, 31, 'DESPESAS OPERACIONAIS', 1, 1), (3, 3101, 'MATERIAL DE CONSUMO', 1, 2),
  (4, 3102, 'MATERIAL DE MANUTENÇÃO', 1, 2);
SELECT test.assert_eq(pkg_conta_contabil.possui_filhos(c), e, 'possui_filhos ' || c)
  FROM (VALUES (1, 1), (2, 2), (3, 0), (99, 0)) v(c, e);

-- BRC homologation situation follows the server date.
SELECT test.assert_eq((SELECT descricao_situacao FROM orben_mat.v_brc_homolog_forncedor WHERE id_homolog_fornecedor = h)::text,
                      e, 'homologation ' || h)
  FROM (VALUES (1, 'Vigente'), (2, 'Vencida')) v(h, e);
INSERT INTO orben.relogio_servidor (deslocamento) VALUES ((date '2021-12-31' - orben.sysdate()::date) * interval '1 day');
SELECT test.assert_eq((SELECT descricao_situacao FROM orben_mat.v_brc_homolog_forncedor WHERE id_homolog_fornecedor = 2)::text,
                      'Vigente', 'in force on its last day');
UPDATE orben_mat.brc_homolog_fornecedor SET suspensa = 1 WHERE id_homolog_fornecedor = 2;
SELECT test.assert_eq((SELECT descricao_situacao FROM orben_mat.v_brc_homolog_forncedor WHERE id_homolog_fornecedor = 2)::text,
                      'Suspensa', 'suspended');
DELETE FROM orben.relogio_servidor;

-- Supplier documents follow the kind of person.
SELECT test.assert_raises(format($$UPDATE orben_mat.fornecedor SET tipo_pessoa = %L, cgc = %L WHERE codigo_fornecedor = 103$$, t, c),
                          'ck_fornecedor_cgc', format('document %s for %s', c, t))
  FROM (VALUES ('F', '12345678000195'), ('J', '52998224725'), ('J', '1234567800019X')) v(t, c);
