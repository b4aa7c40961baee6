-- The session's company, screen permissions, company permissions and conventions.

-- Company: 1 until one is set; kept for the session; unknown or fractional codes refused.
SELECT test.assert_eq(pkg_orben.get_empresa(), 1, 'default company');
SELECT pkg_orben.set_empresa(2);
SELECT test.assert_eq(pkg_orben.get_empresa(), 2, 'company set');
SELECT test.assert_eq(pkg_orben.get_empresa(), 2, 'company kept across statements');
SELECT test.assert_raises('SELECT pkg_orben.set_empresa(99)', 'Empresa 99 não cadastrada', 'unknown company');
SELECT test.assert_raises('SELECT pkg_orben.set_empresa(1.5)', 'Código de empresa inválido', 'fractional company');
SELECT test.assert_raises('SELECT pkg_orben.set_empresa(NULL)', 'Código de empresa inválido', 'null company');
SELECT test.assert_eq(pkg_orben.get_empresa(), 2, 'a refused change keeps the company');
SELECT pkg_orben.set_empresa(1::bigint);   -- clients bind integers as bigint
SELECT test.assert_eq(pkg_orben.get_empresa(), 1, 'company set from a bigint');

-- Permissions: nothing denied without rows; a screen's row beats the user's general row;
-- other users' rows do not apply.
SELECT test.assert_eq(concat(pkg_orben.get_no_insert(), pkg_orben.get_no_update(), pkg_orben.get_no_delete()),
                      '000', 'no rows, no denials');
INSERT INTO orben.permissao_tela (usuario, tela, no_insert, no_update, no_delete) VALUES
  (orben.usuario_atual(), NULL, 1, 0, 1),
  (orben.usuario_atual(), 'TF_COTACAOCOMPRA', 0, 1, 0),
  ('OUTRO', 'TF_Solicitacao_Compra2_Novo', 1, 1, 1);
SELECT pkg_orben.set_tela(t),
       test.assert_eq(concat(pkg_orben.get_no_insert(), pkg_orben.get_no_update(), pkg_orben.get_no_delete()),
                      e, 'flags on ' || COALESCE(t, 'no screen'))
  FROM (VALUES (NULL, '101'), ('TF_CotacaoCompra', '010'), ('TF_Solicitacao_Compra2_Novo', '101')) v(t, e);
SELECT test.assert_raises($$INSERT INTO orben.permissao_tela (usuario, tela) VALUES ('OUTRO', 'tf_solicitacao_compra2_novo')$$,
                          'duplicate key', 'one row per user and screen');

-- Companies the user may work with.
SELECT test.assert_eq(orben.permissao_empresa(c), e, 'permissao_empresa ' || c)
  FROM (VALUES (1, 1), (2, 1), (3, 0), (NULL, 0)) v(c, e);
DELETE FROM orben.usuario_empresa WHERE codigo_empresa = 2;
SELECT test.assert_eq(orben.permissao_empresa(2), 0, 'permission withdrawn');
SELECT test.assert_eq((SELECT string_agg(codigo_empresa::text, ',') FROM orben.empresas_permitidas), '1',
                      'empresas_permitidas lists the user''s companies');

-- Session conventions: dates typed day first.
SET DateStyle = 'ISO, MDY';
SELECT orben.set_nls_parameters();
SELECT test.assert_eq('05/01/2026'::date, date '2026-01-05', 'day before month after set_nls_parameters');

-- The database's users as the screens join them.
SELECT test.assert_true(EXISTS (SELECT 1 FROM orben.all_users WHERE username = orben.usuario_atual()),
                        'all_users holds the session user');
