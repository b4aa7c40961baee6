-- The offer lines' log is written once per statement, from the lines it touched, no
-- longer by a trigger per line (as in 120_purchasing_quotation.sql): the same rows, in
-- one insert, line by line in the order of their ids.
DROP TRIGGER tg_cotacao_compra_material_log ON orben_mat.cotacao_compra_material;
DROP TRIGGER tg_cotacao_compra_material_log_entra_sai ON orben_mat.cotacao_compra_material;

-- Every change of a typed offer value is logged with who made it; the suppliers' web
-- portal writes under its own user (ORBEN_WEB), so its changes are told apart. A line
-- that comes in with values, or goes out of the quotation while it holds some, is logged
-- too (from nothing, or to nothing), so that deleting and inserting a line again cannot
-- pass a change by. While the whole quotation goes, nothing is logged: its log goes with it.
-- The triggers fire once per statement and write its log rows in one insert, from the
-- lines it touched (an offer of fifty lines saved at once is one pass, not fifty): the
-- lines coming in or going out are `linhas`, an update pairs its lines before and after
-- by their id. The rows go in line by line, each line's fields in the order below.
-- The triggers run with their owner's rights: the working role may read the log, not write it.
CREATE OR REPLACE FUNCTION orben_mat.tg_cotacao_compra_material_log() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  -- A write on someone else's behalf (the supplier's own sheet, taken in by the buyer)
  -- says so in the session setting orben.origem_alteracao, for its transaction.
  v_observacao text := NULLIF(current_setting('orben.origem_alteracao', true), '');
  -- The time and user the log's defaults would give each row, read once.
  v_agora timestamp without time zone := orben.sysdate();
  v_usuario text := orben.usuario_atual();
BEGIN
  IF TG_OP = 'UPDATE' THEN
    INSERT INTO orben_mat.cotacao_compra_material_log
      (id_cotacao_compra_material, id_cotacao_compra, id_cotacao_compra_fornecedor,
       codigo_material, nome_campo, valor_anterior, valor_atual, observacao,
       data_alteracao, usuario)
    SELECT p.id_cotacao_compra_material, p.id_cotacao_compra, p.id_cotacao_compra_fornecedor,
           p.codigo_material, upper(f.campo), p.antes ->> f.campo, p.depois ->> f.campo,
           v_observacao, v_agora, v_usuario
      FROM (SELECT n.id_cotacao_compra_material, cf.id_cotacao_compra,
                   n.id_cotacao_compra_fornecedor, n.codigo_material,
                   to_jsonb(o) AS antes, to_jsonb(n) AS depois
              FROM novas n
              JOIN antigas o ON o.id_cotacao_compra_material = n.id_cotacao_compra_material
              JOIN orben_mat.cotacao_compra_fornecedor cf
                ON cf.id_cotacao_compra_fornecedor = n.id_cotacao_compra_fornecedor
              JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
             -- Only the lines whose logged values changed (a change of the winner alone
             -- writes nothing).
             WHERE (o.quantidade_compra, o.codigo_unidade_medida, o.valor_unitario,
                    o.tipo_imposto, o.valor_imposto, o.percentual_icms, o.valor_icms_st,
                    o.valor_acrescimo, o.valor_desconto, o.prazo_entrega, o.marca)
                   IS DISTINCT FROM
                   (n.quantidade_compra, n.codigo_unidade_medida, n.valor_unitario,
                    n.tipo_imposto, n.valor_imposto, n.percentual_icms, n.valor_icms_st,
                    n.valor_acrescimo, n.valor_desconto, n.prazo_entrega, n.marca)
            OFFSET 0) p
     CROSS JOIN unnest(ARRAY['quantidade_compra', 'codigo_unidade_medida', 'valor_unitario',
                             'tipo_imposto', 'valor_imposto', 'percentual_icms',
                             'valor_icms_st', 'valor_acrescimo', 'valor_desconto',
                             'prazo_entrega', 'marca']) WITH ORDINALITY f(campo, ordem)
     WHERE p.antes -> f.campo IS DISTINCT FROM p.depois -> f.campo
     ORDER BY p.id_cotacao_compra_material, f.ordem;
  ELSE
    INSERT INTO orben_mat.cotacao_compra_material_log
      (id_cotacao_compra_material, id_cotacao_compra, id_cotacao_compra_fornecedor,
       codigo_material, nome_campo, valor_anterior, valor_atual, observacao,
       data_alteracao, usuario)
    SELECT p.id_cotacao_compra_material, p.id_cotacao_compra, p.id_cotacao_compra_fornecedor,
           p.codigo_material, upper(f.campo),
           CASE WHEN TG_OP = 'DELETE' THEN p.linha ->> f.campo END,
           CASE WHEN TG_OP = 'INSERT' THEN p.linha ->> f.campo END,
           v_observacao, v_agora, v_usuario
      FROM (SELECT l.id_cotacao_compra_material, cf.id_cotacao_compra,
                   l.id_cotacao_compra_fornecedor, l.codigo_material, to_jsonb(l) AS linha
              FROM linhas l
              JOIN orben_mat.cotacao_compra_fornecedor cf
                ON cf.id_cotacao_compra_fornecedor = l.id_cotacao_compra_fornecedor
              JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
            OFFSET 0) p
     CROSS JOIN unnest(ARRAY['quantidade_compra', 'codigo_unidade_medida', 'valor_unitario',
                             'tipo_imposto', 'valor_imposto', 'percentual_icms',
                             'valor_icms_st', 'valor_acrescimo', 'valor_desconto',
                             'prazo_entrega', 'marca']) WITH ORDINALITY f(campo, ordem)
     -- A line coming in or going out counts only with the values a person types: its unit
     -- and tax kind are set with every new line, and an empty or zero value is no value.
     WHERE f.campo NOT IN ('codigo_unidade_medida', 'tipo_imposto')
       AND CASE WHEN jsonb_typeof(p.linha -> f.campo) = 'number'
                THEN (p.linha ->> f.campo)::numeric <> 0
                ELSE COALESCE(p.linha ->> f.campo, '') <> '' END
     ORDER BY p.id_cotacao_compra_material, f.ordem;
  END IF;
  RETURN NULL;
END $$;

-- One trigger per event: a trigger that sees the statement's lines serves one event only.
CREATE TRIGGER tg_cotacao_compra_material_log
  AFTER UPDATE ON orben_mat.cotacao_compra_material
  REFERENCING OLD TABLE AS antigas NEW TABLE AS novas
  FOR EACH STATEMENT EXECUTE FUNCTION orben_mat.tg_cotacao_compra_material_log();
CREATE TRIGGER tg_cotacao_compra_material_log_entra
  AFTER INSERT ON orben_mat.cotacao_compra_material
  REFERENCING NEW TABLE AS linhas
  FOR EACH STATEMENT EXECUTE FUNCTION orben_mat.tg_cotacao_compra_material_log();
CREATE TRIGGER tg_cotacao_compra_material_log_sai
  AFTER DELETE ON orben_mat.cotacao_compra_material
  REFERENCING OLD TABLE AS linhas
  FOR EACH STATEMENT EXECUTE FUNCTION orben_mat.tg_cotacao_compra_material_log();
