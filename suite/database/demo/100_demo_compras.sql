-- Demo installation, purchasing: the purchasing parameters of both companies (the food
-- company allows several winners per item, uses the web quotation and enforces BRC), the
-- payment conditions of purchases, and purchase processes in every status of the process
-- list, each taken through the same routines the screens use: requests gathered, suppliers
-- invited, offers typed and closed, winners determined, orders generated and released, then
-- approved or rejected, sent, received and written off as the approvers, the dispatch and
-- the warehouse would.
--
-- Dates are counted back from the server's date at load time.

-- ---------------------------------------------------------------------------------------
-- Parameters
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_mat.parametro_materiais
  (codigo_empresa, permite_varios_vencedores, utiliza_processo_web, url_processo_web,
   url_criptografia_cotacao, link_cotacao_web, utiliza_normativa_brc,
   tipo_tolerancia_prazo_pagto, valor_tolerancia_prazo_pagto, metodo_calc_prazo_entrega_oc,
   formato_assunto_mail, formato_mensagem_mail, formato_assunto_web, formato_mensagem_web,
   assunto_mail_ordem_compra, mensagem_mail_ordem_compra, id_auto_texto_cotacao,
   id_auto_texto_ordem_compra, id_auto_texto_processo_web, imprime_prazo_pgto_oc,
   tamanho_maximo_anexo)
VALUES
  -- the web quotation service tools/run.sh starts beside the demo; its pages open only
  -- with a supplier's token, so the company has no general address for e-mailed forms
  (1, 1, 1, 'http://127.0.0.1:8470/cotacao/',
   'http://127.0.0.1:8470/token/', NULL, 1,
   'D', 5, 'E',
   'Cotação de compra nº <NUMERO_PROCESSO>', 'Segue anexa a cotação <NUMERO_PROCESSO>.',
   'Cotação de compra nº <NUMERO_PROCESSO> pela internet', 'Acesse <LINK_COTACAO>',
   'Ordem de compra <NUMERO_ORDEM_COMPRA>', 'Segue anexa a ordem de compra.',
   1, 3, 2, 'D', 5),
  (2, 0, 0, NULL, NULL, NULL, 0,
   'P', 10, 'V',
   'Cotação de compra nº <NUMERO_PROCESSO>', 'Segue anexa a cotação <NUMERO_PROCESSO>.',
   NULL, NULL,
   'Ordem de compra <NUMERO_ORDEM_COMPRA>', 'Segue anexa a ordem de compra.',
   1, 3, NULL, NULL, 2);

-- Minimum participants by the value of the largest offer (company 1).
INSERT INTO orben_mat.parametro_cotacao_participante
  (id_parametro_materiais, valor_inicial, valor_final, quantidade_participante)
SELECT pm.id_parametro_materiais, f.ini, f.fim, f.qtde
  FROM orben_mat.parametro_materiais pm
 CROSS JOIN (VALUES (0, 5000, 1), (5000.01, 50000, 2), (50000.01, 99999999, 3)) f(ini, fim, qtde)
 WHERE pm.codigo_empresa = 1;

-- Conditions of supply printed on the orders.
INSERT INTO orben_mat.alcada (codigo_empresa, codigo_alcada, descricao, imprime) VALUES
  (1, 1, 'A NOTA FISCAL DEVE CITAR O NÚMERO DA ORDEM DE COMPRA.', 1),
  (1, 2, 'ENTREGAS SOMENTE DE SEGUNDA A SEXTA, DAS 7H ÀS 16H.', 1),
  (1, 3, 'CONDIÇÃO INTERNA: NÃO IMPRIMIR.', 0),
  (2, 1, 'A NOTA FISCAL DEVE CITAR O NÚMERO DA ORDEM DE COMPRA.', 1);
INSERT INTO orben_mat.alcada_especial
  (codigo_empresa, codigo_familia, codigo_grupo, codigo_alcada_especial, descricao, imprime_condicoes)
VALUES (1, 3, 1, 1, 'EMBALAGEM PRIMÁRIA: ENVIAR LAUDO DE MIGRAÇÃO E CERTIFICADO BRC DO LOTE.', 1),
       (1, 5, 1, 1, 'INGREDIENTES: ENVIAR LAUDO DE ANÁLISE DO LOTE JUNTO COM A NOTA FISCAL.', 1);

-- ---------------------------------------------------------------------------------------
-- Payment conditions of purchases
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_mat.condicao_pagamento_compra
  (id_condicao_pagamento_compra, descricao, desconto, codigo_fornecedor) VALUES
  (1, 'À VISTA NA ENTREGA', 3, NULL),
  (2, 'BOLETO 28 DIAS', 0, NULL),
  (3, 'ENTRADA PIX 30% + BOLETO 28 DIAS', 0, NULL),
  (4, 'BOLETO 28 DIAS + CARTÃO 30 DIAS', 0, NULL),
  (5, 'ROLASUL - BOLETO 28 DIAS COM 2% DE DESCONTO', 2, 2),
  (6, 'INGREBRAS - BOLETO 28 DIAS', 0, 6);
INSERT INTO orben_mat.condicao_pagamento_compra_item
  (id_condicao_pagamento_compra, codigo_forma_pagamento, percentual_pagamento, data) VALUES
  (1, 4, 100, NULL),
  (2, 1, 100, NULL),
  (3, 3, 30, date_trunc('day', orben.sysdate()) + interval '15 days'), (3, 1, 70, NULL),
  (4, 1, 50, NULL), (4, 5, 50, NULL),
  (5, 1, 100, NULL),
  (6, 1, 100, NULL);
SELECT setval('orben_mat.sq_condicao_pagamento_compra', 100),
       setval('orben_mat.sq_condicao_pagamento_compra_i', 100);

UPDATE orben_mat.contrato_fornecedor SET id_condicao_pagamento_compra = 5 WHERE id_contrato_fornecedor = 1;
UPDATE orben_mat.contrato_fornecedor SET id_condicao_pagamento_compra = 6 WHERE id_contrato_fornecedor = 2;

-- ---------------------------------------------------------------------------------------
-- Helpers of this script (session-local)
-- ---------------------------------------------------------------------------------------

-- A process of a company opened some days ago, with its quotation and one approved request
-- per material, in the material's default purchase unit. Returns the quotation's id.
CREATE FUNCTION pg_temp.processo(p_empresa integer, p_dias integer, p_descricao text,
                                 p_materiais integer[], p_quantidades numeric[],
                                 p_redespacho integer DEFAULT 0)
RETURNS bigint LANGUAGE plpgsql AS $$
DECLARE
  v_abertura timestamp := date_trunc('day', orben.sysdate()) - make_interval(days => p_dias);
  v_ano integer := extract(year FROM orben.sysdate())::integer;
  v_numero integer := nextval('orben_mat.sq_numero_processo_compra');
  v_id bigint;
BEGIN
  INSERT INTO orben_mat.processo_compra
    (ano_processo, numero_processo, data_abertura, descricao, situacao, codigo_usuario,
     codigo_empresa, sequencial_local_entrega, redespacho)
  VALUES (v_ano, v_numero, v_abertura, p_descricao, 'D', 'COMPRADOR', p_empresa,
          CASE p_empresa WHEN 1 THEN 1 ELSE 3 END, p_redespacho);
  INSERT INTO orben_mat.cotacao_compra (ano_processo, numero_processo)
  VALUES (v_ano, v_numero) RETURNING id_cotacao_compra INTO v_id;

  INSERT INTO orben_mat.solicitacao_compra
    (ano_solicitacao, codigo_empresa, data, tipo, forma, codigo_material, quantidade,
     codigo_unidade_medida, previsao_entrega, observacao, codigo_funcionario,
     codigo_almoxarifado, prioridade, aprovado, data_aprovacao, autorizante, codigo_usuario,
     ano_processo, numero_processo)
  SELECT extract(year FROM v_abertura - interval '3 days')::integer, p_empresa,
         v_abertura - interval '3 days' + interval '9 hours', 1, 1, m.codigo_material,
         q.quantidade, COALESCE(c.unidade_medida_conversao, m.codigo_unidade_medida),
         v_abertura + interval '20 days', 'PEDIDO DO PROCESSO ' || v_ano || '/' || v_numero,
         CASE p_empresa WHEN 1 THEN 3 ELSE 2 END,
         CASE p_empresa WHEN 1 THEN m.codigo_almoxarifado ELSE 4 END, 0, 'S',
         v_abertura - interval '2 days', 'GERENTE', 'COMPRADOR', v_ano, v_numero
    FROM unnest(p_materiais, p_quantidades) WITH ORDINALITY q(codigo_material, quantidade, n)
    JOIN orben_mat.material m ON m.codigo_material = q.codigo_material
    LEFT JOIN orben_mat.conversao_unidade c
      ON c.codigo_material = m.codigo_material AND c.unidade_default = 1
   ORDER BY q.n;
  RETURN v_id;
END $$;

-- Invites a supplier at the next position with its terms and creates its offer lines.
CREATE FUNCTION pg_temp.participa(p_id bigint, p_fornecedor integer, p_condicao integer,
                                  p_prazo integer, p_formato text DEFAULT 'E',
                                  p_moeda integer DEFAULT 1, p_frete text DEFAULT 'C',
                                  p_valor_frete numeric DEFAULT 0)
RETURNS bigint LANGUAGE plpgsql AS $$
DECLARE v bigint := nextval('orben_mat.sq_cotacao_compra_fornecedor');
BEGIN
  INSERT INTO orben_mat.cotacao_compra_fornecedor
    (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda,
     desconto, tipo_desconto, tipo_frete, valor_frete, prazo_entrega,
     id_condicao_pagamento_compra, data_validade, encerrada, enviou_proposta, formato_envio)
  SELECT v, p_id, p_fornecedor,
         COALESCE((SELECT max(ordem) FROM orben_mat.cotacao_compra_fornecedor
                    WHERE id_cotacao_compra = p_id), 0) + 1,
         p_moeda, 0, 'P', p_frete, p_valor_frete, p_prazo, p_condicao,
         date_trunc('day', orben.sysdate()) + interval '20 days', 0, 1, p_formato;
  IF p_condicao IS NOT NULL THEN
    INSERT INTO orben_mat.cotacao_compra_forma_pagar
      (id_cotacao_compra_fornecedor, id_condicao_pagamento_compra)
    VALUES (v, p_condicao);
  END IF;
  CALL pkg_cotacao_compra_material.gera_cotacao_material(p_id, 'F', v);
  RETURN v;
END $$;

-- Types a supplier's offer for a material as the comparison grid stores it: the offered
-- quantity (the requested one, as the screen fills it), unit price,
-- ICMS and IPI percentages, brand, and the line total they give.
CREATE FUNCTION pg_temp.oferta(p_id bigint, p_fornecedor integer, p_material integer,
                               p_preco numeric, p_icms numeric DEFAULT 0, p_ipi numeric DEFAULT 0,
                               p_marca text DEFAULT NULL)
RETURNS void LANGUAGE sql AS $$
  UPDATE orben_mat.cotacao_compra_material cm
     SET quantidade_compra = q.qtde,
         valor_unitario = p_preco, tipo_imposto = 'P', percentual_icms = p_icms,
         valor_imposto = p_ipi, marca = p_marca, prazo_entrega = cf.prazo_entrega,
         valor_total = round(q.qtde * p_preco * (1 + (p_icms + p_ipi) / 100), 2)
    FROM orben_mat.cotacao_compra_fornecedor cf,
         LATERAL (SELECT pkg_cotacao_compra_material.quantidade_solicitada(p_id, p_material)
                    AS qtde) q
   WHERE cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
     AND cf.id_cotacao_compra = p_id AND cf.codigo_fornecedor = p_fornecedor
     AND cm.codigo_material = p_material;
  -- The supplier's total follows its lines, as the screen keeps it after each stored row
  -- (freight + lines + surcharge - discount): an offer still being typed shows its total.
  UPDATE orben_mat.cotacao_compra_fornecedor cf
     SET valor_total = (
           SELECT COALESCE(cf.valor_frete, 0) + t.linhas
                  + CASE WHEN COALESCE(cf.acrescimo, 0) = 0 THEN 0
                         WHEN cf.tipo_acrescimo = 'P' THEN round(cf.acrescimo * t.linhas / 100, 2)
                         ELSE cf.acrescimo END
                  - CASE WHEN COALESCE(cf.desconto, 0) = 0 THEN 0
                         WHEN cf.tipo_desconto = 'P' THEN round(cf.desconto * t.linhas / 100, 2)
                         ELSE cf.desconto END
             FROM (SELECT COALESCE(sum(cm.valor_total), 0) AS linhas
                     FROM orben_mat.cotacao_compra_material cm
                    WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor) t)
   WHERE cf.id_cotacao_compra = p_id AND cf.codigo_fornecedor = p_fornecedor;
$$;

-- Closes every offer of the quotation with its total (freight + lines - discount).
CREATE FUNCTION pg_temp.encerra(p_id bigint) RETURNS void LANGUAGE sql AS $$
  UPDATE orben_mat.cotacao_compra_fornecedor cf
     SET encerrada = 1,
         valor_total = COALESCE(cf.valor_frete, 0)
                       + (SELECT COALESCE(sum(cm.valor_total), 0)
                            FROM orben_mat.cotacao_compra_material cm
                           WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor)
   WHERE cf.id_cotacao_compra = p_id
$$;

-- Winners, orders and release, as the closing screen does them. The orders are dated as if
-- issued two days after the process opened.
CREATE FUNCTION pg_temp.fecha(p_id bigint, p_liberar boolean DEFAULT true) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  p record;
  o record;
BEGIN
  SELECT pc.* INTO p FROM orben_mat.processo_compra pc
    JOIN orben_mat.cotacao_compra c
      ON c.ano_processo = pc.ano_processo AND c.numero_processo = pc.numero_processo
   WHERE c.id_cotacao_compra = p_id;
  IF NOT EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor cf
                   JOIN orben_mat.cotacao_compra_material cm
                     ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
                  WHERE cf.id_cotacao_compra = p_id AND cm.vencedor = 1) THEN
    CALL pkg_cotacao_compra.apurar_vencedor(p_id, p.data_abertura, 'N');
  END IF;
  CALL pkg_cotacao_compra.gerar_ordem_compra(p.ano_processo, p.numero_processo);
  FOR o IN SELECT * FROM orben_mat.ordem_compra
            WHERE ano_processo = p.ano_processo AND numero_processo = p.numero_processo LOOP
    UPDATE orben_mat.ordem_compra
       SET data_emissao = p.data_abertura + interval '2 days',
           previsao_entrega = p.data_abertura + interval '2 days'
                              + make_interval(days => COALESCE(o.prazo_entrega, 0))
     WHERE ano_ordem_compra = o.ano_ordem_compra AND numero_ordem_compra = o.numero_ordem_compra;
    CALL pkg_cotacao_compra.gera_parcelas(o.ano_ordem_compra, o.numero_ordem_compra);
  END LOOP;
  IF p_liberar THEN
    CALL pkg_cotacao_compra.liberar_ordem_compra(p.ano_processo, p.numero_processo);
  END IF;
END $$;

-- The approvers' decision on every order of the process, with the workflow history the
-- dispatch prints ("A" approved, "R" rejected).
CREATE FUNCTION pg_temp.decide(p_id bigint, p_aprovado text) RETURNS void LANGUAGE sql AS $$
  UPDATE orben_mat.ordem_compra o
     SET aprovado = p_aprovado, data_aprovado = o.data_emissao + interval '1 day 3 hours'
    FROM orben_mat.cotacao_compra c
   WHERE c.id_cotacao_compra = p_id
     AND o.ano_processo = c.ano_processo AND o.numero_processo = c.numero_processo;
  INSERT INTO orben_mat.aprovacao_ordem_compra
    (ano_ordem_compra, numero_ordem_compra, usuario, data, aprovado, observacao)
  SELECT o.ano_ordem_compra, o.numero_ordem_compra, 'GERENTE', o.data_aprovado, p_aprovado,
         CASE p_aprovado WHEN 'N' THEN 'PREÇO ACIMA DO ORÇADO PARA O TRIMESTRE' END
    FROM orben_mat.ordem_compra o
    JOIN orben_mat.cotacao_compra c
      ON o.ano_processo = c.ano_processo AND o.numero_processo = c.numero_processo
   WHERE c.id_cotacao_compra = p_id;
  INSERT INTO orben_ger.historico_workflow (id_tabela_base, chave, usuario, data, resposta, observacao)
  SELECT 2, o.sequencial_ordem_compra, 'GERENTE', o.data_aprovado,
         CASE p_aprovado WHEN 'S' THEN 'A' ELSE 'R' END, NULL
    FROM orben_mat.ordem_compra o
    JOIN orben_mat.cotacao_compra c
      ON o.ano_processo = c.ano_processo AND o.numero_processo = c.numero_processo
   WHERE c.id_cotacao_compra = p_id;
$$;

-- Sending: the orders go out a day after approval; the expected delivery is set to a
-- number of days from today (negative = already late), unless the company counts delivery
-- terms from sending, in which case the database counts it from the sending date.
CREATE FUNCTION pg_temp.envia(p_id bigint, p_previsao_dias integer) RETURNS void LANGUAGE sql AS $$
  UPDATE orben_mat.ordem_compra o
     SET enviada = 1, data_envio = date_trunc('day', o.data_aprovado) + interval '1 day',
         previsao_entrega = date_trunc('day', orben.sysdate())
                            + make_interval(days => p_previsao_dias)
    FROM orben_mat.cotacao_compra c
   WHERE c.id_cotacao_compra = p_id
     AND o.ano_processo = c.ano_processo AND o.numero_processo = c.numero_processo;
$$;

-- Receiving: one goods receipt per order for the given share of every line (1 = all), with
-- its receipt lines in the order's units and the order's delivery registered.
CREATE FUNCTION pg_temp.recebe(p_id bigint, p_parte numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  o record;
  v_nota integer;
BEGIN
  FOR o IN SELECT oc.* FROM orben_mat.ordem_compra oc
             JOIN orben_mat.cotacao_compra c
               ON oc.ano_processo = c.ano_processo AND oc.numero_processo = c.numero_processo
            WHERE c.id_cotacao_compra = p_id LOOP
    INSERT INTO orben_mat.nota_entrada
      (numero_nota, serie, codigo_empresa, codigo_fornecedor, data_emissao, data_entrada,
       codigo_indice, valor_total)
    VALUES (50000 + o.numero_ordem_compra, '1', o.codigo_empresa, o.codigo_fornecedor,
            o.previsao_entrega - interval '1 day', o.previsao_entrega, o.codigo_indice,
            round(o.valor_total * p_parte, 2))
    RETURNING sequencial_nota_entrada INTO v_nota;
    INSERT INTO orben_mat.item_entrada
      (sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
       quantidade, valor_unitario, valor_total)
    SELECT v_nota, i.codigo_material,
           CASE o.codigo_empresa WHEN 1 THEN m.codigo_almoxarifado ELSE 4 END,
           i.codigo_unidade_medida, ceil(i.quantidade * p_parte), i.valor_unitario,
           round(ceil(i.quantidade * p_parte) * i.valor_unitario, 2)
      FROM orben_mat.item_compra i
      JOIN orben_mat.material m ON m.codigo_material = i.codigo_material
     WHERE i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra
       AND ceil(i.quantidade * p_parte) > 0;
    UPDATE orben_mat.item_compra
       SET quantidade_recebida = LEAST(quantidade, ceil(quantidade * p_parte))
     WHERE ano_ordem_compra = o.ano_ordem_compra AND numero_ordem_compra = o.numero_ordem_compra;
    INSERT INTO orben_mat.ordem_compra_entregue
      (ano_ordem_compra, numero_ordem_compra, sequencial_nota_entrada)
    VALUES (o.ano_ordem_compra, o.numero_ordem_compra, v_nota);
  END LOOP;
END $$;

-- ---------------------------------------------------------------------------------------
-- Processes, one or more per status of the list
-- ---------------------------------------------------------------------------------------

DO $$
DECLARE
  c bigint;
  v_forn bigint;
BEGIN
  -- 1 Pendente: being quoted; one supplier typed part of its prices, another was invited
  -- through the web and finished typing, a third has not been invited yet.
  c := pg_temp.processo(1, 2, 'MATERIAL DE ESCRITÓRIO - REPOSIÇÃO DE DEZEMBRO',
                        '{1001,1004,1002}', '{6,3,2}');
  PERFORM pg_temp.participa(c, 1, 2, 5, 'E');
  PERFORM pg_temp.participa(c, 8, 4, 7, 'W');
  PERFORM pg_temp.participa(c, 11, NULL, NULL, 'I');
  UPDATE orben_mat.cotacao_compra_fornecedor SET enviou_proposta = 0
   WHERE id_cotacao_compra = c AND codigo_fornecedor = 11;
  PERFORM pg_temp.oferta(c, 1, 1001, 265.00, 0, 0, 'CHAMEX');
  PERFORM pg_temp.oferta(c, 1, 1004, 44.50, 0, 5, 'BIC');
  PERFORM pg_temp.oferta(c, 8, 1001, 259.90, 0, 0, 'REPORT');
  PERFORM pg_temp.oferta(c, 8, 1004, 46.00, 0, 5, 'FABER');
  PERFORM pg_temp.oferta(c, 8, 1002, 92.00);
  UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada_web = 1
   WHERE id_cotacao_compra = c AND codigo_fornecedor = 8;

  -- 1 Pendente: a process without any supplier yet (company 2).
  c := pg_temp.processo(2, 0, 'DESCARTÁVEIS - CENTRO DE DISTRIBUIÇÃO', '{4003,4005}', '{8,40}');

  -- 1 Pendente: offers closed and winners determined; a second winner was added to one
  -- item (several winners allowed) and a quantity differs from the requested one.
  c := pg_temp.processo(1, 6, 'PRODUTOS DE LIMPEZA E SANITIZAÇÃO', '{4001,4002,4004}', '{6,10,8}');
  PERFORM pg_temp.participa(c, 5, 2, 4, 'E');
  v_forn := pg_temp.participa(c, 1, 3, 6, 'I');
  PERFORM pg_temp.oferta(c, 5, 4001, 48.90, 18); PERFORM pg_temp.oferta(c, 1, 4001, 51.00, 18);
  PERFORM pg_temp.oferta(c, 5, 4002, 41.50, 18); PERFORM pg_temp.oferta(c, 1, 4002, 40.90, 18);
  PERFORM pg_temp.oferta(c, 5, 4004, 29.90, 18); PERFORM pg_temp.oferta(c, 1, 4004, 31.20, 18);
  UPDATE orben_mat.cotacao_compra_material
     SET quantidade_compra = 5, valor_total = round(5 * 31.20 * 1.18, 2),
         justificativa_quantidade = 'FORNECEDOR SÓ TEM 5 CAIXAS EM ESTOQUE PARA PRONTA ENTREGA',
         data_justificativa_qtd = date_trunc('day', orben.sysdate()) - interval '4 days',
         usuario_justificativa_qtd = 'COMPRADOR'
   WHERE id_cotacao_compra_fornecedor = v_forn AND codigo_material = 4004;
  PERFORM pg_temp.encerra(c);
  CALL pkg_cotacao_compra.apurar_vencedor(c, orben.sysdate(), 'N');
  DELETE FROM orben.clausula_in WHERE chave IN (0, 1, 2);
  INSERT INTO orben.clausula_in (chave, numero)
  SELECT 0, id_cotacao_compra_fornecedor FROM orben_mat.cotacao_compra_fornecedor
   WHERE id_cotacao_compra = c;
  INSERT INTO orben.clausula_in (chave, numero) VALUES (1, 4004);
  UPDATE orben_mat.cotacao_compra_material SET quantidade = 3
   WHERE id_cotacao_compra_fornecedor IN (SELECT id_cotacao_compra_fornecedor
                                            FROM orben_mat.cotacao_compra_fornecedor
                                           WHERE id_cotacao_compra = c AND codigo_fornecedor = 5)
     AND codigo_material = 4004;
  CALL pkg_cotacao_compra_material.adicionar_vencedor(
    c, 4004, 'DIVIDIDA A COMPRA DAS LUVAS: O VENCEDOR NÃO TEM A QUANTIDADE TOTAL EM ESTOQUE');
  DELETE FROM orben.clausula_in WHERE chave IN (0, 1, 2);

  -- 1 Pendente: closed into orders that were not yet released for approval.
  c := pg_temp.processo(1, 9, 'ROLAMENTOS PARA A MANUTENÇÃO PREVENTIVA', '{2001,2002,2003}', '{10,4,2}');
  PERFORM pg_temp.participa(c, 2, 5, 10, 'W');
  PERFORM pg_temp.participa(c, 9, 2, 12, 'I');
  PERFORM pg_temp.oferta(c, 2, 2001, 38.50, 12, 5, 'SKF'); PERFORM pg_temp.oferta(c, 9, 2001, 41.00, 12, 5, 'NSK');
  PERFORM pg_temp.oferta(c, 2, 2002, 92.00, 12, 5, 'SKF'); PERFORM pg_temp.oferta(c, 9, 2002, 89.00, 12, 5, 'FAG');
  PERFORM pg_temp.oferta(c, 2, 2003, 74.00, 12, 5);        PERFORM pg_temp.oferta(c, 9, 2003, 79.50, 12, 5);
  PERFORM pg_temp.encerra(c);
  PERFORM pg_temp.fecha(c, false);

  -- 2 Liberado Aprovação: released, waiting for the approvers.
  c := pg_temp.processo(1, 11, 'MATERIAL ELÉTRICO - REVISÃO DA LINHA 2', '{2007,2008,2009}', '{3,12,4}');
  PERFORM pg_temp.participa(c, 7, 4, 8, 'E');
  PERFORM pg_temp.participa(c, 9, 2, 10, 'I');
  PERFORM pg_temp.oferta(c, 7, 2007, 279.00, 18, 10); PERFORM pg_temp.oferta(c, 9, 2007, 295.00, 18, 10);
  PERFORM pg_temp.oferta(c, 7, 2008, 24.90, 18, 10);  PERFORM pg_temp.oferta(c, 9, 2008, 23.80, 18, 10);
  PERFORM pg_temp.oferta(c, 7, 2009, 430.00, 18, 10); PERFORM pg_temp.oferta(c, 9, 2009, 455.00, 18, 10);
  PERFORM pg_temp.encerra(c);
  PERFORM pg_temp.fecha(c);

  -- 3 Aprovado: approved, not yet sent; one supplier quoted in dollars.
  c := pg_temp.processo(1, 15, 'TONERS E PERIFÉRICOS DE INFORMÁTICA', '{1007,1008}', '{6,3}');
  PERFORM pg_temp.participa(c, 8, 2, 10, 'E');
  PERFORM pg_temp.participa(c, 1, 3, 5, 'E', 2);
  PERFORM pg_temp.oferta(c, 8, 1007, 189.00, 18, 10); PERFORM pg_temp.oferta(c, 1, 1007, 36.90, 18, 10);
  PERFORM pg_temp.oferta(c, 8, 1008, 42.00, 18, 15);  PERFORM pg_temp.oferta(c, 1, 1008, 9.10, 18, 15);
  PERFORM pg_temp.encerra(c);
  CALL pkg_cotacao_compra.apurar_vencedor(
    c, date_trunc('day', orben.sysdate()) - interval '15 days', 'S');
  PERFORM pg_temp.fecha(c);
  PERFORM pg_temp.decide(c, 'S');

  -- 4 Reprovado: every order rejected.
  c := pg_temp.processo(1, 20, 'ÓLEOS LUBRIFICANTES - ESTOQUE DE SEGURANÇA', '{2004,2005}', '{2,3}');
  PERFORM pg_temp.participa(c, 4, 2, 7, 'I');
  PERFORM pg_temp.participa(c, 9, 2, 15, 'I');
  PERFORM pg_temp.oferta(c, 4, 2004, 4780.00, 18); PERFORM pg_temp.oferta(c, 9, 2004, 4950.00, 18);
  PERFORM pg_temp.oferta(c, 4, 2005, 690.00, 18);  PERFORM pg_temp.oferta(c, 9, 2005, 655.00, 18);
  PERFORM pg_temp.encerra(c);
  PERFORM pg_temp.fecha(c);
  PERFORM pg_temp.decide(c, 'N');

  -- 5 Aguardando Recebimento: sent, due in a few days (company 2, terms from sending).
  c := pg_temp.processo(2, 5, 'REPOSIÇÃO DE PAPEL - CURITIBA', '{1001,4003}', '{4,10}', 1);
  PERFORM pg_temp.participa(c, 1, 2, 7, 'E');
  PERFORM pg_temp.participa(c, 5, 1, 5, 'E');
  PERFORM pg_temp.oferta(c, 1, 1001, 268.00, 12); PERFORM pg_temp.oferta(c, 5, 1001, 281.00, 12);
  PERFORM pg_temp.oferta(c, 1, 4003, 139.00, 12); PERFORM pg_temp.oferta(c, 5, 4003, 129.90, 12);
  PERFORM pg_temp.encerra(c);
  PERFORM pg_temp.fecha(c);
  PERFORM pg_temp.decide(c, 'S');
  PERFORM pg_temp.envia(c, 4);

  -- 6 Recebimento em Atraso: sent, due last week; the buyer extended the winner's delivery
  -- term afterwards (extension history). Only the homologated supplier wins these traced
  -- packages: the other one's homologation expired.
  c := pg_temp.processo(1, 30, 'EMBALAGENS DE PAPELÃO PARA A EXPEDIÇÃO', '{3004,3005}', '{40,4}');
  PERFORM pg_temp.participa(c, 10, 2, 10, 'E');
  PERFORM pg_temp.participa(c, 3, 4, 12, 'W');
  PERFORM pg_temp.oferta(c, 10, 3004, 83.75, 12, 15); PERFORM pg_temp.oferta(c, 3, 3004, 86.00, 12, 15);
  PERFORM pg_temp.oferta(c, 10, 3005, 248.40, 18, 10); PERFORM pg_temp.oferta(c, 3, 3005, 239.00, 18, 10);
  PERFORM pg_temp.encerra(c);
  PERFORM pg_temp.fecha(c);
  PERFORM pg_temp.decide(c, 'S');
  PERFORM pg_temp.envia(c, -6);
  UPDATE orben_mat.cotacao_compra_fornecedor SET prazo_entrega = 18
   WHERE id_cotacao_compra = c AND codigo_fornecedor = 3;

  -- 7 Recebimento Parcial: half of the goods arrived. Traced raw materials (BRC): only the
  -- homologated supplier can win them.
  c := pg_temp.processo(1, 40, 'INGREDIENTES - PRODUÇÃO DE JANEIRO', '{5001,5002,5004}', '{40,60,10}');
  PERFORM pg_temp.participa(c, 6, 6, 5, 'W');
  PERFORM pg_temp.participa(c, 12, 2, 3, 'E');
  PERFORM pg_temp.oferta(c, 6, 5001, 207.50, 7);  PERFORM pg_temp.oferta(c, 12, 5001, 199.00, 7);
  PERFORM pg_temp.oferta(c, 6, 5002, 181.00, 7);  PERFORM pg_temp.oferta(c, 12, 5002, 178.50, 7);
  PERFORM pg_temp.oferta(c, 6, 5004, 46.25, 7);   PERFORM pg_temp.oferta(c, 12, 5004, 44.00, 7);
  PERFORM pg_temp.encerra(c);
  PERFORM pg_temp.fecha(c);
  PERFORM pg_temp.decide(c, 'S');
  PERFORM pg_temp.envia(c, -10);
  PERFORM pg_temp.recebe(c, 0.5);

  -- 8 Recebimento Integral: everything received.
  c := pg_temp.processo(1, 55, 'SACOS E FILMES PARA A LINHA 1', '{3001,3002}', '{10,20}');
  PERFORM pg_temp.participa(c, 3, 3, 10, 'W');
  PERFORM pg_temp.participa(c, 10, 2, 8, 'E');
  PERFORM pg_temp.oferta(c, 3, 3001, 51.20, 12, 15); PERFORM pg_temp.oferta(c, 10, 3001, 49.80, 12, 15);
  PERFORM pg_temp.oferta(c, 3, 3002, 90.00, 12, 15); PERFORM pg_temp.oferta(c, 10, 3002, 95.00, 12, 15);
  PERFORM pg_temp.encerra(c);
  PERFORM pg_temp.fecha(c);
  PERFORM pg_temp.decide(c, 'S');
  PERFORM pg_temp.envia(c, -30);
  PERFORM pg_temp.recebe(c, 1);

  -- 9 Baixadas: written off without the goods (the supplier gave up the order).
  c := pg_temp.processo(1, 70, 'FERRAMENTAS PARA A OFICINA', '{2010}', '{2}');
  PERFORM pg_temp.participa(c, 9, 2, 10, 'I');
  PERFORM pg_temp.participa(c, 11, 1, 3, 'I');
  PERFORM pg_temp.oferta(c, 9, 2010, 38.00, 18, 10); PERFORM pg_temp.oferta(c, 11, 2010, 35.00, 0, 0);
  PERFORM pg_temp.encerra(c);
  PERFORM pg_temp.fecha(c);
  PERFORM pg_temp.decide(c, 'S');
  PERFORM pg_temp.envia(c, -45);
  UPDATE orben_mat.ordem_compra o
     SET data_baixa = date_trunc('day', orben.sysdate()) - interval '20 days',
         observacao = 'BAIXADA: FORNECEDOR DESISTIU DO PEDIDO'
    FROM orben_mat.cotacao_compra cc
   WHERE cc.id_cotacao_compra = c
     AND o.ano_processo = cc.ano_processo AND o.numero_processo = cc.numero_processo;

  -- 1 Pendente: every offer closed, the winners still to be determined (company 1 allows
  -- several winners per item).
  c := pg_temp.processo(1, 3, 'MATERIAL DE HIGIENE - VESTIÁRIOS', '{4001,4002}', '{4,6}');
  PERFORM pg_temp.participa(c, 5, 2, 4, 'E');
  PERFORM pg_temp.participa(c, 1, 3, 6, 'I');
  PERFORM pg_temp.oferta(c, 5, 4001, 47.80, 18); PERFORM pg_temp.oferta(c, 1, 4001, 49.50, 18);
  PERFORM pg_temp.oferta(c, 5, 4002, 42.00, 18); PERFORM pg_temp.oferta(c, 1, 4002, 39.90, 18);
  PERFORM pg_temp.encerra(c);
END $$;

-- Two offer lines changed afterwards by the supplier on the web portal, as the portal's
-- user writes them, with the buyer's remark on one.
DO $$
DECLARE
  v_linha bigint;
BEGIN
  SELECT cm.id_cotacao_compra_material INTO v_linha
    FROM orben_mat.cotacao_compra_material cm
    JOIN orben_mat.cotacao_compra_fornecedor cf
      ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
    JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
    JOIN orben_mat.processo_compra p
      ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
   WHERE p.descricao = 'MATERIAL DE ESCRITÓRIO - REPOSIÇÃO DE DEZEMBRO'
     AND cf.codigo_fornecedor = 8 AND cm.codigo_material = 1001;
  INSERT INTO orben_mat.cotacao_compra_material_log
    (id_cotacao_compra_material, data_alteracao, usuario, nome_campo, valor_anterior,
     valor_atual, observacao)
  VALUES (v_linha, orben.sysdate() - interval '1 day 2 hours', 'ORBEN_WEB', 'VALOR_UNITARIO',
          '264.90', '259.90', 'FORNECEDOR REVISOU O PREÇO APÓS CONTATO DO COMPRADOR'),
         (v_linha, orben.sysdate() - interval '1 day 2 hours', 'ORBEN_WEB', 'MARCA',
          NULL, 'REPORT', NULL);
END $$;
