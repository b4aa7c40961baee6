-- Server clock, session user, and the per-session value lists and host parameters,
-- checked across two database sessions.

-- The clock: whole seconds, the server's wall clock, moved by the offset row for every
-- session.
SELECT reset_val AS zona FROM pg_settings WHERE name = 'TimeZone' \gset
SELECT test.assert_eq(orben.sysdate(), date_trunc('second', orben.sysdate()), 'sysdate has whole seconds');
SELECT test.assert_true(abs(extract(epoch FROM orben.sysdate() - (now() AT TIME ZONE :'zona'))) < 2,
                        'sysdate is the server zone''s wall clock');
SET TimeZone = 'Asia/Tokyo';  -- any zone other than the server's

SELECT test.assert_true(abs(extract(epoch FROM orben.sysdate() - (now() AT TIME ZONE :'zona'))) < 2,
                        'a session''s own time zone does not move the server clock');
RESET TimeZone;

INSERT INTO orben.relogio_servidor (deslocamento) VALUES (interval '-10 days -3 hours');
SELECT test.assert_true(abs(extract(epoch FROM orben.sysdate() - (now() AT TIME ZONE :'zona'
                                                                 - interval '10 days 3 hours'))) < 2,
                        'the offset moves the clock');
SELECT dblink_connect('outra', test.conninfo());
SELECT test.assert_eq(
  (SELECT d FROM dblink('outra', 'SELECT orben.sysdate()') AS t(d timestamp))::date,
  orben.sysdate()::date, 'another session sees the moved clock');
DELETE FROM orben.relogio_servidor;
SELECT test.assert_eq(
  (SELECT d FROM dblink('outra', 'SELECT orben.sysdate()') AS t(d timestamp))::date,
  (now() AT TIME ZONE :'zona')::date, 'without an offset the clock is back');
SELECT test.assert_raises($$INSERT INTO orben.relogio_servidor (id, deslocamento) VALUES (2, '1 day')$$,
                          'relogio_servidor_id_check', 'the clock has a single offset row');

-- Nothing a session sets moves the clock: not the setting that once held the zone, not
-- its own TimeZone; the zone and the offset are the administrator's row.
SET orben.fuso_servidor = 'Pacific/Kiritimati';
SET TimeZone = 'Pacific/Kiritimati';
SELECT test.assert_true(abs(extract(epoch FROM orben.sysdate() - (now() AT TIME ZONE :'zona'))) < 2,
                        'a session''s settings do not move the server clock');
RESET orben.fuso_servidor;
RESET TimeZone;
INSERT INTO orben.relogio_servidor (fuso) VALUES ('Pacific/Kiritimati');
SELECT test.assert_true(abs(extract(epoch FROM orben.sysdate() - (now() AT TIME ZONE 'Pacific/Kiritimati'))) < 2,
                        'the administrator''s zone sets the clock');
UPDATE orben.relogio_servidor SET deslocamento = interval '2 hours';
SELECT test.assert_true(abs(extract(epoch FROM orben.sysdate() - (now() AT TIME ZONE 'Pacific/Kiritimati'
                                                                 + interval '2 hours'))) < 2,
                        'zone and offset together');
SELECT test.assert_raises($$UPDATE orben.relogio_servidor SET fuso = 'Marte/Olimpo'$$,
                          'Fuso horário desconhecido', 'an unknown zone is refused');
-- Only full zone names: an abbreviation means what the reading session's
-- timezone_abbreviations says (EST is -5 h by default, +10 h in the Australian set).
SELECT test.assert_raises(format('UPDATE orben.relogio_servidor SET fuso = %L', z), 'fuso horário', 'refused: ' || z)
  FROM (VALUES ('EST'), ('IST'), ('CST'), ('UTC'), ('EST5EDT')) v(z);
UPDATE orben.relogio_servidor SET fuso = 'America/New_York', deslocamento = interval '0';
SELECT orben.sysdate() AS antes \gset
SET timezone_abbreviations = 'Australia';
SELECT test.assert_true(abs(extract(epoch FROM orben.sysdate() - :'antes'::timestamp)) < 2,
                        'no session setting moves a clock set by its full zone name');
RESET timezone_abbreviations;
DELETE FROM orben.relogio_servidor;
SELECT test.assert_raises($$SET LOCAL ROLE orben_user; INSERT INTO orben.relogio_servidor (fuso) VALUES ('UTC')$$,
                          'permission denied', 'the working role cannot move the clock');

-- The session user: the login name in upper case; SET ROLE does not change it.
SELECT test.assert_eq(orben.usuario_atual(), upper(session_user::text), 'usuario_atual');
SET ROLE orben_user;
CREATE TEMP TABLE usuario_sob_papel AS SELECT orben.usuario_atual() AS u, current_user::text AS papel;
RESET ROLE;
SELECT test.assert_eq((SELECT u || '/' || papel FROM usuario_sob_papel), upper(session_user::text) || '/orben_user',
                      'usuario_atual under SET ROLE');

-- Value lists: each session fills and clears only its own rows, which survive commits.
DELETE FROM orben.clausula_in WHERE chave = 99;
INSERT INTO orben.clausula_in (chave, numero) VALUES (99, 1), (99, 2), (99, 3);
INSERT INTO orben.clausula_in (chave, caracter) VALUES (1, 'A');
INSERT INTO orben.clausula_in (chave, data) VALUES (2, '05/01/2026');
SELECT dblink_exec('outra', 'DELETE FROM orben.clausula_in WHERE chave = 99');
SELECT dblink_exec('outra', 'INSERT INTO orben.clausula_in (chave, numero) VALUES (99, 7)');
SELECT test.assert_eq((SELECT string_agg(numero::text, ',' ORDER BY numero) FROM orben.clausula_in WHERE chave = 99),
                      '1,2,3', 'this session reads its own list only');
SELECT test.assert_eq((SELECT string_agg(n::text, ',') FROM dblink('outra',
                         'select numero from orben.clausula_in where chave = 99') AS t(n numeric)),
                      '7', 'the other session reads its own list only');
SELECT dblink_exec('outra', 'DELETE FROM orben.clausula_in WHERE chave = 99');
SELECT test.assert_eq((SELECT count(*) FROM orben.clausula_in WHERE chave = 99), 3::bigint,
                      'the other session''s delete leaves this session''s rows');
-- A session that claims this session's id (the setting the id was once kept in) still
-- reaches only its own rows (the working role has no rights on the table behind them:
-- common_privilegios.sql).
SELECT dblink_exec('outra', format($$SET orben.id_sessao = %L$$, orben.id_sessao()));
SELECT test.assert_eq((SELECT n FROM dblink('outra', 'select count(*) from orben.clausula_in where chave = 99')
                         AS t(n bigint)), 0::bigint, 'a claimed id reads nothing of this session');
SELECT dblink_exec('outra', 'DELETE FROM orben.clausula_in WHERE chave = 99');
SELECT test.assert_eq((SELECT count(*) FROM orben.clausula_in WHERE chave = 99), 3::bigint,
                      'a claimed id deletes nothing of this session');
SELECT test.assert_eq((SELECT data FROM orben.clausula_in WHERE chave = 2), '2026-01-05'::timestamp,
                      'dates keep the day-first convention');
-- the rows feed a query through a sub-select
SELECT test.assert_eq((SELECT count(*) FROM orben_fis.empresa
                        WHERE codigo_empresa IN (select numero from orben.clausula_in where chave = 99)),
                      2::bigint, 'sub-select over the list');
SELECT test.assert_raises($$UPDATE orben.clausula_in_sessao SET sessao = sessao WHERE false;
                            INSERT INTO orben.clausula_in (numero) VALUES (1)$$,
                          'null value in column "chave"', 'a row needs its key');

-- Rows of a session that has ended go away with the next session's first write.
SELECT dblink_exec('outra', 'INSERT INTO orben.clausula_in (chave, numero) VALUES (5, 50)');
SELECT dblink_exec('outra', $$INSERT INTO orben.orben_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '2', 1)$$);
CREATE TEMP TABLE sessao_encerrada AS
  SELECT s FROM dblink('outra', 'SELECT orben.id_sessao()') AS t(s text);
SELECT test.assert_true(orben.sessao_ativa((SELECT s FROM sessao_encerrada)), 'the other session is alive');
SELECT test.assert_true((SELECT s FROM sessao_encerrada) <> orben.id_sessao(), 'sessions have distinct ids');
SELECT dblink_disconnect('outra');
SELECT pg_sleep(0.2);
SELECT test.assert_true(NOT orben.sessao_ativa((SELECT s FROM sessao_encerrada)), 'the other session has ended');
SELECT dblink_connect('terceira', test.conninfo());
SELECT dblink_exec('terceira', 'INSERT INTO orben.clausula_in (chave, numero) VALUES (1, 1)');
SELECT test.assert_eq((SELECT count(*) FROM orben.clausula_in_sessao WHERE sessao = (SELECT s FROM sessao_encerrada)),
                      0::bigint, 'value lists of the ended session removed');
SELECT dblink_exec('terceira', $$INSERT INTO orben.orben_session (name, c_value) VALUES ('X', 'y')$$);
SELECT test.assert_eq((SELECT count(*) FROM orben.orben_session_dados WHERE sessao = (SELECT s FROM sessao_encerrada)),
                      0::bigint, 'host parameters of the ended session removed');
SELECT test.assert_eq((SELECT count(*) FROM orben.clausula_in WHERE chave = 99), 3::bigint,
                      'a living session keeps its rows');
SELECT dblink_disconnect('terceira');

-- Host parameters: per session, consumed by a plain delete, never a password.
INSERT INTO orben.orben_session (name, c_value, n_value) VALUES
  ('*BDE*SERVER NAME', 'orben', 1), ('*BDE*LANGUAGE', '1', 2), ('*BDE*USER NAME', 'CARLOS', 3), ('EMPRESA', '1', 4);
SELECT test.assert_eq((SELECT string_agg(replace(name, '*BDE*', '') || '=' || c_value, E'\n' ORDER BY n_value)
                         FROM orben.orben_session WHERE name LIKE '*BDE*%'),
                      E'SERVER NAME=orben\nLANGUAGE=1\nUSER NAME=CARLOS', 'parameters read in order');
DELETE FROM orben.orben_session WHERE name LIKE '*BDE*%';
SELECT test.assert_eq((SELECT string_agg(name, ',') FROM orben.orben_session), 'EMPRESA',
                      'other rows stay after the parameters are consumed');
SELECT test.assert_raises(
  format($$INSERT INTO orben.orben_session (name, c_value) VALUES (%L, 'segredo')$$, n),
  'ck_orben_session_sem_senha', 'refused: ' || n)
  FROM (VALUES ('*BDE*PASSWORD'), ('*BDE*password'), ('SENHA_ROLE'), ('*BDE*PWD')) v(n);
