-- What a working session (role orben_user) may do: use the registers, lists, sequences
-- and routines; not move the clock nor change its own permissions or companies, not
-- rewrite audit or history, not change configuration, messages or parameters, not read
-- secrets, not reach other sessions' rows.

-- Everything below runs as orben_user, the role the sessions work under.
DO $$
DECLARE n integer;
BEGIN
  SET LOCAL ROLE orben_user;
  PERFORM pkg_orben.set_empresa(2);
  PERFORM orben.sysdate(), orben.usuario_atual(), pkg_orben.get_empresa(), pkg_orben.get_no_insert(),
          orben.permissao_empresa(1), pkg_erro.mensagem_erro('x'), orben_fin.valor_indice(2, orben.sysdate()),
          orben_mat.f_fator_conversao_compra(1001, 'CX'), orben.sessao_ativa(orben.id_sessao()),
          pkg_solicitacao_compra.quantidade_solicitacao(1001, 1, 1, orben.sysdate(), NULL, NULL),
          pkg_ordem_compra.quantidade_pendente(1001, 1);
  DELETE FROM orben.clausula_in WHERE chave = 99;
  INSERT INTO orben.clausula_in (chave, numero) VALUES (99, 1);
  INSERT INTO orben.orben_session (name, c_value) VALUES ('*BDE*LANGUAGE', '1');
  DELETE FROM orben.orben_session WHERE name LIKE '*BDE*%';
  PERFORM orben.grava_log_orben('F_Teste', 'UPDATE', 'teste');
  INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
                                            quantidade, codigo_unidade_medida)
    VALUES (2026, nextval('orben_mat.sq_solicitacao_compra'), 1, orben.sysdate(), 1001, 1, 'CX');
  UPDATE orben_ven.v_entidade SET fone = '(11) 1111-1111' WHERE id_entidade = 101;
  SELECT count(*) INTO n FROM orben_mat.v_solicitacao_compra_aberto;
  SELECT count(*) INTO n FROM orben.empresas_permitidas;
  PERFORM pkg_inconsistencia_contabil.registra(1, 'k', 'NE', '1', 'x');
  PERFORM pkg_inconsistencia_contabil.grava_inconsistencia();
  DELETE FROM orben_fis.inconsistencia_contabilizacao;
  PERFORM pkg_inconsistencia_contabil.zera_inconsistencia();
END $$;

SELECT test.assert_eq((SELECT count(*) FROM orben.log_orben WHERE form = 'F_Teste'
                          AND usuario = upper(session_user::text)
                          AND abs(extract(epoch FROM data - orben.sysdate())) < 60), 1::bigint,
                      'audit row written by a session, with the server''s user and time');
SELECT test.assert_eq((SELECT fone FROM orben_ven.entidade WHERE id_entidade = 101), '(11) 1111-1111', 'entity updated through its view');

SELECT test.assert_raises('SET LOCAL ROLE orben_user; ' || s, 'permission denied', s)
  FROM (VALUES ($$INSERT INTO orben.relogio_servidor (deslocamento) VALUES ('1 day')$$),
               ($$DELETE FROM orben.permissao_tela$$),
               ($$UPDATE orben.permissao_tela SET no_delete = 0$$),
               ($$INSERT INTO orben.usuario_empresa (usuario, codigo_empresa) VALUES ('X', 1)$$)) v(s);

-- The working role's rights, object by object: each action is tried as orben_user and
-- undone; "allowed" says whether the server lets it through (a refused right is SQLSTATE
-- 42501; any other outcome, an error of the data included, means the right was there).
CREATE TEMP TABLE direito (objeto text, acao text, permitido boolean, comando text);
INSERT INTO direito VALUES
  -- per-session rows: only through the views and routines
  ('orben.clausula_in', 'SELECT/INSERT/DELETE', true,
   $$INSERT INTO orben.clausula_in (chave, numero) VALUES (7, 1); DELETE FROM orben.clausula_in WHERE chave = 7; PERFORM * FROM orben.clausula_in$$),
  ('orben.clausula_in_sessao', 'SELECT', false, $$PERFORM * FROM orben.clausula_in_sessao$$),
  ('orben.clausula_in_sessao', 'INSERT', false, $$INSERT INTO orben.clausula_in_sessao (sessao, chave) VALUES ('x', 1)$$),
  ('orben.clausula_in_sessao', 'UPDATE', false, $$UPDATE orben.clausula_in_sessao SET numero = 1$$),
  ('orben.clausula_in_sessao', 'DELETE', false, $$DELETE FROM orben.clausula_in_sessao$$),
  ('orben.orben_session', 'SELECT/INSERT/DELETE', true,
   $$INSERT INTO orben.orben_session (name, c_value) VALUES ('X', 'y'); DELETE FROM orben.orben_session WHERE name = 'X'$$),
  ('orben.orben_session_dados', 'SELECT', false, $$PERFORM * FROM orben.orben_session_dados$$),
  ('orben.orben_session_dados', 'DELETE', false, $$DELETE FROM orben.orben_session_dados$$),
  ('orben_fis.inconsistencia_contabilizacao', 'SELECT/DELETE', true,
   $$PERFORM * FROM orben_fis.inconsistencia_contabilizacao; DELETE FROM orben_fis.inconsistencia_contabilizacao$$),
  ('orben_fis.inconsistencia_contabilizacao_sessao', 'SELECT', false, $$PERFORM * FROM orben_fis.inconsistencia_contabilizacao_sessao$$),
  ('orben_fis.inconsistencia_contabilizacao_sessao', 'DELETE', false, $$DELETE FROM orben_fis.inconsistencia_contabilizacao_sessao$$),
  ('orben_fis.inconsistencia_contabil_pendente', 'INSERT', false,
   $$INSERT INTO orben_fis.inconsistencia_contabil_pendente (descricao_erro) VALUES ('x')$$),
  ('pkg_inconsistencia_contabil.registra', 'EXECUTE', true, $$PERFORM pkg_inconsistencia_contabil.registra(1, 'k', 'NE', '1', 'x')$$),
  -- audit and history: read, append through the routines, never rewrite
  ('orben.log_orben', 'SELECT', true, $$PERFORM * FROM orben.log_orben$$),
  ('orben.log_orben', 'INSERT', false, $$INSERT INTO orben.log_orben (form) VALUES ('x')$$),
  ('orben.log_orben', 'UPDATE', false, $$UPDATE orben.log_orben SET observacao = 'x'$$),
  ('orben.log_orben', 'DELETE', false, $$DELETE FROM orben.log_orben$$),
  ('orben.log_orben', 'TRUNCATE', false, $$TRUNCATE orben.log_orben$$),
  ('orben.grava_log_orben', 'EXECUTE', true, $$PERFORM orben.grava_log_orben('F', 'UPDATE', 'x')$$),
  ('orben_mat.cotacao_compra_material_log', 'SELECT', true, $$PERFORM * FROM orben_mat.cotacao_compra_material_log$$),
  ('orben_mat.cotacao_compra_material_log', 'INSERT', false,
   $$INSERT INTO orben_mat.cotacao_compra_material_log (id_cotacao_compra_material, nome_campo) VALUES (1, 'X')$$),
  ('orben_mat.cotacao_compra_material_log', 'UPDATE', false, $$UPDATE orben_mat.cotacao_compra_material_log SET valor_atual = 'x'$$),
  ('orben_mat.cotacao_compra_material_log', 'DELETE', false, $$DELETE FROM orben_mat.cotacao_compra_material_log$$),
  ('orben_mat.cotacao_compra_justificativa', 'SELECT', true, $$PERFORM * FROM orben_mat.cotacao_compra_justificativa$$),
  ('orben_mat.cotacao_compra_justificativa', 'INSERT', false,
   $$INSERT INTO orben_mat.cotacao_compra_justificativa (id_cotacao_compra, codigo_material, tipo, justificativa) VALUES (1, 1, 'M', 'x')$$),
  ('orben_mat.cotacao_compra_justificativa', 'UPDATE', false, $$UPDATE orben_mat.cotacao_compra_justificativa SET justificativa = 'x'$$),
  ('orben_mat.cotacao_compra_justificativa', 'DELETE', false, $$DELETE FROM orben_mat.cotacao_compra_justificativa$$),
  ('orben_mat.hist_alt_cotacao_compra', 'SELECT', true, $$PERFORM * FROM orben_mat.hist_alt_cotacao_compra$$),
  ('orben_mat.hist_alt_cotacao_compra', 'INSERT', false,
   $$INSERT INTO orben_mat.hist_alt_cotacao_compra (id_cotacao_compra, nome_campo) VALUES (1, 'X')$$),
  ('orben_mat.hist_alt_cotacao_compra', 'UPDATE', false, $$UPDATE orben_mat.hist_alt_cotacao_compra SET valor_atual = '0'$$),
  ('orben_mat.hist_alt_cotacao_compra', 'DELETE', false, $$DELETE FROM orben_mat.hist_alt_cotacao_compra$$),
  ('orben_ger.historico_workflow', 'UPDATE', false, $$UPDATE orben_ger.historico_workflow SET usuario = 'X'$$),
  ('orben_ger.historico_workflow', 'DELETE', false, $$DELETE FROM orben_ger.historico_workflow$$),
  ('orben_mat.historico_bloqueio_material', 'DELETE', false, $$DELETE FROM orben_mat.historico_bloqueio_material$$),
  ('orben_mat.historico_bloqueio_material', 'INSERT', false,
   $$INSERT INTO orben_mat.historico_bloqueio_material (codigo_material) VALUES (1001)$$),
  -- configuration, messages, parameters: read only
  ('orben.config_orben', 'SELECT', true, $$PERFORM ativa_log_auditoria FROM orben.config_orben$$),
  ('orben.config_orben', 'UPDATE', false, $$UPDATE orben.config_orben SET ativa_log_auditoria = 1$$),
  ('orben.config_orben', 'DELETE', false, $$DELETE FROM orben.config_orben$$),
  ('orben.mensagem_restricao', 'SELECT', true, $$PERFORM * FROM orben.mensagem_restricao$$),
  ('orben.mensagem_restricao', 'INSERT', false, $$INSERT INTO orben.mensagem_restricao VALUES ('x', 'y')$$),
  ('orben.mensagem_restricao', 'UPDATE', false, $$UPDATE orben.mensagem_restricao SET mensagem = 'y'$$),
  ('orben_mat.parametro_materiais', 'SELECT', true, $$PERFORM url_criptografia_cotacao FROM orben_mat.parametro_materiais$$),
  ('orben_mat.parametro_materiais', 'UPDATE', false, $$UPDATE orben_mat.parametro_materiais SET url_criptografia_cotacao = 'http://x/'$$),
  ('orben_mat.parametro_materiais', 'INSERT', false, $$INSERT INTO orben_mat.parametro_materiais (codigo_empresa) VALUES (2)$$),
  ('orben_mat.parametro_cotacao_participante', 'UPDATE', false, $$UPDATE orben_mat.parametro_cotacao_participante SET quantidade_participante = 0$$),
  -- secrets
  ('orben_fis.empresa', 'SELECT razao_social, logotipo, smtp', true, $$PERFORM razao_social, logotipo, smtp FROM orben_fis.empresa$$),
  ('orben_fis.empresa.senha_autenticacao', 'SELECT', false, $$PERFORM senha_autenticacao FROM orben_fis.empresa$$),
  ('orben_fis.empresa', 'SELECT *', false, $$PERFORM * FROM orben_fis.empresa$$),
  ('orben_fis.empresa', 'UPDATE', false, $$UPDATE orben_fis.empresa SET smtp = 'x'$$),
  -- views: read only, but those meant to be written (the value lists above, the entity)
  ('orben.empresas_permitidas', 'UPDATE', false,
   $$UPDATE orben.empresas_permitidas SET codigo_empresa = 3 WHERE codigo_empresa = 2$$),
  ('orben.empresas_permitidas', 'INSERT', false, $$INSERT INTO orben.empresas_permitidas (codigo_empresa) VALUES (3)$$),
  ('orben.empresas_permitidas', 'DELETE', false, $$DELETE FROM orben.empresas_permitidas$$),
  ('orben_mat.v_almoxarifado', 'UPDATE', false, $$UPDATE orben_mat.v_almoxarifado SET nome = nome$$),
  ('orben_ven.v_entidade', 'UPDATE', true, $$UPDATE orben_ven.v_entidade SET fone = fone WHERE false$$),
  -- the clock, permissions, companies
  ('orben.relogio_servidor', 'SELECT', true, $$PERFORM * FROM orben.relogio_servidor$$),
  ('orben.relogio_servidor', 'UPDATE', false, $$UPDATE orben.relogio_servidor SET deslocamento = '1 day'$$),
  ('orben.permissao_tela', 'INSERT', false, $$INSERT INTO orben.permissao_tela (usuario) VALUES ('X')$$),
  ('orben.usuario_empresa', 'DELETE', false, $$DELETE FROM orben.usuario_empresa$$),
  -- sequences: taken, never set back
  ('orben_mat.sq_numero_processo_compra', 'nextval', true, $$PERFORM nextval('orben_mat.sq_numero_processo_compra')$$),
  ('orben_mat.sq_numero_processo_compra', 'setval', false, $$PERFORM setval('orben_mat.sq_numero_processo_compra', 1)$$),
  -- the purchasing work itself
  ('orben_mat.processo_compra', 'INSERT/UPDATE/DELETE', true,
   $$UPDATE orben_mat.processo_compra SET descricao = descricao WHERE false; DELETE FROM orben_mat.processo_compra WHERE false$$),
  ('orben_mat.cotacao_compra_material', 'UPDATE', true, $$UPDATE orben_mat.cotacao_compra_material SET marca = marca WHERE false$$),
  ('orben_mat.solicitacao_compra', 'INSERT', true,
   $$INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, codigo_empresa, data, codigo_material, quantidade, codigo_unidade_medida) VALUES (2026, 1, orben.sysdate(), 1001, 1, 'CX')$$);

DO $$
DECLARE
  d record;
  v_permitido boolean;
  v_erros text := '';
BEGIN
  FOR d IN SELECT * FROM direito LOOP
    BEGIN
      SET LOCAL ROLE orben_user;
      EXECUTE 'DO $t$ BEGIN ' || d.comando || '; END $t$';
      RAISE EXCEPTION USING ERRCODE = 'P0099', MESSAGE = 'desfaz';
    EXCEPTION
      WHEN insufficient_privilege THEN v_permitido := false;
      WHEN SQLSTATE 'P0099' THEN v_permitido := true;
      WHEN others THEN v_permitido := true;
    END;
    RESET ROLE;
    IF v_permitido IS DISTINCT FROM d.permitido THEN
      v_erros := v_erros || format(E'\n  %s %s: %s, expected %s', d.objeto, d.acao,
                                   CASE WHEN v_permitido THEN 'allowed' ELSE 'refused' END,
                                   CASE WHEN d.permitido THEN 'allowed' ELSE 'refused' END);
    END IF;
  END LOOP;
  IF v_erros <> '' THEN
    RAISE EXCEPTION 'FAILED rights of the working role:%', v_erros;
  END IF;
END $$;

-- Another session's id cannot be taken: the id is the server's, whatever a session sets.
DO $$
DECLARE v_antes text := orben.id_sessao();
BEGIN
  PERFORM set_config('orben.id_sessao', '1:20000101000000000000:20000101000000000000', false);
  PERFORM test.assert_eq(orben.id_sessao(), v_antes, 'a setting does not change the session id');
END $$;
