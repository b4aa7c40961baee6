-- The web quotation's save checked against a lean list of the offer (web_cotacao.envio:
-- materials, contract flags, payment conditions) instead of the whole offer, and the
-- whole offer read set-based: the requested quantities of all its materials at once
-- (pkg_cotacao_compra_material.quantidades_solicitadas) instead of one call per line.

-- Quantity of each material requested in the quotation's process, in the quotation unit.
-- A set, so that a statement over many materials (the web page's offer) joins it once
-- instead of calling the single-material form per line; as one plain SELECT it is inlined
-- into the caller, and a caller's condition on the material reaches the requests.
CREATE FUNCTION pkg_cotacao_compra_material.quantidades_solicitadas(p_id_cotacao_compra bigint)
RETURNS TABLE (codigo_material integer, quantidade numeric)
LANGUAGE sql STABLE AS $$
  SELECT s.codigo_material,
         sum(pkg_cotacao_compra_material.converte_quantidade(
               s.codigo_material, s.quantidade, s.codigo_unidade_medida, u.unidade))
    FROM orben_mat.cotacao_compra c
    JOIN orben_mat.solicitacao_compra s
      ON s.ano_processo = c.ano_processo AND s.numero_processo = c.numero_processo
    -- The unit as a column of its own (OFFSET 0 keeps it one): written inside the
    -- conversion's arguments it would be an expensive argument used twice, which stops
    -- the conversion from being inlined, and each request would then run it as a
    -- separate function call.
    CROSS JOIN LATERAL (
      SELECT pkg_cotacao_compra_material.retorna_unidade_cotacao(
               c.id_cotacao_compra, s.codigo_material, s.codigo_unidade_medida) AS unidade
      OFFSET 0) u
   WHERE c.id_cotacao_compra = p_id_cotacao_compra
   GROUP BY s.codigo_material
$$;

-- Quantity of a material requested in the quotation's process, in the quotation unit
-- (0 when none).
CREATE OR REPLACE FUNCTION pkg_cotacao_compra_material.quantidade_solicitada(
  p_id_cotacao_compra bigint, p_codigo_material integer)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT q.quantidade
                     FROM pkg_cotacao_compra_material.quantidades_solicitadas(p_id_cotacao_compra) q
                    WHERE q.codigo_material = p_codigo_material), 0)
$$;

-- Everything the page shows, as one document (numbers as exact decimal texts), or NULL
-- for an unknown or lapsed token.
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
                                'nome', substr(n.nome, 1, 250),
                                'quantidade_solicitada', trim_scale(COALESCE(q.quantidade, 0))::text,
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
                              ORDER BY n.nome, m.codigo_material)
                                FROM orben_mat.cotacao_compra_material m
                               CROSS JOIN LATERAL (
                                 SELECT orben_mat.nome_material(m.codigo_material, cf.codigo_fornecedor) AS nome) n
                                -- the requested quantities of all the offer's materials at once
                                LEFT JOIN pkg_cotacao_compra_material.quantidades_solicitadas(cf.id_cotacao_compra) q
                                  ON q.codigo_material = m.codigo_material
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

-- What a posted form is checked against, and no more: the payment conditions offered to
-- the supplier and the offer's materials with their contract flag (and the contract's
-- price, which a contract line keeps). NULL for an unknown or lapsed token. Saving reads
-- this instead of the whole offer; the page itself is read again only to be shown.
CREATE FUNCTION web_cotacao.envio(p_hash bytea) RETURNS jsonb
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT jsonb_build_object(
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
   WHERE cf.id_cotacao_compra_fornecedor = web_cotacao.participacao(p_hash)
$$;

REVOKE EXECUTE ON FUNCTION web_cotacao.envio(bytea) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION web_cotacao.envio(bytea) TO orben_web;
