-- The rules of a quotation's numbers, one function each: a line's total, an offer's total
-- with its discount and surcharge, the currency switch and the conversion at the index of
-- the process's opening date, the lowest non-zero converted value ("Valor Ideal"), an
-- offer's percentage against it, and a quantity moved between a material's units.
--
-- Every statement, routine and service that computes one of these calls the function
-- here; the quotation screen's copy for typing (purchasing/RegrasCotacao) and the web
-- page's display script are checked against the same table of cases
-- (tests/regras/casos_cotacao.json), so that the three cannot drift.
--
-- Types of discount, surcharge and tax: 'P' is a percentage; anything else, an empty type
-- included, is an amount.

-- A discount or surcharge as an amount: a percentage of the base for type 'P', the value
-- itself otherwise; nothing when the value is zero or empty. Not rounded: it is a part of
-- a total that is rounded once.
CREATE FUNCTION pkg_cotacao_compra.valor_ajuste(p_valor numeric, p_tipo text, p_base numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN COALESCE(p_valor, 0) = 0 THEN 0
              WHEN p_tipo = 'P' THEN p_valor * COALESCE(p_base, 0) / 100
              ELSE p_valor END
$$;

-- An offer line's total, in the offer's currency, to the cent: quantity × unit price, plus
-- the taxes (ICMS and IPI as percentages of quantity × price for tax type 'P', amounts
-- otherwise), plus ICMS-ST, minus the line's discount, plus its surcharge.
CREATE FUNCTION pkg_cotacao_compra.total_linha(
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
CREATE FUNCTION pkg_cotacao_compra.total_oferta(
  p_valor_frete numeric, p_total_linhas numeric,
  p_desconto numeric, p_tipo_desconto text, p_acrescimo numeric, p_tipo_acrescimo text)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT round(COALESCE(p_valor_frete, 0) + COALESCE(p_total_linhas, 0)
               + pkg_cotacao_compra.valor_ajuste(p_acrescimo, p_tipo_acrescimo, p_total_linhas)
               - pkg_cotacao_compra.valor_ajuste(p_desconto, p_tipo_desconto, p_total_linhas), 2)
$$;

-- A participation's offer total from its stored lines and terms.
CREATE FUNCTION pkg_cotacao_compra.total_participacao(p_id_cotacao_compra_fornecedor bigint)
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
CREATE FUNCTION pkg_cotacao_compra.converter(p_id_cotacao_compra bigint,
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
CREATE FUNCTION pkg_cotacao_compra.indice_conversao(p_codigo_moeda integer,
                                                    p_data_base timestamp without time zone,
                                                    p_converter text)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_converter = 'S'
              THEN COALESCE(orben_fin.valor_indice(p_codigo_moeda, p_data_base::date), 0)
              ELSE 1 END
$$;

-- A total converted by a given factor: to the cent with conversion, as it stands without.
CREATE FUNCTION pkg_cotacao_compra.converte_valor(p_valor_total numeric, p_indice numeric, p_converter text)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_converter = 'S' THEN round(COALESCE(p_valor_total, 0) * COALESCE(p_indice, 0), 2)
              ELSE COALESCE(p_valor_total, 0) END
$$;

-- An offer line's total converted for comparison (the grid's converted total, what the
-- winner determination compares).
CREATE FUNCTION pkg_cotacao_compra.valor_convertido(p_valor_total numeric, p_codigo_moeda integer,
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
CREATE FUNCTION pkg_cotacao_compra.menor_valor(VARIADIC p_valores numeric[])
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT COALESCE(min(v), 0) FROM unnest(p_valores) v WHERE v <> 0
$$;

-- An offer's percentage against the lowest value: empty for an offer of zero (or when
-- there is no lowest value), 0 at the lowest, else how far above (positive) or below
-- (negative) it lies, in per cent of it, to six places.
CREATE FUNCTION pkg_cotacao_compra.percentual_menor_valor(p_valor numeric, p_menor numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN COALESCE(p_valor, 0) = 0 OR COALESCE(p_menor, 0) = 0 THEN NULL
              WHEN p_valor = p_menor THEN 0
              ELSE round((p_valor - p_menor) * 100 / p_menor, 6) END
$$;

-- A quantity of a material moved from one of its purchase units to another, through the
-- stock unit (a unit's factor says how many stock units one of it holds).
CREATE FUNCTION pkg_cotacao_compra_material.converte_quantidade(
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
CREATE FUNCTION pkg_cotacao_compra_material.quantidade_comparavel(
  p_codigo_material integer, p_quantidade numeric,
  p_unidade_oferta text, p_unidade_cotacao text)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(pkg_cotacao_compra_material.converte_quantidade(
                 p_codigo_material, COALESCE(p_quantidade, 0),
                 COALESCE(p_unidade_oferta, p_unidade_cotacao), p_unidade_cotacao), 2)
$$;
