-- The look-ups behind the request checks: which materials a user may request, the
-- accounts a material may be charged to, an account's classification, a group's stock
-- account, the cost objects of the session's employee and the figures of a request.

-- Requestable: stock row (in the warehouse when given), active group, the user's right,
-- and for stock requests a material not bought only for direct application.
SELECT test.assert_eq(pkg_solicitacao_compra.material_solicitavel(1004, 1, NULL), true, 'film, any warehouse');
SELECT test.assert_eq(pkg_solicitacao_compra.material_solicitavel(1004, 1, 2), false, 'film has no stock row in 2');
SELECT test.assert_eq(pkg_solicitacao_compra.material_solicitavel(1005, 2, 1), false, 'inactive group');
SELECT test.assert_eq(pkg_solicitacao_compra.material_solicitavel(9999, 2, NULL), false, 'unknown material');
UPDATE orben_mat.material SET aplicacao_direta = 1 WHERE codigo_material = 1004;
SELECT test.assert_eq(pkg_solicitacao_compra.material_solicitavel(1004, 1, 1), false, 'direct application only, stock request');
SELECT test.assert_eq(pkg_solicitacao_compra.material_solicitavel(1004, 2, 1), true, 'direct application only, direct request');
UPDATE orben_mat.grupo_usuario SET solicita_compra = 0 WHERE codigo_familia = 1 AND codigo_grupo = 1;
SELECT test.assert_eq(pkg_solicitacao_compra.material_solicitavel(1004, 2, 1), false, 'no right to request the group');

-- Accounts: 3101 (company 1, no sub-accounts), 3102 (company 2), 3199 (company 1, summary
-- account with a sub-account). Company 2 is a branch of company 1 for the stock account.
INSERT INTO orben_ger.empenho (codigo_empenho, descricao) VALUES (3199, 'DESPESAS'), (3198, 'DESPESAS GERAIS');
INSERT INTO orben_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, possui_centro_custo,
                                      codigo_conta_contabil_pai) VALUES
  (1, 3101, 'MATERIAL DE CONSUMO', 1, 1, NULL), (2, 3102, 'MATERIAL DE MANUTENÇÃO', 2, 0, NULL),
  (3, 3199, 'DESPESAS', 1, 0, NULL), (4, 3198, 'DESPESAS GERAIS', 1, 0, 3);
INSERT INTO orben_fis.conta_contabil_objeto_custo VALUES (1, 10);

-- Group (1,1) lists 3101 as its own account: the restricted list ('1').
SELECT test.assert_eq((SELECT string_agg(codigo || mensagem, ',' ORDER BY codigo)
                         FROM pkg_solicitacao_compra.contas_permitidas(1, 1, 1, 1)), '31011', 'own list');
-- Group (2,1)'s own account 3102 belongs to company 2 only: its list counts as empty and
-- every financial account of the request's company without sub-accounts qualifies ('0').
SELECT test.assert_eq((SELECT string_agg(codigo || mensagem, ',' ORDER BY codigo)
                         FROM pkg_solicitacao_compra.contas_permitidas(1, 2, 1, 1)), '31010,31980', 'company list');
SELECT test.assert_eq((SELECT string_agg(codigo || mensagem, ',' ORDER BY codigo)
                         FROM pkg_solicitacao_compra.contas_permitidas(2, 2, 1, 2)), '31021', 'own list of company 2');
-- A group that allows every account adds every active one of the list's company.
UPDATE orben_mat.grupo SET permite_todas_contas_consumo = 1 WHERE codigo_familia = 1 AND codigo_grupo = 1;
SELECT test.assert_eq((SELECT string_agg(codigo || mensagem, ',' ORDER BY codigo)
                         FROM pkg_solicitacao_compra.contas_permitidas(1, 1, 1, 1)), '31010,31011,31980,31981', 'every account');

-- Classification: demands a cost object, allows exactly one.
SELECT test.assert_eq((SELECT concat_ws('|', possui_centro_custo, possui_objeto_custo, codigo_objeto_custo, descricao)
                         FROM pkg_solicitacao_compra.classificacao_conta(3101, 1)), '1|1|10|ADMINISTRAÇÃO', 'one cost object');
INSERT INTO orben_fis.conta_contabil_objeto_custo VALUES (1, 20);
SELECT test.assert_eq((SELECT concat_ws('|', possui_centro_custo, possui_objeto_custo, codigo_objeto_custo)
                         FROM pkg_solicitacao_compra.classificacao_conta(3101, 1)), '1|2', 'two cost objects');
SELECT test.assert_eq((SELECT count(*) FROM pkg_solicitacao_compra.classificacao_conta(3102, 1)), 0::bigint,
                      'account of another company');
SELECT test.assert_eq((SELECT count(*) FROM pkg_solicitacao_compra.classificacao_conta(3199, 1)), 0::bigint,
                      'summary account');
INSERT INTO orben_fis.filial VALUES (2, 1);
SELECT test.assert_eq((SELECT count(*) FROM pkg_solicitacao_compra.classificacao_conta(3102, 1)), 1::bigint,
                      'account of the head company');

-- Stock account: the group's own, or per company (the head company's for a branch).
SELECT test.assert_eq(pkg_solicitacao_compra.conta_estoque(1004, 1), NULL::bigint, 'no stock account');
UPDATE orben_mat.grupo SET conta_contabil = 3 WHERE codigo_familia = 1 AND codigo_grupo = 1;
SELECT test.assert_eq(pkg_solicitacao_compra.conta_estoque(1004, 1), 3199::bigint, 'group stock account');
UPDATE orben.config_orben SET utiliza_grupo_contas = 1;
INSERT INTO orben_mat.grupo_conta_contabil VALUES (1, 1, 2, 2);
SELECT test.assert_eq(pkg_solicitacao_compra.conta_estoque(1004, 1), 3102::bigint, 'stock account of the head company');
SELECT test.assert_eq(pkg_solicitacao_compra.conta_estoque(1004, 2), 3102::bigint, 'stock account of the company itself');
DELETE FROM orben_fis.filial;
SELECT test.assert_eq(pkg_solicitacao_compra.conta_estoque(1004, 1), NULL::bigint, 'no longer a branch');

-- The session's employee may use its own cost object and the linked ones.
SELECT test.assert_eq((SELECT string_agg(codigo_objeto_custo::text, ',' ORDER BY 1)
                         FROM pkg_solicitacao_compra.objetos_custo_usuario()), '10,20', 'cost objects of the user');

-- Figures: the pending requests of the material leave the request itself out; no row
-- without an active stock row.
SELECT test.assert_eq((SELECT solicitacoes_pendentes FROM pkg_solicitacao_compra.indicadores(1001, 1, now()::timestamp, 1, 0, 0)),
                      5.0000, 'pending requests of 1001 in warehouse 1');
SELECT test.assert_eq((SELECT solicitacoes_pendentes FROM pkg_solicitacao_compra.indicadores(1001, 1, now()::timestamp, 1, 2026, 1)),
                      0.0000, 'the request itself does not count');
SELECT test.assert_eq((SELECT concat_ws('|', estoque_minimo, estoque_maximo)
                         FROM pkg_solicitacao_compra.indicadores(1001, 0, now()::timestamp, 1, 0, 0)), '20.0000|200.0000',
                      'the standard warehouse and the material''s limits');
UPDATE orben_mat.estoque SET ativo = 0 WHERE codigo_material = 1001 AND codigo_almoxarifado = 1;
SELECT test.assert_eq((SELECT count(*) FROM pkg_solicitacao_compra.indicadores(1001, 1, now()::timestamp, 1, 0, 0)), 0::bigint,
                      'no active stock row');
