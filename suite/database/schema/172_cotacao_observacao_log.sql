-- The buyer's remark on a logged change of an offer line. The change log itself stays
-- read-only for the working role (190_privilegios.sql): this routine writes only the
-- remark, and only while the participation's offer is open.
CREATE FUNCTION pkg_cotacao_compra_material.grava_observacao_log(p_id_cotacao_compra_material_log bigint,
                                                                 p_observacao text)
RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE v_encerrada smallint;
BEGIN
  SELECT cf.encerrada INTO v_encerrada
    FROM orben_mat.cotacao_compra_material_log l
    JOIN orben_mat.cotacao_compra_material cm ON cm.id_cotacao_compra_material = l.id_cotacao_compra_material
    JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
   WHERE l.id_cotacao_compra_material_log = p_id_cotacao_compra_material_log
     FOR UPDATE OF l;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORBEN-20321: Registro de histórico % não existe mais.', p_id_cotacao_compra_material_log;
  END IF;
  IF v_encerrada = 1 THEN
    RAISE EXCEPTION 'ORBEN-20322: A cotação deste fornecedor está encerrada; o histórico não pode ser alterado.';
  END IF;
  UPDATE orben_mat.cotacao_compra_material_log
     SET observacao = left(p_observacao, 4000)
   WHERE id_cotacao_compra_material_log = p_id_cotacao_compra_material_log;
  RETURN 1;
END $$;

REVOKE EXECUTE ON FUNCTION pkg_cotacao_compra_material.grava_observacao_log(bigint, text) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pkg_cotacao_compra_material.grava_observacao_log(bigint, text) TO orben_user;
