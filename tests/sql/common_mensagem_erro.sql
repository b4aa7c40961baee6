-- Translation of database errors into sentences for the user. The errors are produced by
-- real statements and shaped as the client library reports them (severity prefix, DETAIL
-- and CONTEXT lines).

CREATE FUNCTION test.erro_de(stmt text) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE msg text; det text; ctx text;
BEGIN
  BEGIN
    EXECUTE stmt;
  EXCEPTION WHEN others THEN
    GET STACKED DIAGNOSTICS msg = MESSAGE_TEXT, det = PG_EXCEPTION_DETAIL, ctx = PG_EXCEPTION_CONTEXT;
    RETURN 'ERROR:  ' || msg
           || CASE WHEN det <> '' THEN E'\nDETAIL:  ' || det ELSE '' END
           || CASE WHEN ctx <> '' THEN E'\nCONTEXT:  ' || ctx ELSE '' END;
  END;
  RAISE EXCEPTION 'statement did not fail: %', stmt;
END $$;

CREATE TABLE test.erro_cases AS
SELECT * FROM (VALUES
  ('unique',
   $$INSERT INTO orben_mat.unidade_medida VALUES ('UN', 'x')$$,
   'Registro duplicado: já existe um registro com codigo_unidade_medida = UN.'),
  ('unique with its own sentence',
   $$INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material, quantidade, codigo_unidade_medida)
     VALUES (2025, 1, 1, now(), 1001, 1, 'CX')$$,
   'Já existe uma solicitação de compra com este número.'),
  ('foreign key on insert',
   $$INSERT INTO orben_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (9999, 1)$$,
   'O valor informado em codigo_material (9999) não está cadastrado em material.'),
  ('foreign key on delete',
   $$DELETE FROM orben_mat.material WHERE codigo_material = 1001$$,
   NULL),   -- the referencing table depends on which one the server meets first: checked below
  ('not null',
   $$INSERT INTO orben_mat.unidade_medida (codigo_unidade_medida) VALUES ('XX')$$,
   'O campo DESCRICAO de unidade medida deve ser preenchido.'),
  ('check',
   $$UPDATE orben_mat.fornecedor SET situacao = 'Z' WHERE codigo_fornecedor = 101$$,
   'Valor não permitido em fornecedor (regra fornecedor_situacao_check).'),
  ('check with its own sentence',
   $$UPDATE orben_mat.solicitacao_compra SET quantidade = 0 WHERE numero_solicitacao = 1$$,
   'A quantidade deve ser maior ZERO !'),
  ('text too long',
   $$UPDATE orben_mat.unidade_medida SET codigo_unidade_medida = 'MUITOLONGO' WHERE codigo_unidade_medida = 'M'$$,
   'O texto informado é maior que o permitido (6 caracteres).'),
  ('invalid number',
   $$SELECT 'abc'::numeric$$,
   'Valor inválido: "abc".'),
  ('division by zero',
   $$SELECT 1 / 0$$,
   'Divisão por zero.'),
  ('suite error',
   $$SELECT pkg_orben.set_empresa(77)$$,
   'Empresa 77 não cadastrada.')
) v(caso, stmt, esperado);

SELECT test.assert_eq(pkg_erro.mensagem_erro(test.erro_de(stmt)), esperado, caso)
  FROM test.erro_cases WHERE esperado IS NOT NULL;

SELECT test.assert_true(pkg_erro.mensagem_erro(test.erro_de($$DELETE FROM orben_mat.material WHERE codigo_material = 1001$$))
                          ~ '^Este registro de material não pode ser excluído nem ter seu código alterado, pois é utilizado em [a-z ]+\.$',
                        'foreign key on delete');

-- Permission denied, as a role without the table's privilege meets it.
DO $$ BEGIN CREATE ROLE test_sem_acesso_mensagem NOLOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END $$;
CREATE TABLE test.restrita (x integer);
GRANT USAGE ON SCHEMA test TO test_sem_acesso_mensagem;
SELECT test.assert_eq(
  pkg_erro.mensagem_erro(test.erro_de('SET LOCAL ROLE test_sem_acesso_mensagem; SELECT * FROM test.restrita')),
  'Usuário sem permissão para esta operação em restrita. Solicite a liberação ao administrador do sistema.',
  'permission denied, real');
SELECT test.assert_eq(pkg_erro.mensagem_erro(m), e, m)
  FROM (VALUES
    ('ERROR:  permission denied for table restrita',
     'Usuário sem permissão para esta operação em restrita. Solicite a liberação ao administrador do sistema.'),
    ('ERROR:  permission denied for sequence sq_solicitacao_compra',
     'Usuário sem permissão para esta operação em sq solicitacao compra. Solicite a liberação ao administrador do sistema.'),
    ('ERROR:  permission denied to set role "orben_user"',
     'Usuário sem permissão para esta operação. Solicite a liberação ao administrador do sistema.')
  ) v(m, e);
REVOKE USAGE ON SCHEMA test FROM test_sem_acesso_mensagem;
DROP ROLE test_sem_acesso_mensagem;

-- Lost connections, as the client library words them.
SELECT test.assert_eq(pkg_erro.mensagem_erro(m),
                      'A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente no sistema; o que não foi gravado precisa ser refeito.',
                      m)
  FROM (VALUES
    (E'server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally\n\tbefore or while processing the request.'),
    ('no connection to the server'),
    ('FATAL:  terminating connection due to administrator command'),
    ('could not receive data from server: Connection reset by peer'),
    ('connection to server on socket "/tmp/x/.s.PGSQL.5432" failed: No such file or directory')
  ) v(m);

-- Locks, the suite's own errors with their context, and anything else unchanged.
SELECT test.assert_eq(pkg_erro.mensagem_erro(m), e, COALESCE(m, 'null'))
  FROM (VALUES
    (E'duplicate key value violates unique constraint "uk_x"\nDETAIL: Key (codigo, ano)=(7, 2026) already exists.',
     'Registro duplicado: já existe um registro com codigo, ano = 7, 2026.'),   -- as the client passes it, no severity
    ('ERROR:  deadlock detected', 'O registro está sendo alterado por outro usuário. Aguarde um momento e tente novamente.'),
    (E'ERROR:  ORBEN-20101: Movimento de estoque não pode ser alterado; exclua-o ou lance um estorno.\nCONTEXT:  PL/pgSQL function x line 3 at RAISE',
     'Movimento de estoque não pode ser alterado; exclua-o ou lance um estorno.'),
    ('ERROR:  relation "orben_mat.nada" does not exist', 'ERROR:  relation "orben_mat.nada" does not exist'),
    ('Tipo de dado inválido!', 'Tipo de dado inválido!'),
    ('', ''),
    (NULL, NULL)
  ) v(m, e);
