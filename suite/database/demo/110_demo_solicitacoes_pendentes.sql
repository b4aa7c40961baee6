-- Approved requests that no process holds yet, so that a buyer can add them to an open
-- process of company 1 from the quotation screen ("Incluir Solicitação"): two office
-- materials of one family and group that the office process (2026/1) does not hold yet,
-- an urgent one of another group, and a bearing.
INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, tipo, forma,
                                          codigo_material, quantidade, codigo_unidade_medida, previsao_entrega,
                                          observacao, codigo_funcionario, codigo_almoxarifado, prioridade, aprovado,
                                          data_aprovacao, autorizante, codigo_usuario)
SELECT extract(year FROM d.data)::integer, nextval('orben_mat.sq_solicitacao_compra'), 1, d.data, 1, 1,
       v.material, v.quantidade, c.unidade_medida_conversao, d.data + interval '20 days', v.observacao, 3,
       m.codigo_almoxarifado, v.prioridade, 'S', d.data + interval '1 day', 'GERENTE', u.username
  FROM (VALUES (1005, 200, 0, 'LÁPIS PARA O TREINAMENTO DE NOVOS OPERADORES', 4),
               (1006, 48, 0, 'QUADROS DAS SALAS DE REUNIÃO', 4),
               (1003, 120, 1, 'REORGANIZAÇÃO DO ARQUIVO', 3),
               (2001, 12, 0, 'REPOSIÇÃO DO ESTOQUE DE MANUTENÇÃO', 2)) v(material, quantidade, prioridade, observacao, dias)
  JOIN orben_mat.material m ON m.codigo_material = v.material
  JOIN orben_mat.conversao_unidade c ON c.codigo_material = v.material AND c.unidade_default = 1
  JOIN orben_rh.funcionario u ON u.codigo_funcionario = 3
 CROSS JOIN LATERAL (SELECT date_trunc('day', orben.sysdate()) - v.dias * interval '1 day' + interval '10 hours' AS data) d;
