-- The offer lines' log notes on whose behalf a change was written (the supplier's filled
-- sheet taken in by the buyer), from the session setting orben.origem_alteracao.
CREATE OR REPLACE FUNCTION orben_mat.tg_cotacao_compra_material_log() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_antes jsonb := CASE WHEN TG_OP = 'INSERT' THEN '{}'::jsonb ELSE to_jsonb(OLD) END;
  v_depois jsonb := CASE WHEN TG_OP = 'DELETE' THEN '{}'::jsonb ELSE to_jsonb(NEW) END;
  v_linha jsonb := CASE WHEN TG_OP = 'DELETE' THEN to_jsonb(OLD) ELSE to_jsonb(NEW) END;
  v_cotacao bigint;
  v_campo text;
BEGIN
  SELECT cf.id_cotacao_compra INTO v_cotacao
    FROM orben_mat.cotacao_compra_fornecedor cf
    JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
   WHERE cf.id_cotacao_compra_fornecedor = (v_linha ->> 'id_cotacao_compra_fornecedor')::bigint;
  IF v_cotacao IS NULL THEN
    RETURN NULL;
  END IF;
  FOREACH v_campo IN ARRAY ARRAY['quantidade_compra', 'codigo_unidade_medida', 'valor_unitario',
                                 'tipo_imposto', 'valor_imposto', 'percentual_icms',
                                 'valor_icms_st', 'valor_acrescimo', 'valor_desconto',
                                 'prazo_entrega', 'marca']
  LOOP
    -- A line coming in or going out counts only with the values a person types: its unit
    -- and tax kind are set with every new line.
    CONTINUE WHEN TG_OP <> 'UPDATE'
                  AND (v_campo IN ('codigo_unidade_medida', 'tipo_imposto')
                       OR COALESCE(v_linha ->> v_campo, '') = ''
                       OR (jsonb_typeof(v_linha -> v_campo) = 'number' AND (v_linha ->> v_campo)::numeric = 0));
    IF v_antes -> v_campo IS DISTINCT FROM v_depois -> v_campo THEN
      -- A write on someone else's behalf (the supplier's own sheet, taken in by the
      -- buyer) says so in the session setting orben.origem_alteracao, for its transaction.
      INSERT INTO orben_mat.cotacao_compra_material_log
        (id_cotacao_compra_material, id_cotacao_compra, id_cotacao_compra_fornecedor,
         codigo_material, nome_campo, valor_anterior, valor_atual, observacao)
      VALUES ((v_linha ->> 'id_cotacao_compra_material')::bigint, v_cotacao,
              (v_linha ->> 'id_cotacao_compra_fornecedor')::bigint,
              (v_linha ->> 'codigo_material')::integer, upper(v_campo),
              v_antes ->> v_campo, v_depois ->> v_campo,
              NULLIF(current_setting('orben.origem_alteracao', true), ''));
    END IF;
  END LOOP;
  RETURN NULL;
END $$;

