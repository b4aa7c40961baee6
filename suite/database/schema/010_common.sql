-- Suite-wide helpers every other file stands on: the server clock, the session's user and
-- identity, the per-session value lists and host parameters, the configuration row, the
-- audit log and the screen permissions.

-- ---------------------------------------------------------------------------------------
-- Server clock
-- ---------------------------------------------------------------------------------------

-- The server clock's zone and offset, written by the administrator only. Empty, the clock
-- is the wall clock of the zone the server was installed in (fixed below when the schema
-- is loaded); a row sets the zone (empty = the installation's) and moves the clock by its
-- offset, for every connection once committed. Tests move the clock here. Nothing a
-- session can set (a setting, its own TimeZone, its connection options) changes either.
CREATE TABLE orben.relogio_servidor (
  id           smallint PRIMARY KEY DEFAULT 1 CHECK (id = 1),
  fuso         text CHECK (fuso IS NULL OR fuso <> ''),
  deslocamento interval NOT NULL DEFAULT interval '0'
);
-- Only the installation (or a test, as the owner) moves the clock; working sessions
-- read it.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON orben.relogio_servidor FROM orben_user;

-- A zone the administrator writes must be one the server knows, by its full name
-- (Area/Location, as America/Sao_Paulo or Etc/UTC): a typing error would otherwise stop
-- every statement that reads the clock, and an abbreviation (EST, IST) means whatever the
-- reading session's timezone_abbreviations says, so a session could move the clock.
CREATE FUNCTION orben.tg_relogio_servidor_fuso() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.fuso IS NOT NULL AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_timezone_names z
                                           WHERE z.name = NEW.fuso) THEN
    RAISE EXCEPTION 'ORBEN-20004: Fuso horário desconhecido: %.', NEW.fuso;
  END IF;
  IF position('/' IN NEW.fuso) = 0 THEN
    RAISE EXCEPTION 'ORBEN-20005: Informe o fuso horário pelo nome completo (por exemplo America/Sao_Paulo ou Etc/UTC), não %.', NEW.fuso;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER tg_relogio_servidor_fuso BEFORE INSERT OR UPDATE ON orben.relogio_servidor
  FOR EACH ROW EXECUTE FUNCTION orben.tg_relogio_servidor_fuso();

-- The zone of the installation: the server's configured zone as the loading session saw
-- it (a loader sets no zone of its own), written into the function's text so that no
-- session setting is ever read for it.
DO $$
BEGIN
  EXECUTE format('CREATE FUNCTION orben.fuso_instalacao() RETURNS text
                  LANGUAGE sql IMMUTABLE AS %L',
                 format('SELECT %L::text', current_setting('TimeZone')));
END $$;

-- The server's current date and time, to the second, for the whole suite: the wall clock
-- of the administrator's zone moved by the administrator's offset, constant within one
-- statement as the suite's code expects.
CREATE FUNCTION orben.sysdate() RETURNS timestamp without time zone
LANGUAGE plpgsql STABLE AS $$
DECLARE
  fuso text;
  desloc interval;
BEGIN
  SELECT r.fuso, r.deslocamento INTO fuso, desloc FROM orben.relogio_servidor r;
  RETURN date_trunc('second', (statement_timestamp() AT TIME ZONE COALESCE(fuso, orben.fuso_instalacao()))
                              + COALESCE(desloc, interval '0'));
END $$;

-- The login user of the session in upper case, as the suite records users. SET ROLE does
-- not change it: the role switch of the session set-up must not hide who is working.
CREATE FUNCTION orben.usuario_atual() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT upper(session_user::text) $$;

-- The database's users as the suite's screens join them (user names in upper case).
CREATE VIEW orben.all_users AS
  SELECT upper(r.rolname::text) AS username, r.oid::bigint AS user_id
    FROM pg_catalog.pg_roles r
   WHERE r.rolcanlogin;

-- ---------------------------------------------------------------------------------------
-- Session identity
-- ---------------------------------------------------------------------------------------

-- Identifies this database session for as long as it lives: the backend's process id,
-- the server's start time and the backend's start time, all read by the server each
-- time, so that no session can pass for another (nothing is kept in a setting a session
-- could change) and a process id reused by a later session gives another id. Runs with
-- its owner's rights: under SET ROLE (the sessions work under orben_user) the statistics
-- hide the start time of a backend that another role logged in.
CREATE FUNCTION orben.id_sessao() RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT a.pid::text || ':' ||
         to_char(pg_catalog.pg_postmaster_start_time(), 'YYYYMMDDHH24MISSUS') || ':' ||
         to_char(a.backend_start, 'YYYYMMDDHH24MISSUS')
    FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a
$$;

-- Whether the session of an id is still connected. Runs with its owner's rights because
-- the start time of other users' sessions is hidden from ordinary users, and a session
-- whose start time cannot be seen must not be taken for gone.
CREATE FUNCTION orben.sessao_ativa(p_sessao text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
  SELECT EXISTS (
    SELECT 1 FROM pg_catalog.pg_stat_get_activity(NULL) a
     WHERE a.pid::text || ':' ||
           to_char(pg_catalog.pg_postmaster_start_time(), 'YYYYMMDDHH24MISSUS') || ':' ||
           to_char(a.backend_start, 'YYYYMMDDHH24MISSUS') = p_sessao)
$$;

-- ---------------------------------------------------------------------------------------
-- Per-session value lists
-- ---------------------------------------------------------------------------------------

-- The rows of every session; sessions reach only their own through the view below. Rows
-- survive commits (a list is filled by one statement and read by the next) and are
-- removed when their session is gone (see orben.limpa_sessoes_encerradas).
CREATE TABLE orben.clausula_in_sessao (
  sessao    text    NOT NULL DEFAULT orben.id_sessao(),
  chave     integer NOT NULL,
  numero    numeric,
  data      timestamp without time zone,
  caracter  varchar(4000)
);
CREATE INDEX ix_clausula_in_sessao ON orben.clausula_in_sessao (sessao, chave);

-- The module writes "DELETE FROM orben.clausula_in WHERE chave = ..." and inserts without
-- naming the session; the view is auto-updatable and keeps each session to its own rows.
-- The working role reaches the rows only through it (see 190_privilegios.sql). The
-- session's id is a sub-select so that it is read once per statement, not once per row.
CREATE VIEW orben.clausula_in WITH (security_barrier) AS
  SELECT chave, numero, data, caracter
    FROM orben.clausula_in_sessao
   WHERE sessao = (SELECT orben.id_sessao())
  WITH CHECK OPTION;

-- ---------------------------------------------------------------------------------------
-- Host session parameters
-- ---------------------------------------------------------------------------------------

-- Key/value rows the host leaves for the plug-in modules of its session (connection
-- parameters are written under names prefixed with "*BDE*"). Credentials never travel
-- this way: a row whose name speaks of a password is refused.
CREATE TABLE orben.orben_session_dados (
  sessao  text NOT NULL DEFAULT orben.id_sessao(),
  name    varchar(200) NOT NULL,
  c_value varchar(4000),
  n_value numeric,
  d_value timestamp without time zone,
  CONSTRAINT ck_orben_session_sem_senha
    CHECK (upper(name) NOT LIKE '%PASSWORD%' AND upper(name) NOT LIKE '%SENHA%'
           AND upper(name) NOT LIKE '%PASSWD%' AND upper(name) NOT LIKE '%PWD%')
);
CREATE INDEX ix_orben_session_dados ON orben.orben_session_dados (sessao, name);

CREATE VIEW orben.orben_session WITH (security_barrier) AS
  SELECT name, c_value, n_value, d_value
    FROM orben.orben_session_dados
   WHERE sessao = (SELECT orben.id_sessao())
  WITH CHECK OPTION;

-- Removes the value-list and host-parameter rows of sessions that have ended. Runs at
-- most once per session, on the first write of either table, so that a crashed client
-- leaves nothing behind for long. Runs with its owner's rights: the working role has no
-- rights on the tables behind the per-session views.
CREATE FUNCTION orben.limpa_sessoes_encerradas() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF current_setting('orben.sessoes_limpas', true) IS DISTINCT FROM 'S' THEN
    PERFORM set_config('orben.sessoes_limpas', 'S', false);
    DELETE FROM orben.clausula_in_sessao c
     WHERE c.sessao <> orben.id_sessao()
       AND c.sessao IN (SELECT DISTINCT s.sessao FROM orben.clausula_in_sessao s
                         WHERE s.sessao <> orben.id_sessao()
                           AND NOT orben.sessao_ativa(s.sessao));
    DELETE FROM orben.orben_session_dados d
     WHERE d.sessao <> orben.id_sessao()
       AND d.sessao IN (SELECT DISTINCT s.sessao FROM orben.orben_session_dados s
                         WHERE s.sessao <> orben.id_sessao()
                           AND NOT orben.sessao_ativa(s.sessao));
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER tg_clausula_in_limpeza BEFORE INSERT ON orben.clausula_in_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION orben.limpa_sessoes_encerradas();
CREATE TRIGGER tg_orben_session_limpeza BEFORE INSERT ON orben.orben_session_dados
  FOR EACH STATEMENT EXECUTE FUNCTION orben.limpa_sessoes_encerradas();

-- ---------------------------------------------------------------------------------------
-- Configuration of the installation (one row)
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben.config_orben (
  id                            smallint PRIMARY KEY DEFAULT 1 CHECK (id = 1),
  -- audit rows are written while this is 0 (sic: 0 switches the audit on)
  ativa_log_auditoria           smallint DEFAULT 1 CHECK (ativa_log_auditoria IN (0, 1)),
  codigo_pais_empresa           integer  NOT NULL DEFAULT 1058,  -- 1058 Brasil, 5860 Paraguai
  mascara_cnpj                  varchar(30) DEFAULT '99.999.999/9999-99',
  plano_contas_unificado        smallint NOT NULL DEFAULT 0 CHECK (plano_contas_unificado IN (0, 1)),
  data_solicitacao_compra       smallint NOT NULL DEFAULT 0 CHECK (data_solicitacao_compra IN (0, 1)),
  utiliza_replicacao_dados      smallint NOT NULL DEFAULT 0 CHECK (utiliza_replicacao_dados IN (0, 1)),
  utiliza_baixa_solicit_compra  smallint NOT NULL DEFAULT 0 CHECK (utiliza_baixa_solicit_compra IN (0, 1)),
  utiliza_lead_time             smallint NOT NULL DEFAULT 0 CHECK (utiliza_lead_time IN (0, 1)),
  utiliza_grupo_contas          smallint NOT NULL DEFAULT 0 CHECK (utiliza_grupo_contas IN (0, 1)),
  moeda_nacional                integer  NOT NULL DEFAULT 1,
  moeda_estrangeira1            integer
);

-- ---------------------------------------------------------------------------------------
-- Audit log
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben.log_orben (
  id_log_orben bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  usuario      varchar(60) NOT NULL DEFAULT orben.usuario_atual(),
  data         timestamp without time zone NOT NULL DEFAULT orben.sysdate(),
  form         varchar(100),
  action       varchar(30),
  observacao   varchar(4000)
);
CREATE INDEX ix_log_orben_data ON orben.log_orben (data);
CREATE INDEX ix_log_orben_form ON orben.log_orben (form, data);

-- The only way a working session writes an audit row: who and when are the server's
-- (the session's login and the suite's clock), never what the caller says. The working
-- role may read the log but neither insert into it directly nor change or delete it.
CREATE FUNCTION orben.grava_log_orben(p_form text, p_action text, p_observacao text)
RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  INSERT INTO orben.log_orben (usuario, data, form, action, observacao)
  VALUES (orben.usuario_atual(), orben.sysdate(), p_form, p_action, p_observacao);
$$;

-- ---------------------------------------------------------------------------------------
-- Screen permissions
-- ---------------------------------------------------------------------------------------

-- Denials of a user: on one screen (tela = the screen's name) or, with tela empty, on
-- every screen without a row of its own. A user without rows may do everything.
CREATE TABLE orben.permissao_tela (
  id_permissao_tela integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  usuario           varchar(60) NOT NULL CHECK (usuario = upper(usuario)),
  tela              varchar(100),
  no_insert         smallint NOT NULL DEFAULT 0 CHECK (no_insert IN (0, 1)),
  no_update         smallint NOT NULL DEFAULT 0 CHECK (no_update IN (0, 1)),
  no_delete         smallint NOT NULL DEFAULT 0 CHECK (no_delete IN (0, 1))
);
CREATE UNIQUE INDEX uk_permissao_tela ON orben.permissao_tela (usuario, upper(COALESCE(tela, '')));
-- Sessions read their denials; they must not be able to lift them.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON orben.permissao_tela FROM orben_user;

-- Messages the error translation shows for named constraints, in place of its general
-- wording (for example "Já existe uma solicitação com este número.").
CREATE TABLE orben.mensagem_restricao (
  nome_restricao varchar(63) PRIMARY KEY CHECK (nome_restricao = lower(nome_restricao)),
  mensagem       varchar(1000) NOT NULL
);
