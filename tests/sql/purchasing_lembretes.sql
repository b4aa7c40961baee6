-- Reminders of unanswered quotations, run as the mail service's login on a moved clock:
-- the default deadline in working days, who is reminded and with what, the interval, a
-- supplier finishing between two runs, winners, the buyer's switch, two runs at once
-- and the deadline's history.

-- The clock: Thursday 2026-12-17 10:00 in São Paulo; Friday the 18th is a holiday.
INSERT INTO orben.relogio_servidor (id, fuso) VALUES (1, 'America/Sao_Paulo')
ON CONFLICT (id) DO UPDATE SET fuso = excluded.fuso;
CREATE FUNCTION pg_temp.relogio(p_quando timestamp) RETURNS void LANGUAGE sql AS $$
  UPDATE orben.relogio_servidor
     SET deslocamento = p_quando - (statement_timestamp() AT TIME ZONE 'America/Sao_Paulo') + interval '0.5 second'
$$;
SELECT pg_temp.relogio('2026-12-17 10:00');
INSERT INTO orben_fin.feriado (data, descricao, codigo_empresa) VALUES ('2026-12-18', 'FERIADO TESTE', 901);

INSERT INTO orben.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) VALUES
  (901, 2, 'LEMBRETE TESTE', E'Lembrete <numero_processo>\n<RAZAO_SOCIAL_FORNECEDOR>',
   'Prazo <PRAZO_RESPOSTA>; acesse <LINK_COTACAO>; \1 & <NOME_VENDEDOR>.');
UPDATE orben_mat.parametro_materiais
   SET utiliza_processo_web = 1, url_processo_web = 'https://cotacao.example.com/cotacao/',
       link_cotacao_web = 'https://compras.example.com/', id_auto_texto_lembrete = 901
 WHERE codigo_empresa = 901;

-- Suppliers 9201..9205 (entities 18201..18205) with purchasing addresses; 9201 has two,
-- and one of another kind.
INSERT INTO orben_ven.entidade (id_entidade, nome) SELECT 9000 + f, 'FORNECEDOR ' || f FROM generate_series(9201, 9205) f;
UPDATE orben_mat.fornecedor SET id_entidade = 9000 + codigo_fornecedor, nome_vendedor = 'ANA \1'
 WHERE codigo_fornecedor BETWEEN 9201 AND 9205;
INSERT INTO orben_ven.entidade_email (id_entidade, tipo_mail, email)
SELECT 9000 + f, 'CP', 'compras' || f || '@fornecedor.com.br' FROM generate_series(9201, 9205) f;
INSERT INTO orben_ven.entidade_email (id_entidade, tipo_mail, email) VALUES
  (18201, 'FI', 'financeiro@fornecedor.com.br'), (18201, 'CP', 'vendas9201@fornecedor.com.br');

-- 9201 web, 9202 e-mail, 9203 printed, 9204 web (finishes), 9205 web (reminders off).
CREATE TABLE pg_temp.caso (nome text PRIMARY KEY, valor bigint);
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, '{9101}', '{10}');
  f record;
BEGIN
  INSERT INTO pg_temp.caso VALUES ('cotacao', v_id);
  FOR f IN SELECT * FROM (VALUES (9201, 'W'), (9202, 'E'), (9203, 'I'), (9204, 'W'), (9205, NULL)) x(forn, formato) LOOP
    INSERT INTO pg_temp.caso VALUES ('p' || f.forn, compras_teste.participa(v_id, f.forn));
    UPDATE orben_mat.cotacao_compra_fornecedor SET formato_envio = f.formato
     WHERE id_cotacao_compra_fornecedor = (SELECT valor FROM pg_temp.caso WHERE nome = 'p' || f.forn);
  END LOOP;
END $$;
GRANT SELECT ON pg_temp.caso TO comprador_teste;
GRANT USAGE ON SCHEMA test TO comprador_teste;

CREATE FUNCTION pg_temp.id(p text) RETURNS bigint LANGUAGE sql AS $$ SELECT valor FROM pg_temp.caso WHERE nome = p $$;
CREATE FUNCTION pg_temp.prazo() RETURNS text LANGUAGE sql AS $$
  SELECT to_char(prazo_resposta AT TIME ZONE 'America/Sao_Paulo', 'YYYY-MM-DD HH24:MI')
    FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = pg_temp.id('cotacao')
$$;
-- A run as the mail service's login.
CREATE FUNCTION pg_temp.roda() RETURNS integer LANGUAGE sql AS $$
  SELECT n FROM dblink(test.conninfo_de('correio_teste'), 'SELECT pkg_cotacao_compra.envia_lembretes()') AS t(n integer)
$$;
CREATE FUNCTION pg_temp.lembrados() RETURNS text LANGUAGE sql AS $$
  SELECT COALESCE(string_agg(f.codigo_fornecedor || ':' || l.quantidade, ' ' ORDER BY f.codigo_fornecedor), '')
    FROM orben_mat.cotacao_compra_lembrete l
    JOIN orben_mat.cotacao_compra_fornecedor f USING (id_cotacao_compra_fornecedor)
   WHERE l.quantidade > 0
$$;

-- Not invited yet: no deadline. The first invitation sets three working days later, over
-- the weekend and the holiday; a later one keeps it.
SELECT test.assert_eq(pg_temp.prazo(), NULL, 'no deadline before the invitation');
UPDATE orben_mat.cotacao_compra_fornecedor SET enviou_proposta = 1
 WHERE id_cotacao_compra_fornecedor IN (pg_temp.id('p9201'), pg_temp.id('p9202'));
SELECT test.assert_eq(pg_temp.prazo(), '2026-12-23 10:00', 'Mon 21, Tue 22, Wed 23 (Fri 18 a holiday)');
SELECT pg_temp.relogio('2026-12-17 11:00');
UPDATE orben_mat.cotacao_compra_fornecedor SET enviou_proposta = 1
 WHERE id_cotacao_compra_fornecedor IN (pg_temp.id('p9203'), pg_temp.id('p9204'), pg_temp.id('p9205'));
SELECT test.assert_eq(pg_temp.prazo(), '2026-12-23 10:00', 'the first invitation''s deadline stays');
SELECT test.assert_eq(
  (SELECT string_agg(COALESCE(to_char(prazo_anterior AT TIME ZONE 'America/Sao_Paulo', 'DD HH24:MI'), '-') || '>'
                     || to_char(prazo_atual AT TIME ZONE 'America/Sao_Paulo', 'DD HH24:MI') || ' ' || usuario, ',')
     FROM orben_mat.cotacao_compra_prazo_log WHERE id_cotacao_compra = pg_temp.id('cotacao')),
  '->23 10:00 ' || orben.usuario_atual(), 'the default deadline is in the history');

-- The buyer turns 9205 off; the buyer may not touch the record otherwise.
SET SESSION AUTHORIZATION comprador_teste;
SELECT pkg_cotacao_compra.define_lembrete(pg_temp.id('p9205'), false);
SELECT test.assert_raises('UPDATE orben_mat.cotacao_compra_lembrete SET quantidade = 0', 'permission denied', 'count kept');
SELECT test.assert_raises('SELECT pkg_cotacao_compra.envia_lembretes()', 'permission denied', 'only the mail service sends');
RESET SESSION AUTHORIZATION;
UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada_web = 1 WHERE id_cotacao_compra_fornecedor = pg_temp.id('p9204');

-- Before the lead (24 h): nothing. Within it: 9201 (web) and 9202 (e-mail), once.
SELECT pg_temp.relogio('2026-12-22 09:59');
SELECT test.assert_eq(pg_temp.roda(), 0, 'more than 24 h before the deadline');
SELECT pg_temp.relogio('2026-12-22 10:01');
SELECT test.assert_eq(pg_temp.roda(), 2, 'within 24 h of the deadline');
SELECT test.assert_eq(pg_temp.lembrados(), '9201:1 9202:1', 'web and e-mail; not printed, finished or turned off');
SELECT test.assert_eq(pg_temp.roda(), 0, 'not again within the interval');
SELECT test.assert_eq(
  (SELECT count(*) FROM orben_mat.cotacao_compra_lembrete l
     JOIN orben.notificacao n ON n.id_notificacao = l.id_notificacao
    WHERE n.chave = l.id_cotacao_compra_fornecedor::text),
  2::bigint, 'each record points at its own message');

SELECT test.assert_eq(
  (SELECT string_agg(n.destinatario || '|' || n.remetente || '|' || n.assunto || '|' || n.usuario_criacao || '|' || n.tabela,
                     ' # ' ORDER BY n.chave)
     FROM orben.notificacao n WHERE n.tabela = 'ORBEN_MAT.COTACAO_COMPRA_FORNECEDOR'),
  (SELECT format('compras9201@fornecedor.com.br;vendas9201@fornecedor.com.br|compras@orben.com.br|Lembrete %1$s FORN UM|CORREIO_TESTE|ORBEN_MAT.COTACAO_COMPRA_FORNECEDOR'
                 ' # compras9202@fornecedor.com.br|compras@orben.com.br|Lembrete %1$s FORN DOIS|CORREIO_TESTE|ORBEN_MAT.COTACAO_COMPRA_FORNECEDOR',
                 (SELECT ano || '/' || numero FROM compras_teste.processo(pg_temp.id('cotacao'))))),
  'the purchasing addresses, the process''s sender, the subject on one line');
-- 9202 gets the company's link; 9201 a fresh token that opens its own offer.
SELECT test.assert_eq((SELECT mensagem FROM orben.notificacao WHERE chave = pg_temp.id('p9202')::text),
                      'Prazo 23/12/2026 10:00; acesse https://compras.example.com/; \1 & ANA \1.', 'e-mail body');
SELECT test.assert_eq(
  (SELECT web_cotacao.participacao(sha256(convert_to(substring(mensagem FROM 'cotacao/([A-Za-z0-9_-]{43});'), 'UTF8')))
     FROM orben.notificacao WHERE chave = pg_temp.id('p9201')::text),
  pg_temp.id('p9201'), 'the web link''s token opens the supplier''s offer');

-- A day later both again; then 9201 finishes on the web between two runs.
SELECT pg_temp.relogio('2026-12-23 10:02');
SELECT test.assert_eq(pg_temp.roda(), 2, 'past the deadline, once per interval');
UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada_web = 1 WHERE id_cotacao_compra_fornecedor = pg_temp.id('p9201');
SELECT pg_temp.relogio('2026-12-24 10:03');
SELECT test.assert_eq(pg_temp.roda(), 1, 'the finished supplier is not reminded');
SELECT test.assert_eq(pg_temp.lembrados(), '9201:2 9202:3', 'counts');

-- Two runs at once: one holds the advisory lock, the other returns at once.
SELECT pg_temp.relogio('2026-12-25 10:04');
SELECT dblink_connect('b', test.conninfo_de('correio_teste'));
SELECT dblink_exec('b', 'BEGIN');
SELECT test.assert_eq((SELECT n FROM dblink('b', 'SELECT pkg_cotacao_compra.envia_lembretes()') t(n integer)), 1, 'first run');
SELECT test.assert_eq(pg_temp.roda(), 0, 'a second service meanwhile queues nothing');
SELECT dblink_exec('b', 'COMMIT');
SELECT test.assert_eq(pg_temp.roda(), 0, 'nor after the first one committed');
-- A run whose snapshot is older than another's commit is refused on the record's newest
-- version, not sent twice.
SELECT pg_temp.relogio('2026-12-26 10:05');
SELECT dblink_exec('b', 'BEGIN ISOLATION LEVEL REPEATABLE READ');
SELECT * FROM dblink('b', 'SELECT 1') t(n integer);
SELECT test.assert_eq(pg_temp.roda(), 1, 'a run commits a reminder');
SELECT test.assert_raises($$SELECT * FROM dblink('b', 'SELECT pkg_cotacao_compra.envia_lembretes()') t(n integer)$$,
                          'could not serialize', 'the stale run is refused');
SELECT dblink_exec('b', 'ROLLBACK');
-- A participation someone is changing this moment is skipped, and taken next time.
SELECT pg_temp.relogio('2026-12-27 10:06');
SELECT dblink_connect('c', test.conninfo());
SELECT dblink_exec('c', 'BEGIN');
SELECT * FROM dblink('c', format('SELECT 1 FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = %s FOR UPDATE',
                                  pg_temp.id('p9202'))) t(n integer);
SELECT test.assert_eq(pg_temp.roda(), 0, 'a locked participation is skipped');
SELECT dblink_exec('c', 'COMMIT');
SELECT dblink_disconnect('c');
SELECT test.assert_eq(pg_temp.roda(), 1, 'and reminded once free');
SELECT dblink_disconnect('b');
SELECT test.assert_eq(pg_temp.lembrados(), '9201:2 9202:6', 'one reminder per run that was due');

-- Turned on again, 9205 is reminded; winners stop everything.
SELECT pkg_cotacao_compra.define_lembrete(pg_temp.id('p9205'), true);
SELECT test.assert_eq(pg_temp.roda(), 1, 'reminders turned on again');
SELECT pg_temp.relogio('2026-12-28 10:07');
UPDATE orben_mat.cotacao_compra_material SET vencedor = 1 WHERE id_cotacao_compra_fornecedor = pg_temp.id('p9202');
SELECT test.assert_eq(pg_temp.roda(), 0, 'a quotation with winners');

-- The buyer moves the deadline: logged under the buyer; the history stays.
SET SESSION AUTHORIZATION comprador_teste;
UPDATE orben_mat.cotacao_compra SET prazo_resposta = timestamptz '2027-01-05 17:00-03'
 WHERE id_cotacao_compra = pg_temp.id('cotacao');
SELECT test.assert_raises('DELETE FROM orben_mat.cotacao_compra_prazo_log', 'permission denied', 'the history is read only');
RESET SESSION AUTHORIZATION;
SELECT test.assert_eq((SELECT usuario || ' ' || to_char(prazo_atual AT TIME ZONE 'America/Sao_Paulo', 'DD/MM HH24:MI')
                         FROM orben_mat.cotacao_compra_prazo_log ORDER BY id_cotacao_compra_prazo_log DESC LIMIT 1),
                      'COMPRADOR_TESTE 05/01 17:00', 'the buyer''s change');
SELECT test.assert_raises('DELETE FROM orben_mat.cotacao_compra_prazo_log', 'ORBEN-20331', 'not even by the owner');

-- The placeholders are replaced in order, without regard to case, and values are taken
-- as they are.
SELECT test.assert_eq(orben.substitui_variaveis('<A> <a> <B>', ARRAY['<A>', '<B>'], ARRAY['<B>', 'x$1\\&']),
                      'x$1\\& x$1\\& x$1\\&', 'a later tag sees the earlier one''s value');
