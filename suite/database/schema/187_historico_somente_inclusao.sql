-- Audit and history rows are appended and then kept, for every login (the cluster's
-- superuser and the owner of the routines included): no row is changed or deleted, and
-- a table of them is never truncated. A history that belongs to something goes with it
-- (a quotation's change logs and justifications with the whole quotation, a material's
-- block history with the material) and only then. The one exception is the buyer's
-- remark on an offer line's log row (172_cotacao_observacao_log.sql).
--
-- An administrator who must purge old audit rows does it deliberately, with the table's
-- trigger disabled for that moment.

-- Arguments: the owner's table and the column that names the owner (the same name in
-- both tables), or nothing when the rows belong to nothing; then, optionally, the one
-- column an UPDATE may change.
CREATE FUNCTION orben.tg_somente_inclusao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_dono_existe boolean;
BEGIN
  IF TG_OP = 'UPDATE' THEN
    IF TG_NARGS >= 3
       AND (to_jsonb(OLD) - TG_ARGV[2]::text) = (to_jsonb(NEW) - TG_ARGV[2]::text) THEN
      RETURN NEW;
    END IF;
  ELSIF TG_OP = 'DELETE' AND TG_NARGS >= 2 AND TG_ARGV[0] <> '' THEN
    -- Inside the cascade of the owner's deletion the owner is already gone.
    EXECUTE format('SELECT EXISTS (SELECT 1 FROM %s WHERE %I = CAST($1 AS %s))', TG_ARGV[0]::regclass, TG_ARGV[1],
                   (SELECT format_type(a.atttypid, a.atttypmod) FROM pg_catalog.pg_attribute a
                     WHERE a.attrelid = TG_ARGV[0]::regclass AND a.attname = TG_ARGV[1]))
       INTO v_dono_existe
      USING to_jsonb(OLD) ->> TG_ARGV[1];
    IF NOT v_dono_existe THEN
      RETURN OLD;
    END IF;
  END IF;
  RAISE EXCEPTION 'ORBEN-20331: Registros de auditoria e histórico não podem ser alterados nem excluídos (%.%).',
    TG_TABLE_SCHEMA, TG_TABLE_NAME
    USING ERRCODE = 'OR331';
END $$;

DO $$
DECLARE
  t record;
BEGIN
  FOR t IN SELECT * FROM (VALUES
      ('orben.log_orben',                          '',                          '',                  ''),
      ('orben_ger.historico_workflow',              '',                          '',                  ''),
      ('orben_mat.historico_bloqueio_material',     'orben_mat.material',        'codigo_material',   ''),
      ('orben_mat.hist_alt_cotacao_compra',         'orben_mat.cotacao_compra',  'id_cotacao_compra', ''),
      ('orben_mat.cotacao_compra_justificativa',    'orben_mat.cotacao_compra',  'id_cotacao_compra', ''),
      ('orben_mat.cotacao_compra_material_log',     'orben_mat.cotacao_compra',  'id_cotacao_compra', 'observacao'))
      v(tabela, dono, chave, alteravel)
  LOOP
    EXECUTE format('CREATE TRIGGER tg_somente_inclusao BEFORE UPDATE OR DELETE ON %s
                      FOR EACH ROW EXECUTE FUNCTION orben.tg_somente_inclusao(%L, %L, %L)',
                   t.tabela, t.dono, t.chave, t.alteravel);
    EXECUTE format('CREATE TRIGGER tg_somente_inclusao_truncate BEFORE TRUNCATE ON %s
                      FOR EACH STATEMENT EXECUTE FUNCTION orben.tg_somente_inclusao()', t.tabela);
  END LOOP;
END $$;
