-- Roles and schemas of the suite database.
--
-- Roles are cluster-wide, so they are created only when missing: several databases of
-- the same cluster (the demo, the test template and its clones) share them.
--   orben       owns the suite's schemas (the "schema owner" user of the suite)
--   orben_user  group role every working session runs under; holds the data privileges
--   orben_web   the web quotation service's login; changes it makes are recorded under its
--               name. It reaches the offers only through the web_cotacao routines.
--   orben_rotinas  owns every routine that runs with its owner's rights (SECURITY DEFINER),
--               so that none of them runs as the superuser that loaded the database. It
--               never logs in and nobody is a member of it (199_dono_rotinas.sql).
--   orben_admin the suite's administrators: keep the registers the working role only
--               reads (senders and ready-made texts of the notifications, 169_*).
-- None of them gets a password here: logins and their secrets belong to the installation.

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orben') THEN
    CREATE ROLE orben NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orben_user') THEN
    CREATE ROLE orben_user NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orben_web') THEN
    -- logs in (its password is set by the installation; none exists until then)
    CREATE ROLE orben_web LOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orben_rotinas') THEN
    CREATE ROLE orben_rotinas NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orben_admin') THEN
    CREATE ROLE orben_admin NOLOGIN;
  END IF;
EXCEPTION WHEN duplicate_object OR unique_violation THEN
  -- another database of the cluster created them at the same moment
  NULL;
END $$;

CREATE SCHEMA IF NOT EXISTS orben     AUTHORIZATION orben;  -- suite-wide helpers
CREATE SCHEMA IF NOT EXISTS orben_mat AUTHORIZATION orben;  -- materials and purchasing
CREATE SCHEMA IF NOT EXISTS orben_fis AUTHORIZATION orben;  -- companies, fiscal, accounting
CREATE SCHEMA IF NOT EXISTS orben_fin AUTHORIZATION orben;  -- finance: currencies, payables
CREATE SCHEMA IF NOT EXISTS orben_ven AUTHORIZATION orben;  -- shared register of entities
CREATE SCHEMA IF NOT EXISTS orben_rh  AUTHORIZATION orben;  -- employees
CREATE SCHEMA IF NOT EXISTS orben_ger AUTHORIZATION orben;  -- management: cost objects, budget
CREATE SCHEMA IF NOT EXISTS orben_man AUTHORIZATION orben;  -- maintenance: service orders

-- Stored packages: one schema per package, called as package.routine(...).
CREATE SCHEMA IF NOT EXISTS pkg_orben                   AUTHORIZATION orben;
CREATE SCHEMA IF NOT EXISTS pkg_erro                    AUTHORIZATION orben;
CREATE SCHEMA IF NOT EXISTS pkg_inconsistencia_contabil AUTHORIZATION orben;
CREATE SCHEMA IF NOT EXISTS pkg_conta_contabil          AUTHORIZATION orben;
CREATE SCHEMA IF NOT EXISTS pkg_solicitacao_compra      AUTHORIZATION orben;
CREATE SCHEMA IF NOT EXISTS pkg_ordem_compra            AUTHORIZATION orben;
CREATE SCHEMA IF NOT EXISTS pkg_financeiro              AUTHORIZATION orben;
CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar            AUTHORIZATION orben;

-- Every working session reaches every schema.
DO $$
DECLARE s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh',
                           'orben_ger','orben_man','pkg_orben','pkg_erro',
                           'pkg_inconsistencia_contabil','pkg_conta_contabil',
                           'pkg_solicitacao_compra','pkg_ordem_compra','pkg_financeiro',
                           'pkg_titulo_pagar']
  LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO orben_user', s);
    -- Objects the loading role creates later in these schemas (this file's successors,
    -- whoever writes them) are usable by the sessions without a grant of their own.
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I
                      GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO orben_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I
                      GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO orben_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I
                      GRANT EXECUTE ON FUNCTIONS TO orben_user', s);
  END LOOP;
END $$;

