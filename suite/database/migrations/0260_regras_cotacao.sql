-- The rules of a quotation's numbers become one function each (schema file
-- 115_regras_cotacao.sql), and the statements and routines that computed them on their
-- own call those functions instead: the web quotation's save and page, the participations'
-- totals after requests are added, the share of an offer's discount in an order, and a
-- contracted line's total. Routines only: no table or data changes.
CREATE OR REPLACE FUNCTION pkg_cotacao_compra.valor_ajuste(p_valor numeric, p_tipo text, p_base numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN COALESCE(p_valor, 0) = 0 THEN 0
              WHEN p_tipo = 'P' THEN p_valor * COALESCE(p_base, 0) / 100
              ELSE p_valor END
$$;

-- An offer line's total, in the offer's currency, to the cent: quantity × unit price, plus
-- the taxes (ICMS and IPI as percentages of quantity × price for tax type 'P', amounts
-- otherwise), plus ICMS-ST, minus the line's discount, plus its surcharge.
CREATE OR REPLACE FUNCTION pkg_cotacao_compra.total_linha(
  p_quantidade numeric, p_valor_unitario numeric, p_tipo_imposto text,
  p_percentual_icms numeric, p_valor_imposto numeric, p_valor_icms_st numeric,
  p_valor_desconto numeric, p_valor_acrescimo numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT round(COALESCE(p_quantidade, 0) * COALESCE(p_valor_unitario, 0)
               + pkg_cotacao_compra.valor_ajuste(COALESCE(p_percentual_icms, 0) + COALESCE(p_valor_imposto, 0),
                                                 CASE WHEN p_tipo_imposto = 'P' THEN 'P' ELSE 'V' END,
                                                 COALESCE(p_quantidade, 0) * COALESCE(p_valor_unitario, 0))
               + COALESCE(p_valor_icms_st, 0) - COALESCE(p_valor_desconto, 0) + COALESCE(p_valor_acrescimo, 0),
               2)
$$;

-- An offer's total, to the cent: freight + the lines' total + surcharge - discount, the
-- two read by valor_ajuste against the lines' total.
CREATE OR REPLACE FUNCTION pkg_cotacao_compra.total_oferta(
  p_valor_frete numeric, p_total_linhas numeric,
  p_desconto numeric, p_tipo_desconto text, p_acrescimo numeric, p_tipo_acrescimo text)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT round(COALESCE(p_valor_frete, 0) + COALESCE(p_total_linhas, 0)
               + pkg_cotacao_compra.valor_ajuste(p_acrescimo, p_tipo_acrescimo, p_total_linhas)
               - pkg_cotacao_compra.valor_ajuste(p_desconto, p_tipo_desconto, p_total_linhas), 2)
$$;

-- A participation's offer total from its stored lines and terms.
CREATE OR REPLACE FUNCTION pkg_cotacao_compra.total_participacao(p_id_cotacao_compra_fornecedor bigint)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT pkg_cotacao_compra.total_oferta(
           cf.valor_frete,
           (SELECT COALESCE(sum(cm.valor_total), 0) FROM orben_mat.cotacao_compra_material cm
             WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor),
           cf.desconto, cf.tipo_desconto, cf.acrescimo, cf.tipo_acrescimo)
    FROM orben_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
$$;

-- The quotation's currency switch: 'N' when its participations use one currency (totals
-- are compared as typed), 'S' otherwise. p_id_participacao and p_moeda count that
-- participation with a currency not stored yet.
CREATE OR REPLACE FUNCTION pkg_cotacao_compra.converter(p_id_cotacao_compra bigint,
                                             p_id_participacao bigint DEFAULT NULL,
                                             p_moeda integer DEFAULT NULL)
RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN count(DISTINCT CASE WHEN cf.id_cotacao_compra_fornecedor = p_id_participacao
                                       THEN p_moeda ELSE cf.codigo_moeda END) = 1
              THEN 'N' ELSE 'S' END
    FROM orben_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra = p_id_cotacao_compra
$$;

-- The factor that converts an offer's totals: 1 without conversion, else the currency's
-- index on the base date (the process's opening); a currency without an index for that
-- date converts to nothing (0).
CREATE OR REPLACE FUNCTION pkg_cotacao_compra.indice_conversao(p_codigo_moeda integer,
                                                    p_data_base timestamp without time zone,
                                                    p_converter text)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_converter = 'S'
              THEN COALESCE(orben_fin.valor_indice(p_codigo_moeda, p_data_base::date), 0)
              ELSE 1 END
$$;

-- A total converted by a given factor: to the cent with conversion, as it stands without.
CREATE OR REPLACE FUNCTION pkg_cotacao_compra.converte_valor(p_valor_total numeric, p_indice numeric, p_converter text)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_converter = 'S' THEN round(COALESCE(p_valor_total, 0) * COALESCE(p_indice, 0), 2)
              ELSE COALESCE(p_valor_total, 0) END
$$;

-- An offer line's total converted for comparison (the grid's converted total, what the
-- winner determination compares).
CREATE OR REPLACE FUNCTION pkg_cotacao_compra.valor_convertido(p_valor_total numeric, p_codigo_moeda integer,
                                                    p_data_base timestamp without time zone,
                                                    p_converter text)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT pkg_cotacao_compra.converte_valor(
           p_valor_total, pkg_cotacao_compra.indice_conversao(p_codigo_moeda, p_data_base, p_converter),
           p_converter)
$$;

-- The lowest non-zero of the converted totals ("Valor Ideal"); 0 when every one is zero
-- or empty.
CREATE OR REPLACE FUNCTION pkg_cotacao_compra.menor_valor(VARIADIC p_valores numeric[])
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT COALESCE(min(v), 0) FROM unnest(p_valores) v WHERE v <> 0
$$;

-- An offer's percentage against the lowest value: empty for an offer of zero (or when
-- there is no lowest value), 0 at the lowest, else how far above (positive) or below
-- (negative) it lies, in per cent of it, to six places.
CREATE OR REPLACE FUNCTION pkg_cotacao_compra.percentual_menor_valor(p_valor numeric, p_menor numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN COALESCE(p_valor, 0) = 0 OR COALESCE(p_menor, 0) = 0 THEN NULL
              WHEN p_valor = p_menor THEN 0
              ELSE round((p_valor - p_menor) * 100 / p_menor, 6) END
$$;

-- A quantity of a material moved from one of its purchase units to another, through the
-- stock unit (a unit's factor says how many stock units one of it holds).
CREATE OR REPLACE FUNCTION pkg_cotacao_compra_material.converte_quantidade(
  p_codigo_material integer, p_quantidade numeric,
  p_unidade_origem text, p_unidade_destino text)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN p_unidade_origem IS NOT DISTINCT FROM p_unidade_destino THEN p_quantidade
           ELSE p_quantidade
                * orben_mat.f_fator_conversao_compra(p_codigo_material, p_unidade_origem)
                / orben_mat.f_fator_conversao_compra(p_codigo_material, p_unidade_destino)
         END
$$;

-- An offered quantity as it is compared with the requested one: in the unit the material
-- is quoted in (where the requested quantity is summed), to two places.
CREATE OR REPLACE FUNCTION pkg_cotacao_compra_material.quantidade_comparavel(
  p_codigo_material integer, p_quantidade numeric,
  p_unidade_oferta text, p_unidade_cotacao text)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(pkg_cotacao_compra_material.converte_quantidade(
                 p_codigo_material, COALESCE(p_quantidade, 0),
                 COALESCE(p_unidade_oferta, p_unidade_cotacao), p_unidade_cotacao), 2)
$$;

CREATE OR REPLACE PROCEDURE pkg_cotacao_compra_fornecedor.recalcula_totais(p_id_cotacao_compra bigint)
LANGUAGE sql AS $$
  UPDATE orben_mat.cotacao_compra_fornecedor cf
     SET valor_total = t.total
    FROM (SELECT f.id_cotacao_compra_fornecedor AS id,
                 pkg_cotacao_compra.total_participacao(f.id_cotacao_compra_fornecedor) AS total
            FROM orben_mat.cotacao_compra_fornecedor f
           WHERE f.id_cotacao_compra = p_id_cotacao_compra) t
   WHERE cf.id_cotacao_compra_fornecedor = t.id
     AND cf.valor_total IS DISTINCT FROM t.total;
$$;

CREATE OR REPLACE FUNCTION pkg_cotacao_compra.parte_oferta(p_valor numeric, p_tipo text,
                                                p_total_comprado numeric, p_total_oferta numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
           WHEN p_tipo = 'P' OR COALESCE(p_total_oferta, 0) = 0
             THEN pkg_cotacao_compra.valor_ajuste(p_valor, p_tipo, p_total_comprado)
           ELSE pkg_cotacao_compra.valor_ajuste(p_valor, p_tipo, p_total_oferta)
                * COALESCE(p_total_comprado, 0) / p_total_oferta
         END
$$;

CREATE OR REPLACE FUNCTION pkg_cotacao_compra_fornecedor.insere_fornecedor(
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

CREATE OR REPLACE FUNCTION web_cotacao.oferta(p_hash bytea) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id bigint := web_cotacao.participacao(p_hash);
  v_doc jsonb;
BEGIN
  IF v_id IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT jsonb_build_object(
           'empresa', e.razao_social,
           'processo', c.ano_processo || '/' || c.numero_processo,
           'descricao', p.descricao,
           'fornecedor', COALESCE(NULLIF(f.nome_fantasia, ''), f.razao_social),
           'moeda', i.cifra,
           'prazo_entrega', cf.prazo_entrega,
           'data_validade', to_char(cf.data_validade, 'YYYY-MM-DD'),
           'id_condicao_pagamento_compra', cf.id_condicao_pagamento_compra,
           'tipo_frete', cf.tipo_frete,
           'valor_frete', COALESCE(cf.valor_frete, 0)::text,
           'desconto', COALESCE(cf.desconto, 0)::text,
           'tipo_desconto', CASE WHEN cf.tipo_desconto = 'P' THEN 'P' ELSE 'V' END,
           'acrescimo', COALESCE(cf.acrescimo, 0)::text,
           'tipo_acrescimo', CASE WHEN cf.tipo_acrescimo = 'P' THEN 'P' ELSE 'V' END,
           'observacao_fornecedor', cf.observacao_fornecedor,
           'nome_anexo', NULLIF(cf.nome_anexo, 'Nenhum'),
           'valor_total', COALESCE(cf.valor_total, 0)::text,
           'bloqueio', web_cotacao.bloqueio(cf.id_cotacao_compra_fornecedor),
           'condicoes', COALESCE((SELECT jsonb_agg(jsonb_build_object('id', cp.id_condicao_pagamento_compra,
                                                                      'descricao', cp.descricao)
                                                   ORDER BY cp.descricao)
                                    FROM orben_mat.condicao_pagamento_compra cp
                                   WHERE cp.codigo_fornecedor IS NULL
                                      OR cp.codigo_fornecedor = cf.codigo_fornecedor), '[]'::jsonb),
           'itens', COALESCE((SELECT jsonb_agg(jsonb_build_object(
                                'codigo_material', m.codigo_material,
                                'nome', substr(orben_mat.nome_material(m.codigo_material, cf.codigo_fornecedor), 1, 250),
                                'quantidade_solicitada',
                                  trim_scale(COALESCE(pkg_cotacao_compra_material.quantidade_solicitada(
                                               cf.id_cotacao_compra, m.codigo_material), m.quantidade))::text,
                                'unidade', m.codigo_unidade_medida,
                                'quantidade_compra', COALESCE(m.quantidade_compra, 0)::text,
                                'valor_unitario', COALESCE(m.valor_unitario, 0)::text,
                                'tipo_imposto', m.tipo_imposto,
                                'percentual_icms', COALESCE(m.percentual_icms, 0)::text,
                                'valor_imposto', COALESCE(m.valor_imposto, 0)::text,
                                'valor_icms_st', COALESCE(m.valor_icms_st, 0)::text,
                                'valor_desconto', COALESCE(m.valor_desconto, 0)::text,
                                'valor_acrescimo', COALESCE(m.valor_acrescimo, 0)::text,
                                'marca', m.marca,
                                'prazo_entrega', COALESCE(m.prazo_entrega, 0),
                                'valor_total', COALESCE(m.valor_total, 0)::text,
                                'contrato', m.id_contrato_fornecedor_item IS NOT NULL)
                              ORDER BY orben_mat.nome_material(m.codigo_material, cf.codigo_fornecedor),
                                       m.codigo_material)
                                FROM orben_mat.cotacao_compra_material m
                               WHERE m.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor),
                             '[]'::jsonb))
    INTO v_doc
    FROM orben_mat.cotacao_compra_fornecedor cf
    JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
    JOIN orben_mat.processo_compra p
      ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
    JOIN orben_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
    JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor
    LEFT JOIN orben_fin.indice i ON i.codigo_indice = cf.codigo_moeda
   WHERE cf.id_cotacao_compra_fornecedor = v_id;
  RETURN v_doc;
END $$;

CREATE OR REPLACE FUNCTION web_cotacao.grava(p_hash bytea, p_cabecalho jsonb, p_linhas jsonb, p_finaliza boolean)
RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id bigint := web_cotacao.participacao(p_hash);
  v_cotacao bigint;
  v_fornecedor integer;
  v_bloqueio text;
  v_validade date := NULLIF(p_cabecalho ->> 'data_validade', '')::date;
  v_condicao integer := NULLIF(p_cabecalho ->> 'id_condicao_pagamento_compra', '')::integer;
  v_frete text := p_cabecalho ->> 'tipo_frete';
  v_linhas integer;
  v_t numeric;
BEGIN
  IF v_id IS NULL THEN
    RETURN 'token';
  END IF;
  SELECT id_cotacao_compra, codigo_fornecedor INTO v_cotacao, v_fornecedor
    FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = v_id;
  PERFORM 1 FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = v_cotacao FOR SHARE;
  PERFORM 1 FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = v_id FOR UPDATE;
  v_bloqueio := web_cotacao.bloqueio(v_id);
  IF v_bloqueio IS NOT NULL THEN
    RETURN v_bloqueio;
  END IF;
  IF v_validade IS NOT NULL AND v_validade < orben.sysdate()::date THEN
    RETURN 'validade';
  END IF;
  IF v_condicao IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM orben_mat.condicao_pagamento_compra
                      WHERE id_condicao_pagamento_compra = v_condicao
                        AND (codigo_fornecedor IS NULL OR codigo_fornecedor = v_fornecedor)) THEN
    RETURN 'condicao';
  END IF;
  IF v_frete NOT IN ('C', 'F', 'R') THEN
    RAISE EXCEPTION 'tipo de frete inválido';
  END IF;

  IF (SELECT count(DISTINCT x.codigo_material) FROM jsonb_to_recordset(p_linhas) x(codigo_material integer))
     <> jsonb_array_length(p_linhas) THEN
    RETURN 'item';
  END IF;
  UPDATE orben_mat.cotacao_compra_material m
     SET quantidade_compra = x.quantidade_compra,
         valor_unitario = CASE WHEN m.id_contrato_fornecedor_item IS NULL THEN x.valor_unitario
                               ELSE m.valor_unitario END,
         tipo_imposto = x.tipo_imposto,
         percentual_icms = x.percentual_icms,
         valor_imposto = x.valor_imposto,
         valor_icms_st = x.valor_icms_st,
         valor_desconto = x.valor_desconto,
         valor_acrescimo = x.valor_acrescimo,
         marca = NULLIF(x.marca, ''),
         prazo_entrega = x.prazo_entrega,
         valor_total = pkg_cotacao_compra.total_linha(
           x.quantidade_compra,
           CASE WHEN m.id_contrato_fornecedor_item IS NULL THEN x.valor_unitario ELSE m.valor_unitario END,
           x.tipo_imposto, x.percentual_icms, x.valor_imposto, x.valor_icms_st, x.valor_desconto,
           x.valor_acrescimo)
    FROM jsonb_to_recordset(p_linhas) x(codigo_material integer, quantidade_compra numeric,
                                        valor_unitario numeric, tipo_imposto text,
                                        percentual_icms numeric, valor_imposto numeric,
                                        valor_icms_st numeric, valor_desconto numeric,
                                        valor_acrescimo numeric, marca text, prazo_entrega integer)
   WHERE m.id_cotacao_compra_fornecedor = v_id AND m.codigo_material = x.codigo_material;
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  IF v_linhas <> jsonb_array_length(p_linhas) THEN
    -- another offer's material: nothing of this call may stay
    RAISE EXCEPTION USING ERRCODE = 'P0W01', MESSAGE = 'item';
  END IF;

  SELECT COALESCE(sum(valor_total), 0) INTO v_t
    FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = v_id;
  UPDATE orben_mat.cotacao_compra_fornecedor cf
     SET prazo_entrega = (p_cabecalho ->> 'prazo_entrega')::integer,
         data_validade = v_validade,
         id_condicao_pagamento_compra = v_condicao,
         tipo_frete = v_frete,
         valor_frete = CASE WHEN v_frete = 'F' THEN (p_cabecalho ->> 'valor_frete')::numeric ELSE 0 END,
         observacao_fornecedor = NULLIF(p_cabecalho ->> 'observacao_fornecedor', ''),
         encerrada_web = CASE WHEN p_finaliza THEN 1 ELSE cf.encerrada_web END
   WHERE cf.id_cotacao_compra_fornecedor = v_id;
  UPDATE orben_mat.cotacao_compra_fornecedor cf
     SET valor_total = pkg_cotacao_compra.total_oferta(cf.valor_frete, v_t, cf.desconto, cf.tipo_desconto,
                                                       cf.acrescimo, cf.tipo_acrescimo)
   WHERE cf.id_cotacao_compra_fornecedor = v_id;
  RETURN 'ok';
EXCEPTION WHEN SQLSTATE 'P0W01' THEN
  RETURN 'item';
END $$;

-- The web service's own copy of the line total is gone.
DROP FUNCTION IF EXISTS web_cotacao.total_linha(numeric, numeric, text, numeric, numeric, numeric, numeric, numeric);
