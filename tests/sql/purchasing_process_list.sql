-- The list's statement over the process view: every status code reached by the
-- fixture's helper, the status list of the session deciding what is listed, the
-- period's edges, and a process without quotation row or without status never listed.

DO $$
DECLARE
  c integer;
  v_hoje timestamp := date_trunc('day', orben.sysdate());
  v_lista text;
BEGIN
  FOR c IN SELECT generate_series(0, 9) LOOP
    PERFORM compras_teste.processo_na_situacao(1, c, 0, 'SITUACAO ' || c);
  END LOOP;
  -- each helper's process has the status it was made for
  FOR c IN SELECT generate_series(1, 9) LOOP
    PERFORM test.assert_eq(
      (SELECT v.codigo_situacao_compra::text FROM orben_mat.v_processo_compra v
        WHERE v.descricao = 'SITUACAO ' || c), c::text, 'status of helper ' || c);
  END LOOP;
  PERFORM test.assert_eq((SELECT count(*)::text FROM orben_mat.v_processo_compra v
                      WHERE v.descricao = 'SITUACAO 0' AND v.codigo_situacao_compra IS NULL),
                    '1', 'a process no rule holds for has no code');

  -- "Recebidas": 6, 7 and 8
  DELETE FROM orben.clausula_in WHERE chave = 99;
  INSERT INTO orben.clausula_in (chave, numero) VALUES (99, 6), (99, 7), (99, 8);
  SELECT string_agg(v.descricao, ',' ORDER BY v.descricao) INTO v_lista
    FROM orben_mat.v_processo_compra v
   WHERE v.codigo_empresa = 1 AND v.data_abertura BETWEEN v_hoje - interval '30 days' AND v_hoje
     AND v.codigo_situacao_compra IN (SELECT numero FROM orben.clausula_in WHERE chave = 99);
  PERFORM test.assert_eq(v_lista, 'SITUACAO 6,SITUACAO 7,SITUACAO 8', 'received statuses');

  -- the period is inclusive at both ends; one day more is out
  PERFORM compras_teste.processo_na_situacao(1, 1, 30, 'TRINTA DIAS');
  PERFORM compras_teste.processo_na_situacao(1, 1, 31, 'TRINTA E UM DIAS');
  DELETE FROM orben.clausula_in WHERE chave = 99;
  INSERT INTO orben.clausula_in (chave, numero) SELECT 99, g FROM generate_series(1, 9) g;
  SELECT string_agg(v.descricao, ',' ORDER BY v.id_cotacao_compra DESC) INTO v_lista
    FROM orben_mat.v_processo_compra v
   WHERE v.codigo_empresa = 1
     AND v.data_abertura BETWEEN (v_hoje - interval '30 days')::date AND v_hoje::date
     AND v.codigo_situacao_compra IN (SELECT numero FROM orben.clausula_in WHERE chave = 99)
     AND v.descricao IN ('TRINTA DIAS', 'TRINTA E UM DIAS', 'SITUACAO 1', 'SITUACAO 0');
  PERFORM test.assert_eq(v_lista, 'TRINTA DIAS,SITUACAO 1', 'period edges, newest first, no status');
END $$;
