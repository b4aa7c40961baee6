-- Demo installation, invitations: a pending process of the food company whose four
-- suppliers have not been invited yet, one in each way a buyer invites: EMBAPAR and CASA
-- DA LIMPEZA by e-mail (the buyer picks the PDF form for one and the spreadsheet for the
-- other in their panels), BOA VISTA with the printed form and ROLASUL through the web
-- quotation page. Every one of them has a purchasing (CP) address for the composer.

DO $$
DECLARE
  v_ano integer := extract(year FROM orben.sysdate())::integer;
  v_numero integer := nextval('orben_mat.sq_numero_processo_compra');
  v_abertura timestamp := date_trunc('day', orben.sysdate()) - interval '1 day';
  v_id bigint;
  v_forn bigint;
  f record;
BEGIN
  INSERT INTO orben_mat.processo_compra
    (ano_processo, numero_processo, data_abertura, descricao, situacao, codigo_usuario,
     codigo_empresa, sequencial_local_entrega, redespacho)
  VALUES (v_ano, v_numero, v_abertura, 'CONVITES - MATERIAL DE ESCRITÓRIO DO ADMINISTRATIVO', 'D', 'COMPRADOR',
          1, 1, 0);
  INSERT INTO orben_mat.cotacao_compra (ano_processo, numero_processo)
  VALUES (v_ano, v_numero) RETURNING id_cotacao_compra INTO v_id;

  INSERT INTO orben_mat.solicitacao_compra
    (ano_solicitacao, codigo_empresa, data, tipo, forma, codigo_material, quantidade,
     codigo_unidade_medida, previsao_entrega, observacao, codigo_funcionario,
     codigo_almoxarifado, prioridade, aprovado, data_aprovacao, autorizante, codigo_usuario,
     ano_processo, numero_processo)
  SELECT v_ano, 1, v_abertura - interval '2 days' + interval '9 hours', 1, 1, m.codigo_material,
         q.quantidade, COALESCE(c.unidade_medida_conversao, m.codigo_unidade_medida),
         v_abertura + interval '15 days', q.observacao, 3, m.codigo_almoxarifado, 0, 'S',
         v_abertura - interval '1 day', 'GERENTE', 'COMPRADOR', v_ano, v_numero
    FROM (VALUES (1001, 4, 'ENTREGAR NO ALMOXARIFADO CENTRAL, DOCA 2'), (1002, 2, NULL), (1004, 5, NULL))
         q(codigo_material, quantidade, observacao)
    JOIN orben_mat.material m ON m.codigo_material = q.codigo_material
    LEFT JOIN orben_mat.conversao_unidade c
      ON c.codigo_material = m.codigo_material AND c.unidade_default = 1;

  FOR f IN SELECT * FROM (VALUES (1, 3, 'E'), (2, 5, 'E'), (3, 1, 'I'), (4, 2, 'W')) x(ordem, fornecedor, formato)
           ORDER BY ordem LOOP
    v_forn := nextval('orben_mat.sq_cotacao_compra_fornecedor');
    INSERT INTO orben_mat.cotacao_compra_fornecedor
      (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda,
       desconto, tipo_desconto, tipo_frete, valor_frete, prazo_entrega, data_validade, encerrada,
       enviou_proposta, formato_envio)
    VALUES (v_forn, v_id, f.fornecedor, f.ordem, 1, 0, 'P', 'C', 0, 10,
            date_trunc('day', orben.sysdate()) + interval '20 days', 0, 0, f.formato);
    CALL pkg_cotacao_compra_material.gera_cotacao_material(v_id, 'F', v_forn);
  END LOOP;
END $$;
