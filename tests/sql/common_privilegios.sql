-- What a working session (role orben_user) may do: use the registers, lists, sequences
-- and routines; not move the clock nor change its own permissions or companies.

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
  INSERT INTO orben.log_orben (usuario, data, form, action, observacao)
    VALUES (orben.usuario_atual(), orben.sysdate(), 'F_Teste', 'UPDATE', 'teste');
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

SELECT test.assert_eq((SELECT count(*) FROM orben.log_orben WHERE form = 'F_Teste'), 1::bigint, 'audit row written by a session');
SELECT test.assert_eq((SELECT fone FROM orben_ven.entidade WHERE id_entidade = 101), '(11) 1111-1111', 'entity updated through its view');

SELECT test.assert_raises('SET LOCAL ROLE orben_user; ' || s, 'permission denied', s)
  FROM (VALUES ($$INSERT INTO orben.relogio_servidor (deslocamento) VALUES ('1 day')$$),
               ($$DELETE FROM orben.permissao_tela$$),
               ($$UPDATE orben.permissao_tela SET no_delete = 0$$),
               ($$INSERT INTO orben.usuario_empresa (usuario, codigo_empresa) VALUES ('X', 1)$$)) v(s);
