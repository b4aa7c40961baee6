-- The web quotation page takes the supplier's filled invitation sheet: what the service
-- compares it with (web_cotacao.planilha), read through the link's token.

-- The token's participation as the sheet's rules compare it (numbers as exact decimal
-- texts), or NULL for an unknown or lapsed token: the ids the sheet must carry, the date
-- from which a delivery date typed in the days column counts (the process's opening),
-- why the offer can no longer be written (web_cotacao.bloqueio) and the offer's lines.
CREATE FUNCTION web_cotacao.planilha(p_hash bytea) RETURNS jsonb
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT jsonb_build_object(
           'cotacao', cf.id_cotacao_compra,
           'participacao', cf.id_cotacao_compra_fornecedor,
           'data_base', to_char(p.data_abertura, 'YYYY-MM-DD'),
           'bloqueio', web_cotacao.bloqueio(cf.id_cotacao_compra_fornecedor),
           'itens', COALESCE((SELECT jsonb_agg(jsonb_build_object(
                                'codigo_material', m.codigo_material,
                                'quantidade_compra', COALESCE(m.quantidade_compra, 0)::text,
                                'valor_unitario', COALESCE(m.valor_unitario, 0)::text,
                                'tipo_imposto', m.tipo_imposto,
                                'percentual_icms', COALESCE(m.percentual_icms, 0)::text,
                                'valor_imposto', COALESCE(m.valor_imposto, 0)::text,
                                'valor_icms_st', COALESCE(m.valor_icms_st, 0)::text,
                                'marca', m.marca,
                                'prazo_entrega', COALESCE(m.prazo_entrega, 0),
                                'contrato', m.id_contrato_fornecedor_item IS NOT NULL)
                              ORDER BY m.codigo_material)
                                FROM orben_mat.cotacao_compra_material m
                               WHERE m.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor),
                             '[]'::jsonb))
    FROM orben_mat.cotacao_compra_fornecedor cf
    JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
    JOIN orben_mat.processo_compra p
      ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
   WHERE cf.id_cotacao_compra_fornecedor = web_cotacao.participacao(p_hash)
$$;

REVOKE EXECUTE ON FUNCTION web_cotacao.planilha(bytea) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION web_cotacao.planilha(bytea) TO orben_web;

ALTER FUNCTION web_cotacao.planilha(bytea) OWNER TO orben_rotinas;

INSERT INTO orben.direito_permitido (papel, tipo, objeto, direitos) VALUES
  ('orben_web', 'rotina', 'web_cotacao.planilha(bytea)', 'EXECUTE');
