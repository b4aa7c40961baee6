-- The materials' names as a supplier knows them, as rows to join: the offer read of an
-- imported sheet named its 2,000 lines one call at a time. The one-material function
-- now reads the same rows (as in 088_rotinas_materiais.sql).

CREATE FUNCTION orben_mat.nomes_material(p_codigo_fornecedor numeric)
RETURNS TABLE (codigo_material integer, nome text)
LANGUAGE sql STABLE AS $$
  SELECT m.codigo_material, COALESCE(NULLIF(btrim(mf.nome_material_fornecedor), ''), m.nome)
    FROM orben_mat.material m
    LEFT JOIN orben_mat.material_fornecedor mf
      ON mf.codigo_material = m.codigo_material
     AND mf.codigo_fornecedor = p_codigo_fornecedor::integer
$$;
REVOKE EXECUTE ON FUNCTION orben_mat.nomes_material(numeric) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION orben_mat.nomes_material(numeric) TO orben_user, orben_rotinas;

CREATE OR REPLACE FUNCTION orben_mat.nome_material(p_codigo_material numeric, p_codigo_fornecedor numeric)
RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT n.nome FROM orben_mat.nomes_material(p_codigo_fornecedor) n
   WHERE n.codigo_material = p_codigo_material::integer
$$;

INSERT INTO orben.direito_permitido (papel, tipo, objeto, direitos) VALUES
  ('orben_user', 'rotina', 'orben_mat.nomes_material(numeric)', 'EXECUTE');
