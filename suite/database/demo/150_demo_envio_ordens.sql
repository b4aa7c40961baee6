-- Demo installation, sending purchase orders: a closed process of the food company whose
-- two orders were approved and wait to be sent, BOA VISTA's by e-mail (with the drawing
-- attached to one of the requests for the suppliers) and EMBAPAR's on paper. The orders
-- are written as closing and approval leave them: lines, totals, instalments of the
-- suppliers' payment conditions, and the approvers' workflow history.

DO $$
DECLARE
  v_ano integer := extract(year FROM orben.sysdate())::integer;
  v_numero integer := nextval('orben_mat.sq_numero_processo_compra');
  v_abertura timestamp := date_trunc('day', orben.sysdate()) - interval '6 days';
  v_id bigint;
  v_oc integer;
  f record;
BEGIN
  INSERT INTO orben_mat.processo_compra
    (ano_processo, numero_processo, data_abertura, descricao, situacao, codigo_usuario,
     codigo_empresa, sequencial_local_entrega, redespacho)
  VALUES (v_ano, v_numero, v_abertura, 'ENVIO DE O.C. - MATERIAL DE ESCRITA DA FÁBRICA', 'E', 'COMPRADOR',
          1, 1, 0);
  INSERT INTO orben_mat.cotacao_compra (ano_processo, numero_processo)
  VALUES (v_ano, v_numero) RETURNING id_cotacao_compra INTO v_id;

  INSERT INTO orben_mat.solicitacao_compra
    (ano_solicitacao, codigo_empresa, data, codigo_material, quantidade, codigo_unidade_medida,
     observacao, codigo_funcionario, aprovado, data_aprovacao, autorizante, codigo_usuario,
     ano_processo, numero_processo)
  SELECT v_ano, 1, v_abertura - interval '2 days' + interval '9 hours', m.codigo_material, q.qtde,
         m.codigo_unidade_medida, q.obs, 1, 'S', v_abertura - interval '1 day', 'GERENTE', 'COMPRADOR',
         v_ano, v_numero
    FROM (VALUES (1005, 200, NULL), (1006, 48, 'CONFORME DESENHO DO QUADRO EM ANEXO')) q(material, qtde, obs)
    JOIN orben_mat.material m ON m.codigo_material = q.material;

  INSERT INTO orben_mat.solicitacao_compra_anexos
    (ano_solicitacao, numero_solicitacao, nome_arquivo, observacao, anexo, enviar_fornecedor, usuario, data)
  SELECT s.ano_solicitacao, s.numero_solicitacao, 'quadro_sala_reunioes.txt', 'MEDIDAS DO QUADRO',
         convert_to(E'Quadro branco da sala de reuniões: 1,20 m x 0,90 m.\n', 'UTF8'), 1, 'COMPRADOR', v_abertura
    FROM orben_mat.solicitacao_compra s
   WHERE s.ano_processo = v_ano AND s.numero_processo = v_numero AND s.codigo_material = 1006;

  -- BOA VISTA by e-mail, EMBAPAR on paper; each won one material.
  FOR f IN SELECT * FROM (VALUES (1, 'E', 1005, 200, 0.89, 1), (3, 'I', 1006, 48, 7.40, 2))
                     v(fornecedor, formato, material, qtde, preco, ordem) LOOP
    INSERT INTO orben_mat.cotacao_compra_fornecedor
      (id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda, id_condicao_pagamento_compra,
       prazo_entrega, formato_envio, enviou_proposta, encerrada)
    VALUES (v_id, f.fornecedor, f.ordem, 1,
            3,  -- 30 % by PIX, the rest in 28 days
            7, f.formato, 1, 1);
    v_oc := nextval('orben_mat.sq_numero_ordem_compra');
    INSERT INTO orben_mat.ordem_compra
      (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo, codigo_fornecedor,
       codigo_empresa, codigo_indice, id_cotacao_compra_fornecedor, id_condicao_pagamento_compra,
       data_emissao, aprovado, data_aprovado, enviada, prazo_entrega, previsao_entrega, tipo_frete,
       sequencial_local_entrega, usuario_criacao)
    SELECT v_ano, v_oc, v_ano, v_numero, f.fornecedor, 1, 1, cf.id_cotacao_compra_fornecedor,
           cf.id_condicao_pagamento_compra, v_abertura + interval '2 days', 'S',
           v_abertura + interval '3 days 3 hours', 0, 7, v_abertura + interval '9 days', 'C', 1, 'COMPRADOR'
      FROM orben_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra = v_id AND cf.codigo_fornecedor = f.fornecedor;
    INSERT INTO orben_mat.item_compra
      (ano_ordem_compra, numero_ordem_compra, codigo_material, codigo_unidade_medida, quantidade,
       valor_unitario, percentual_icms, percentual_ipi, valor_total, marca, aprovado)
    SELECT v_ano, v_oc, m.codigo_material, m.codigo_unidade_medida, f.qtde, f.preco, 18, 5,
           round(f.qtde * f.preco, 2), 'FABER', 1
      FROM orben_mat.material m WHERE m.codigo_material = f.material;
    UPDATE orben_mat.ordem_compra o
       SET ipi = t.ipi, valor_total = round(t.itens + t.ipi + t.icms, 2)
      FROM (SELECT sum(valor_total) AS itens,
                   sum(round(quantidade * valor_unitario * percentual_ipi / 100, 2)) AS ipi,
                   sum(round(quantidade * valor_unitario * percentual_icms / 100, 2)) AS icms
              FROM orben_mat.item_compra
             WHERE ano_ordem_compra = v_ano AND numero_ordem_compra = v_oc) t
     WHERE o.ano_ordem_compra = v_ano AND o.numero_ordem_compra = v_oc;
    CALL pkg_cotacao_compra.gera_parcelas(v_ano, v_oc);
    INSERT INTO orben_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, usuario, data, aprovado)
    SELECT ano_ordem_compra, numero_ordem_compra, 'GERENTE', data_aprovado, 'S'
      FROM orben_mat.ordem_compra WHERE ano_ordem_compra = v_ano AND numero_ordem_compra = v_oc;
    INSERT INTO orben_ger.historico_workflow (id_tabela_base, chave, usuario, data, resposta)
    SELECT 2, sequencial_ordem_compra, 'GERENTE', data_aprovado, 'A'
      FROM orben_mat.ordem_compra WHERE ano_ordem_compra = v_ano AND numero_ordem_compra = v_oc;
  END LOOP;

  UPDATE orben_mat.solicitacao_compra s
     SET id_item_compra = i.id_item_compra
    FROM orben_mat.item_compra i
    JOIN orben_mat.ordem_compra o
      ON o.ano_ordem_compra = i.ano_ordem_compra AND o.numero_ordem_compra = i.numero_ordem_compra
   WHERE o.ano_processo = v_ano AND o.numero_processo = v_numero
     AND s.ano_processo = v_ano AND s.numero_processo = v_numero AND s.codigo_material = i.codigo_material;
END $$;
