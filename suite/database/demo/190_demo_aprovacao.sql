-- Demo installation, approving purchase orders. Approval belongs to another module of the
-- suite (the approvers' workflow), which the demo does not have; this routine stands in
-- for it, so that a purchase made in the demo can be sent: the demo's manager (login
-- GERENTE) approves every undecided order of a process released for approval, and the
-- approval is recorded as the workflow records it (the order's approval row and the
-- workflow history that the printed order names as its approver).
--
--   CALL orben_demo.aprovar_ordens_compra(2026, 3);    -- as the login gerente
--
-- tools/aprova.sh YEAR/NUMBER runs it on the demo cluster.

CREATE SCHEMA IF NOT EXISTS orben_demo;
REVOKE ALL ON SCHEMA orben_demo FROM PUBLIC;
GRANT USAGE ON SCHEMA orben_demo TO gerente;

CREATE PROCEDURE orben_demo.aprovar_ordens_compra(p_ano_processo integer, p_numero_processo integer)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_usuario text := upper(session_user);
  v_situacao text;
  v_aprovadas integer;
BEGIN
  SELECT situacao INTO v_situacao FROM orben_mat.processo_compra
   WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.', p_ano_processo, p_numero_processo;
  END IF;
  IF v_situacao IS DISTINCT FROM 'E' THEN
    RAISE EXCEPTION 'O processo de compra %/% não foi liberado para aprovação ("Enviar Aprovação" no fechamento).',
      p_ano_processo, p_numero_processo;
  END IF;
  WITH aprovadas AS (
    UPDATE orben_mat.ordem_compra o
       SET aprovado = 'S', data_aprovado = orben.sysdate()
     WHERE o.ano_processo = p_ano_processo AND o.numero_processo = p_numero_processo
       AND o.aprovado IS NULL
    RETURNING o.ano_ordem_compra, o.numero_ordem_compra, o.sequencial_ordem_compra, o.data_aprovado
  ), registro AS (
    INSERT INTO orben_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, usuario, data, aprovado)
    SELECT ano_ordem_compra, numero_ordem_compra, v_usuario, data_aprovado, 'S' FROM aprovadas
  ), historico AS (
    INSERT INTO orben_ger.historico_workflow (id_tabela_base, chave, usuario, data, resposta)
    SELECT 2, sequencial_ordem_compra, v_usuario, data_aprovado, 'A' FROM aprovadas
  )
  SELECT count(*) INTO v_aprovadas FROM aprovadas;
  IF v_aprovadas = 0 THEN
    RAISE EXCEPTION 'O processo de compra %/% não tem ordem de compra aguardando aprovação.',
      p_ano_processo, p_numero_processo;
  END IF;
  RAISE NOTICE '% ordem(ns) de compra do processo %/% aprovada(s) por %.',
    v_aprovadas, p_ano_processo, p_numero_processo, v_usuario;
END $$;

REVOKE ALL ON PROCEDURE orben_demo.aprovar_ordens_compra(integer, integer) FROM PUBLIC;
GRANT EXECUTE ON PROCEDURE orben_demo.aprovar_ordens_compra(integer, integer) TO gerente;
