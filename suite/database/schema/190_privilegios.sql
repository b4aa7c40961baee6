-- What the working role orben_user may do, narrowed to what the module needs. Every
-- working session runs under it (logins hold only its membership, see the README), so
-- these rights are all a buyer's session has. 000_roles_schemas.sql gives the role full
-- rights on the tables of the suite's schemas; this file, loaded after every table
-- exists, takes back what the module must not do:
--
--   per-session rows      no rights on the tables behind orben.clausula_in,
--                         orben.orben_session and orben_fis.inconsistencia_contabilizacao;
--                         the views and pkg_inconsistencia_contabil reach the session's
--                         own rows only
--   audit and history     read only; rows are appended by routines that set the user and
--                         the time on the server (orben.grava_log_orben,
--                         pkg_cotacao_compra_material.grava_justificativa, the log
--                         triggers); they go only with the quotation they belong to
--   configuration,        read only: orben.config_orben, orben.mensagem_restricao,
--   messages, parameters  orben_mat.parametro_materiais, parametro_cotacao_participante
--   secrets               orben_fis.empresa.senha_autenticacao cannot be read
--   sequences             numbers are taken (nextval), never set back (no setval)
--   the clock, screen permissions and permitted companies stay read only (their files).
--   views                 read only, but the four meant to be written: the session's own
--                         value lists and host parameters (orben.clausula_in,
--                         orben.orben_session), the session's accounting inconsistencies
--                         (read and cleared) and the entity register (v_entidade). A view
--                         runs with its owner's rights on the tables below it, so a
--                         writable view would let a session past the table's own rights
--                         (orben.empresas_permitidas over orben.usuario_empresa).
--
-- tests/sql/common_privilegios.sql checks all of it as the working role, and
-- tests/sql/common_catalogo_direitos.sql checks every right of the service roles against
-- the allowed rights of 198_direitos_permitidos.sql.

-- Per-session rows ----------------------------------------------------------------------
REVOKE ALL ON orben.clausula_in_sessao, orben.orben_session_dados,
              orben_fis.inconsistencia_contabil_pendente,
              orben_fis.inconsistencia_contabilizacao_sessao
  FROM orben_user;

-- Audit and history -----------------------------------------------------------------------
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON orben.log_orben, orben_mat.cotacao_compra_material_log,
     orben_mat.cotacao_compra_justificativa, orben_mat.hist_alt_cotacao_compra,
     orben_ger.historico_workflow, orben_mat.historico_bloqueio_material
  FROM orben_user;

-- Configuration, messages and purchasing parameters ---------------------------------------
REVOKE INSERT, UPDATE, DELETE, TRUNCATE
  ON orben.config_orben, orben.mensagem_restricao,
     orben_mat.parametro_materiais, orben_mat.parametro_cotacao_participante
  FROM orben_user;

-- Secrets: the company row is read column by column, all but the mail password ------------
REVOKE ALL ON orben_fis.empresa FROM orben_user;
DO $$
BEGIN
  EXECUTE (SELECT format('GRANT SELECT (%s) ON orben_fis.empresa TO orben_user',
                         string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum))
             FROM pg_catalog.pg_attribute a
            WHERE a.attrelid = 'orben_fis.empresa'::regclass
              AND a.attnum > 0 AND NOT a.attisdropped
              AND a.attname <> 'senha_autenticacao');
END $$;

-- Sequences: no setval, now and for sequences made later -----------------------------------
DO $$
DECLARE s text;
BEGIN
  FOR s IN SELECT n.nspname FROM pg_catalog.pg_namespace n
            WHERE n.nspname IN ('orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh',
                                'orben_ger','orben_man')
                  OR n.nspname LIKE 'pkg\_%'
  LOOP
    EXECUTE format('REVOKE UPDATE ON ALL SEQUENCES IN SCHEMA %I FROM orben_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I REVOKE UPDATE ON SEQUENCES FROM orben_user', s);
  END LOOP;
END $$;

-- Views: read only, but those meant to be written ----------------------------------------
DO $$
DECLARE v regclass;
BEGIN
  FOR v IN SELECT c.oid::regclass FROM pg_catalog.pg_class c
             JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
            WHERE c.relkind = 'v'
              AND (n.nspname IN ('orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh',
                                 'orben_ger','orben_man') OR n.nspname LIKE 'pkg\_%')
  LOOP
    EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER ON %s FROM orben_user', v);
  END LOOP;
END $$;
GRANT SELECT, INSERT, UPDATE, DELETE ON orben.clausula_in, orben.orben_session TO orben_user;
GRANT SELECT, DELETE ON orben_fis.inconsistencia_contabilizacao TO orben_user;
GRANT SELECT, UPDATE ON orben_ven.v_entidade TO orben_user;

-- Routines: nobody runs one unless given it (functions are everyone's by default); the
-- working role was given every routine of the suite's schemas when it was made, but those
-- the routines keep to themselves (pkg_cotacao_compra_material.grava_justificativa).
DO $$
DECLARE f regprocedure;
BEGIN
  FOR f IN SELECT p.oid::regprocedure
             FROM pg_catalog.pg_proc p
             JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace
            WHERE n.nspname IN ('orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh',
                                'orben_ger','orben_man') OR n.nspname LIKE 'pkg\_%'
  LOOP
    EXECUTE format('REVOKE EXECUTE ON ROUTINE %s FROM PUBLIC', f);
  END LOOP;
END $$;
