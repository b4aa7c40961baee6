-- Routines over the registers: currency values, purchase-unit factors, a material's
-- name at a supplier, a supplier's situation, stock and outflows, and summary accounts.

-- Value of a currency or index on a date, in the company's own currency. The national
-- currency is worth 1 on every date. A day without a quotation takes the latest earlier
-- one; before the first quotation there is no value (null).
CREATE FUNCTION orben_fin.valor_indice(p_codigo_indice numeric, p_data timestamp without time zone)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE v numeric;
BEGIN
  IF p_codigo_indice IS NULL OR p_data IS NULL THEN
    RETURN NULL;
  END IF;
  IF p_codigo_indice = COALESCE((SELECT c.moeda_nacional FROM orben.config_orben c), 1) THEN
    RETURN 1;
  END IF;
  SELECT iv.valor INTO v
    FROM orben_fin.indice_valor iv
   WHERE iv.codigo_indice = p_codigo_indice::integer
     AND iv.data <= p_data::date
   ORDER BY iv.data DESC
   LIMIT 1;
  RETURN v;
END $$;

-- Stock units held by one unit of the given purchase unit of a material; 1 for the
-- material's stock unit and for a unit without conversion.
CREATE FUNCTION orben_mat.f_fator_conversao_compra(p_codigo_material numeric, p_unidade text)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
           (SELECT c.fator_conversao
              FROM orben_mat.conversao_unidade c
              JOIN orben_mat.material m ON m.codigo_material = c.codigo_material
             WHERE c.codigo_material = p_codigo_material::integer
               AND upper(c.unidade_medida_conversao) = upper(btrim(p_unidade))
               AND c.unidade_medida_conversao <> m.codigo_unidade_medida),
           1)
$$;

-- The materials' names as a supplier knows them, else the register's names: one row per
-- material. A statement that names many lines joins it (LATERAL, with the supplier of
-- each line), which the planner opens into its own joins instead of looking each name
-- up apart.
CREATE FUNCTION orben_mat.nomes_material(p_codigo_fornecedor numeric)
RETURNS TABLE (codigo_material integer, nome text)
LANGUAGE sql STABLE AS $$
  SELECT m.codigo_material, COALESCE(NULLIF(btrim(mf.nome_material_fornecedor), ''), m.nome)
    FROM orben_mat.material m
    LEFT JOIN orben_mat.material_fornecedor mf
      ON mf.codigo_material = m.codigo_material
     AND mf.codigo_fornecedor = p_codigo_fornecedor::integer
$$;

-- One material's name as the supplier knows it.
CREATE FUNCTION orben_mat.nome_material(p_codigo_material numeric, p_codigo_fornecedor numeric)
RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT n.nome FROM orben_mat.nomes_material(p_codigo_fornecedor) n
   WHERE n.codigo_material = p_codigo_material::integer
$$;

-- Situation of a supplier: A active, B blocked, I inactive; null when unknown.
CREATE FUNCTION orben_mat.situacao_fornecedor(p_codigo_fornecedor numeric)
RETURNS char(1)
LANGUAGE sql STABLE AS $$
  SELECT f.situacao FROM orben_mat.fornecedor f
   WHERE f.codigo_fornecedor = p_codigo_fornecedor::integer
$$;

-- Stock of a material in a warehouse at a moment: entries minus outflows up to it.
CREATE FUNCTION orben_mat.estoque_atual_almoxarifado(p_codigo_material numeric,
                                                     p_codigo_almoxarifado numeric,
                                                     p_data timestamp without time zone)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(CASE WHEN mv.tipo = 'E' THEN mv.quantidade ELSE -mv.quantidade END), 0)
    FROM orben_mat.movimento_estoque mv
   WHERE mv.codigo_material = p_codigo_material::integer
     AND mv.codigo_almoxarifado = p_codigo_almoxarifado::integer
     AND mv.data <= p_data
$$;

-- Stock of a material over every warehouse of a company at a moment.
CREATE FUNCTION orben_mat.estoque_atual(p_codigo_material numeric,
                                        p_data timestamp without time zone,
                                        p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(CASE WHEN mv.tipo = 'E' THEN mv.quantidade ELSE -mv.quantidade END), 0)
    FROM orben_mat.movimento_estoque mv
    JOIN orben_mat.almoxarifado a ON a.codigo_almoxarifado = mv.codigo_almoxarifado
   WHERE mv.codigo_material = p_codigo_material::integer
     AND a.codigo_empresa = p_codigo_empresa::integer
     AND mv.data <= p_data
$$;

-- Outflows of a material from a company's warehouses between two moments (both included;
-- an end given as a bare date counts the whole day).
CREATE FUNCTION orben_mat.saidas(p_codigo_material numeric,
                                 p_data_inicial timestamp without time zone,
                                 p_data_final timestamp without time zone,
                                 p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(mv.quantidade), 0)
    FROM orben_mat.movimento_estoque mv
    JOIN orben_mat.almoxarifado a ON a.codigo_almoxarifado = mv.codigo_almoxarifado
   WHERE mv.codigo_material = p_codigo_material::integer
     AND a.codigo_empresa = p_codigo_empresa::integer
     AND mv.tipo = 'S'
     AND mv.data >= p_data_inicial
     AND mv.data < CASE WHEN p_data_final = date_trunc('day', p_data_final)
                        THEN p_data_final + interval '1 day'
                        ELSE p_data_final + interval '1 second' END
$$;

-- Number of sub-accounts of a ledger account (0: an account that may be charged).
CREATE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric)
RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT count(*)::integer FROM orben_fis.conta_contabil c
   WHERE c.codigo_conta_contabil_pai = p_codigo_conta_contabil::integer
$$;
