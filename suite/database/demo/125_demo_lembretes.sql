-- Demo installation, reminders: the food company reminds its suppliers with a ready-made
-- text, and a pending process whose answer deadline passed yesterday waits for three of
-- its four invited suppliers (EMBAPAR and CASA DA LIMPEZA by e-mail, ROLASUL on the web
-- page); BOA VISTA already finished its offer on the web. The mail service, started with
-- an SMTP server (README), queues and sends one reminder to each of the three, and none
-- again within the company's interval (24 hours).

INSERT INTO orben.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) VALUES
  (6, 2, 'LEMBRETE DE COTAÇÃO', 'Lembrete: cotação de compra nº <NUMERO_PROCESSO> aguarda sua proposta',
   E'Prezado(a) <RAZAO_SOCIAL_FORNECEDOR>,\n\nAinda não recebemos sua proposta para o processo de compra nº '
   '<NUMERO_PROCESSO>, cujo prazo de resposta é <PRAZO_RESPOSTA>.\n\nPara responder, acesse: <LINK_COTACAO>\n\n'
   'Se já enviou sua proposta, por favor desconsidere esta mensagem.\n\nAtenciosamente,\n<NOME_COMPRADOR>\n'
   'Departamento de Compras - <RAZAO_SOCIAL_EMPRESA>');

UPDATE orben_mat.parametro_materiais
   SET id_auto_texto_lembrete = 6, dias_uteis_prazo_resposta = 3,
       horas_antecedencia_lembrete = 24, horas_intervalo_lembrete = 24
 WHERE codigo_empresa = 1;

DO $$
DECLARE
  v_ano integer := extract(year FROM orben.sysdate())::integer;
  v_numero integer := nextval('orben_mat.sq_numero_processo_compra');
  v_abertura timestamp := date_trunc('day', orben.sysdate()) - interval '6 days';
  v_id bigint;
  v_forn bigint;
  f record;
BEGIN
  INSERT INTO orben_mat.processo_compra
    (ano_processo, numero_processo, data_abertura, descricao, situacao, codigo_usuario,
     codigo_empresa, sequencial_local_entrega, redespacho)
  VALUES (v_ano, v_numero, v_abertura, 'LEMBRETES - MATERIAL DE LIMPEZA DA PRODUÇÃO', 'D', 'COMPRADOR',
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
         v_abertura + interval '20 days', NULL, 3, m.codigo_almoxarifado, 0, 'S',
         v_abertura - interval '1 day', 'GERENTE', 'COMPRADOR', v_ano, v_numero
    FROM (VALUES (1001, 6), (1004, 10)) q(codigo_material, quantidade)
    JOIN orben_mat.material m ON m.codigo_material = q.codigo_material
    LEFT JOIN orben_mat.conversao_unidade c
      ON c.codigo_material = m.codigo_material AND c.unidade_default = 1;

  -- invited five days ago; BOA VISTA finished on the web
  FOR f IN SELECT * FROM (VALUES (1, 3, 'E', 0), (2, 5, 'E', 0), (3, 2, 'W', 0), (4, 1, 'W', 1))
                        x(ordem, fornecedor, formato, finalizou)
           ORDER BY ordem LOOP
    v_forn := nextval('orben_mat.sq_cotacao_compra_fornecedor');
    INSERT INTO orben_mat.cotacao_compra_fornecedor
      (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda,
       desconto, tipo_desconto, tipo_frete, valor_frete, prazo_entrega, data_validade, encerrada,
       encerrada_web, enviou_proposta, formato_envio)
    VALUES (v_forn, v_id, f.fornecedor, f.ordem, 1, 0, 'P', 'C', 0, 10,
            date_trunc('day', orben.sysdate()) + interval '20 days', 0, f.finalizou, 1, f.formato);
    CALL pkg_cotacao_compra_material.gera_cotacao_material(v_id, 'F', v_forn);
  END LOOP;
  -- the answer was due yesterday at 17:00
  UPDATE orben_mat.cotacao_compra
     SET prazo_resposta = (date_trunc('day', orben.sysdate()) - interval '1 day' + interval '17 hours')
                          AT TIME ZONE orben.fuso_relogio()
   WHERE id_cotacao_compra = v_id;
END $$;
