-- The offer of one supplier position for one item, as the quotation screen's item query
-- gathers it: one value of this type per position, in an array indexed by position, so
-- that the per-position columns of a row are read from one array instead of one
-- aggregate per column and position.
CREATE TYPE orben_mat.t_oferta_posicao AS (
  unidade_compra          varchar(10),
  quantidade              numeric,
  quantidade_compra       numeric,
  valor_unitario          numeric,
  tipo_imposto            text,        -- '%' or '$' as the grid shows it
  valor_imposto           numeric,
  percentual_icms         numeric,
  valor_acrescimo         numeric,
  valor_desconto          numeric,
  valor_icms_st           numeric,
  valor_total             numeric,
  valor_total_convertido  numeric,
  encerrada               text,        -- the participation's closed flag
  prazo_entrega           integer,
  marca                   varchar(100),
  vencedor                smallint
);

-- Adds a supplier to a quotation at the next position and returns the participation's
-- id. Its terms come from the supplier's latest offer still valid today in any quotation
-- (currency, discount, freight, delivery term and place, payment condition and its
-- instalment forms, validity), else from the defaults; a supply contract of the
-- process's company holding `p_codigo_material`, valid today, overrides the freight,
-- terms, condition, place and validity and prices that material's line. The offer lines
-- are created for every material of the process.
--
-- The quotation row is locked while the position is chosen, so two buyers adding
-- suppliers at once get consecutive positions instead of the same one.
CREATE FUNCTION pkg_cotacao_compra_fornecedor.insere_fornecedor(
  p_id_cotacao_compra bigint, p_codigo_fornecedor integer, p_codigo_material integer)
RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
  v_hoje timestamp := date_trunc('day', orben.sysdate());
  v_empresa integer;
  v_ordem integer;
  v_id bigint := nextval('orben_mat.sq_cotacao_compra_fornecedor');
  v_modelo orben_mat.cotacao_compra_fornecedor%ROWTYPE;
  v_contrato record;
BEGIN
  SELECT p.codigo_empresa INTO v_empresa
    FROM orben_mat.cotacao_compra c
    JOIN orben_mat.processo_compra p
      ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
   WHERE c.id_cotacao_compra = p_id_cotacao_compra
     FOR UPDATE OF c;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Cotação de compra % não encontrada.', p_id_cotacao_compra;
  END IF;

  SELECT COALESCE(max(cf.ordem), 0) + 1 INTO v_ordem
    FROM orben_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra = p_id_cotacao_compra;

  SELECT * INTO v_modelo
    FROM orben_mat.cotacao_compra_fornecedor cf
   WHERE cf.codigo_fornecedor = p_codigo_fornecedor
     AND cf.data_validade >= v_hoje
   ORDER BY cf.data_validade DESC, cf.id_cotacao_compra_fornecedor DESC
   LIMIT 1;

  SELECT c.tipo_frete, c.prazo_entrega, c.id_condicao_pagamento_compra,
         c.sequencial_local_entrega, c.data_validade, ci.id_contrato_fornecedor_item,
         ci.valor_unitario, ci.valor_imposto
    INTO v_contrato
    FROM orben_mat.contrato_fornecedor c
    JOIN orben_mat.contrato_fornecedor_item ci ON ci.id_contrato_fornecedor = c.id_contrato_fornecedor
   WHERE c.codigo_fornecedor = p_codigo_fornecedor
     AND c.codigo_empresa = v_empresa
     AND ci.codigo_material = p_codigo_material
     AND c.data_validade >= v_hoje
   ORDER BY c.data_validade, c.id_contrato_fornecedor
   LIMIT 1;

  INSERT INTO orben_mat.cotacao_compra_fornecedor
    (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda,
     desconto, tipo_desconto, tipo_frete, valor_frete, prazo_entrega, sequencial_local_entrega,
     id_condicao_pagamento_compra, data_validade, acrescimo, tipo_acrescimo)
  VALUES
    (v_id, p_id_cotacao_compra, p_codigo_fornecedor, v_ordem,
     COALESCE(v_modelo.codigo_moeda, 1),
     COALESCE(v_modelo.desconto, 0),
     COALESCE(v_modelo.tipo_desconto, 'P'),
     COALESCE(v_contrato.tipo_frete, v_modelo.tipo_frete, 'C'),
     COALESCE(v_modelo.valor_frete, 0),
     COALESCE(CASE WHEN v_contrato.id_contrato_fornecedor_item IS NOT NULL
                   THEN v_contrato.prazo_entrega END, v_modelo.prazo_entrega, 0),
     CASE WHEN v_contrato.id_contrato_fornecedor_item IS NOT NULL
          THEN v_contrato.sequencial_local_entrega ELSE v_modelo.sequencial_local_entrega END,
     CASE WHEN v_contrato.id_contrato_fornecedor_item IS NOT NULL
          THEN v_contrato.id_condicao_pagamento_compra ELSE v_modelo.id_condicao_pagamento_compra END,
     CASE WHEN v_contrato.id_contrato_fornecedor_item IS NOT NULL
          THEN v_contrato.data_validade ELSE v_modelo.data_validade END,
     NULL, NULL);

  IF v_modelo.id_cotacao_compra_fornecedor IS NOT NULL THEN
    INSERT INTO orben_mat.cotacao_compra_forma_pagar
      (id_cotacao_compra_forma_pagar, id_cotacao_compra_fornecedor, id_condicao_pagamento_compra)
    SELECT nextval('orben_mat.sq_cotacao_compra_forma_pagar'), v_id, fp.id_condicao_pagamento_compra
      FROM orben_mat.cotacao_compra_forma_pagar fp
     WHERE fp.id_cotacao_compra_fornecedor = v_modelo.id_cotacao_compra_fornecedor;
  END IF;

  CALL pkg_cotacao_compra_material.gera_cotacao_material(p_id_cotacao_compra, 'F', v_id);

  IF v_contrato.id_contrato_fornecedor_item IS NOT NULL THEN
    UPDATE orben_mat.cotacao_compra_material cm
       SET valor_unitario = v_contrato.valor_unitario,
           valor_total = pkg_cotacao_compra.total_linha(cm.quantidade, v_contrato.valor_unitario, NULL,
                                                         0, 0, 0, 0, 0),
           valor_imposto = v_contrato.valor_imposto,
           prazo_entrega = v_contrato.prazo_entrega,
           id_contrato_fornecedor_item = v_contrato.id_contrato_fornecedor_item
     WHERE cm.id_cotacao_compra_fornecedor = v_id
       AND cm.codigo_material = p_codigo_material;
  END IF;
  RETURN v_id;
END $$;

-- A supplier's contact data changed from a quotation: carried to its entity and to every
-- other role the entity plays (customer, sales representative, supplier rows of the same
-- entity, carrier, employee), so that the registers agree.
CREATE FUNCTION pkg_cotacao_compra_fornecedor.atualiza_contato_fornecedor(
  p_id_entidade integer, p_razao_social text, p_nome_fantasia text, p_fone text, p_fax text,
  p_e_mail text, p_nome_vendedor text)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF p_id_entidade IS NULL THEN
    RETURN;
  END IF;
  UPDATE orben_ven.entidade
     SET nome = p_razao_social, fantasia = p_nome_fantasia, fone = p_fone, fax = p_fax, e_mail = p_e_mail
   WHERE id_entidade = p_id_entidade;
  UPDATE orben_mat.fornecedor
     SET razao_social = p_razao_social, nome_fantasia = p_nome_fantasia, fone = p_fone, fax = p_fax,
         e_mail = p_e_mail, nome_vendedor = p_nome_vendedor
   WHERE id_entidade = p_id_entidade;
  UPDATE orben_fin.cliente SET razao_social = p_razao_social, nome_fantasia = p_nome_fantasia
   WHERE id_entidade = p_id_entidade
     AND EXISTS (SELECT 1 FROM orben_ven.relacionamento_entidade r
                  WHERE r.id_entidade = p_id_entidade AND r.id_tipo_entidade = 1);
  UPDATE orben_fin.representante SET nome = p_razao_social
   WHERE id_entidade = p_id_entidade
     AND EXISTS (SELECT 1 FROM orben_ven.relacionamento_entidade r
                  WHERE r.id_entidade = p_id_entidade AND r.id_tipo_entidade = 2);
  UPDATE orben_ven.transportadora SET razao_social = p_razao_social
   WHERE id_entidade = p_id_entidade
     AND EXISTS (SELECT 1 FROM orben_ven.relacionamento_entidade r
                  WHERE r.id_entidade = p_id_entidade AND r.id_tipo_entidade = 4);
  UPDATE orben_rh.funcionario SET nome = p_razao_social
   WHERE id_entidade = p_id_entidade
     AND EXISTS (SELECT 1 FROM orben_ven.relacionamento_entidade r
                  WHERE r.id_entidade = p_id_entidade AND r.id_tipo_entidade = 7);
END $$;

-- Whether a quotation has winners is asked before every stored offer row; the winning
-- lines are few, so a partial index answers it without reading the quotation's lines.
CREATE INDEX ix_cot_material_vencedor
  ON orben_mat.cotacao_compra_material (id_cotacao_compra_fornecedor) WHERE vencedor = 1;

-- A participation's offer total is summed from its lines every time a row is stored; with
-- the line totals in the index the sum reads the index alone instead of one table page
-- per line (the lines of one participation lie scattered among everyone else's).
CREATE INDEX ix_cot_material_total
  ON orben_mat.cotacao_compra_material (id_cotacao_compra_fornecedor) INCLUDE (valor_total);
