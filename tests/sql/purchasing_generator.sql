-- The benchmark data generator on a small size: every status of the process list comes
-- out, the registers it needs are its own, and a second run adds to the first.
\ir ../../suite/database/generator/gera_dados.sql

SELECT gerador.gera(processos => 40, solicitacoes => 100, materiais => 12, fornecedores => 6,
                    participantes => 3, empresa => 98) IS NOT NULL AS gerado;

SELECT test.assert_eq(
  (SELECT array_agg(s.codigo_situacao_compra ORDER BY s.codigo_situacao_compra)
     FROM (SELECT DISTINCT x.codigo_situacao_compra
             FROM orben_mat.processo_compra p
             CROSS JOIN LATERAL orben_mat.situacao_processo_compra(p.ano_processo, p.numero_processo) x
            WHERE p.codigo_empresa = 98) s),
  ARRAY[1, 2, 3, 4, 5, 6, 7, 8, 9], 'every status of the list');

SELECT test.assert_eq(
  (SELECT count(*) FROM orben_mat.v_processo_compra WHERE codigo_empresa = 98), 40::bigint,
  'every process listed');

SELECT test.assert_eq(
  (SELECT count(*) FROM orben_mat.ordem_compra o
    WHERE o.codigo_empresa = 98
      AND o.valor_total <> (SELECT sum(p.valor_parcela) FROM orben_mat.pagamento_compra p
                             WHERE p.ano_processo = o.ano_processo
                               AND p.numero_processo = o.numero_processo
                               AND p.codigo_fornecedor = o.codigo_fornecedor)),
  0::bigint, 'instalments add up to each order');

SELECT test.assert_eq(
  (SELECT count(*) FROM orben_mat.cotacao_compra_fornecedor cf
     JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
     JOIN orben_mat.processo_compra p
       ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
    WHERE p.codigo_empresa = 98),
  120::bigint, 'three participations per process');

SELECT gerador.gera(processos => 10, solicitacoes => 10, materiais => 12, fornecedores => 6,
                    participantes => 2, empresa => 98) IS NOT NULL AS gerado_de_novo;
SELECT test.assert_eq(
  (SELECT count(*) FROM orben_mat.processo_compra WHERE codigo_empresa = 98), 50::bigint,
  'a second run adds its processes');

-- Run by a superuser, the generator writes without the per-row foreign-key checks; every
-- foreign key of the database must hold on what it wrote all the same.
DO $$
DECLARE
  r record;
  n bigint;
BEGIN
  FOR r IN
    SELECT c.conname, c.conrelid::regclass AS filho, c.confrelid::regclass AS pai,
           string_agg(format('f.%I IS NOT NULL', af.attname), ' AND ') AS preenchida,
           string_agg(format('p.%I = f.%I', ap.attname, af.attname), ' AND ') AS liga
      FROM pg_constraint c
      CROSS JOIN LATERAL unnest(c.conkey, c.confkey) AS k(filho_col, pai_col)
      JOIN pg_attribute af ON af.attrelid = c.conrelid AND af.attnum = k.filho_col
      JOIN pg_attribute ap ON ap.attrelid = c.confrelid AND ap.attnum = k.pai_col
     WHERE c.contype = 'f'
     GROUP BY c.oid, c.conname, c.conrelid, c.confrelid
  LOOP
    EXECUTE format('SELECT count(*) FROM %s f WHERE %s AND NOT EXISTS (SELECT 1 FROM %s p WHERE %s)',
                   r.filho, r.preenchida, r.pai, r.liga) INTO n;
    PERFORM test.assert_eq(n, 0::bigint, 'foreign key ' || r.conname || ' holds');
  END LOOP;
END $$;

SELECT test.assert_raises(
  'SELECT gerador.gera(processos => 5, solicitacoes => 5, materiais => 3, fornecedores => 2, participantes => 3)',
  'Tamanho inválido', 'more participants than suppliers');
