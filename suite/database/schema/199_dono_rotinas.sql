-- The owner of the routines that run with their owner's rights (SECURITY DEFINER). Loaded
-- last, so that it finds every such routine of the files before it: each is handed to
-- orben_rotinas, a role that never logs in and of which nobody is a member, instead of
-- staying with the superuser that loaded the database. Whatever such a routine does, it
-- can do no more than orben_rotinas may: the suite's data, and no server files, roles or
-- settings. Each must pin its search_path (SET search_path = pg_catalog, pg_temp, and
-- name every object with its schema), or loading stops here.
--
-- orben_rotinas may use the suite's schemas, read and write their tables and views, take
-- their sequences' numbers and run their routines; it reads the activity of every
-- session (pg_read_all_stats) for orben.id_sessao and orben.sessao_ativa.

GRANT pg_read_all_stats TO orben_rotinas;

DO $$
DECLARE
  s text;
  f record;
BEGIN
  FOR s IN SELECT n.nspname FROM pg_catalog.pg_namespace n
            WHERE n.nspname IN ('orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh',
                                'orben_ger','orben_man','web_cotacao')
               OR n.nspname LIKE 'pkg\_%'
  LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO orben_rotinas', s);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO orben_rotinas', s);
    EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO orben_rotinas', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO orben_rotinas', s);
    EXECUTE format('GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA %I TO orben_rotinas', s);
    -- and what the loading role makes there later (upgrades)
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I
                      GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO orben_rotinas', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT ON SEQUENCES TO orben_rotinas', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT EXECUTE ON FUNCTIONS TO orben_rotinas', s);
  END LOOP;

  FOR f IN SELECT p.oid::regprocedure AS rotina,
                  EXISTS (SELECT 1 FROM unnest(p.proconfig) c WHERE c LIKE 'search\_path=%') AS caminho_fixo
             FROM pg_catalog.pg_proc p
             JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace
            WHERE p.prosecdef
              AND (n.nspname IN ('orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh',
                                 'orben_ger','orben_man','web_cotacao') OR n.nspname LIKE 'pkg\_%')
  LOOP
    IF NOT f.caminho_fixo THEN
      RAISE EXCEPTION 'A rotina % roda com os direitos do seu dono e não fixa o search_path.', f.rotina;
    END IF;
    EXECUTE format('ALTER ROUTINE %s OWNER TO orben_rotinas', f.rotina);
  END LOOP;
END $$;
