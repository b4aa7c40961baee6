-- The web service's save: the small routines every call runs (bloqueio, participacao,
-- envio) become PL/pgSQL, whose plans a connection keeps (an SQL routine with a pinned
-- search_path is planned again on every call), and grava writes the offer's terms and
-- total in one update of its row instead of two. Signatures, owners and grants stay.

CREATE OR REPLACE FUNCTION web_cotacao.bloqueio(p_id bigint) RETURNS text
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  RETURN (SELECT CASE
                   WHEN EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor o
                                  JOIN orben_mat.cotacao_compra_material m
                                    ON m.id_cotacao_compra_fornecedor = o.id_cotacao_compra_fornecedor
                                 WHERE o.id_cotacao_compra = cf.id_cotacao_compra AND m.vencedor = 1)
                     THEN 'vencedor'
                   WHEN cf.encerrada = 1 THEN 'encerrada'
                   WHEN cf.encerrada_web = 1 THEN 'finalizada'
                 END
            FROM orben_mat.cotacao_compra_fornecedor cf
           WHERE cf.id_cotacao_compra_fornecedor = p_id);
END $$;

CREATE OR REPLACE FUNCTION web_cotacao.participacao(p_hash bytea) RETURNS bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  RETURN (SELECT id_cotacao_compra_fornecedor FROM web_cotacao.acesso
           WHERE hash_token = p_hash AND valido_ate >= orben.sysdate());
END $$;

CREATE OR REPLACE FUNCTION web_cotacao.envio(p_hash bytea) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  RETURN (SELECT jsonb_build_object(
             'condicoes', COALESCE((SELECT jsonb_agg(jsonb_build_object('id', cp.id_condicao_pagamento_compra))
                                      FROM orben_mat.condicao_pagamento_compra cp
                                     WHERE cp.codigo_fornecedor IS NULL
                                        OR cp.codigo_fornecedor = cf.codigo_fornecedor), '[]'::jsonb),
             'itens', COALESCE((SELECT jsonb_agg(jsonb_build_object(
                                  'codigo_material', m.codigo_material,
                                  'valor_unitario', COALESCE(m.valor_unitario, 0)::text,
                                  'contrato', m.id_contrato_fornecedor_item IS NOT NULL)
                                ORDER BY m.codigo_material)
                                  FROM orben_mat.cotacao_compra_material m
                                 WHERE m.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor),
                               '[]'::jsonb))
      FROM orben_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra_fornecedor = web_cotacao.participacao(p_hash));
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
  v_condicao_antes integer;
  v_desconto numeric;
  v_tipo_desconto text;
  v_valor_frete numeric;
  v_linhas integer;
  v_t numeric;
  v_desconto_condicao numeric;
BEGIN
  IF v_id IS NULL THEN
    RETURN 'token';
  END IF;
  SELECT id_cotacao_compra, codigo_fornecedor INTO v_cotacao, v_fornecedor
    FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = v_id;
  PERFORM 1 FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = v_cotacao FOR SHARE;
  SELECT id_condicao_pagamento_compra, desconto, tipo_desconto
    INTO v_condicao_antes, v_desconto, v_tipo_desconto
    FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = v_id FOR UPDATE;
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
  SELECT desconto INTO v_desconto_condicao FROM orben_mat.condicao_pagamento_compra
   WHERE id_condicao_pagamento_compra = v_condicao;
  -- Choosing another payment condition that grants a discount gives the offer that
  -- discount, as the quotation screen does; the same condition again keeps the discount
  -- the offer has.
  IF v_condicao IS DISTINCT FROM v_condicao_antes AND v_desconto_condicao > 0 THEN
    v_desconto := v_desconto_condicao;
    v_tipo_desconto := 'P';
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
  v_valor_frete := CASE WHEN v_frete = 'F' THEN (p_cabecalho ->> 'valor_frete')::numeric ELSE 0 END;
  -- The terms and the total in one write: a second update of the row would make another
  -- version of it and check its foreign keys again.
  UPDATE orben_mat.cotacao_compra_fornecedor cf
     SET prazo_entrega = (p_cabecalho ->> 'prazo_entrega')::integer,
         data_validade = v_validade,
         id_condicao_pagamento_compra = v_condicao,
         desconto = v_desconto,
         tipo_desconto = v_tipo_desconto,
         tipo_frete = v_frete,
         valor_frete = v_valor_frete,
         observacao_fornecedor = NULLIF(p_cabecalho ->> 'observacao_fornecedor', ''),
         encerrada_web = CASE WHEN p_finaliza THEN 1 ELSE cf.encerrada_web END,
         valor_total = pkg_cotacao_compra.total_oferta(v_valor_frete, v_t, v_desconto, v_tipo_desconto,
                                                       cf.acrescimo, cf.tipo_acrescimo)
   WHERE cf.id_cotacao_compra_fornecedor = v_id;
  RETURN 'ok';
EXCEPTION WHEN SQLSTATE 'P0W01' THEN
  RETURN 'item';
END $$;
