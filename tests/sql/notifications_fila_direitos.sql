-- The queue is every buyer's: through their own logins (holding only the working role)
-- each buyer queues notifications whose creator and time the database sets, reads and
-- cancels only its own waiting ones, and never marks one; the senders and ready-made
-- texts are the administrators' (orben_admin). The mail service reads and marks them all.

SELECT dblink_connect('ana', test.conninfo_de('comprador_teste'));
SELECT dblink_connect('bia', test.conninfo_de('comprador_teste2'));
SELECT dblink_connect('correio', test.conninfo_de('correio_teste'));

-- Ana queues one notification with an attachment, claiming another creator, time and state.
SELECT * FROM dblink('ana', $$
  INSERT INTO orben.notificacao (id_notificacao, id_processo_notificacao, usuario_criacao, data_criacao,
                                 remetente, destinatario, assunto, mensagem)
  VALUES (nextval('orben.sq_notificacao'), 2, 'GERENTE', '2000-01-01', 'compras@orben.com.br',
          'vendas@boavista.com.br', 'Cotação', 'Segue.')
  RETURNING id_notificacao$$) AS t(id bigint) \gset
SELECT dblink_exec('ana', format($$INSERT INTO orben.notificacao_anexo (id_notificacao, anexo, nome_arquivo)
                                   VALUES (%s, '\x25504446'::bytea, 'COTACAO.PDF')$$, :id));
SELECT test.assert_eq((SELECT usuario_criacao || ' ' || (abs(extract(epoch FROM data_criacao - orben.sysdate())) < 60)::text
                         FROM orben.notificacao WHERE id_notificacao = :id),
                      'COMPRADOR_TESTE true', 'the creator and time are the server''s');
SELECT test.assert_raises(format('SELECT dblink_exec(%L, %L)', 'ana', s), m, s)
  FROM (VALUES ($$INSERT INTO orben.notificacao (id_processo_notificacao, remetente, destinatario, assunto, mensagem, enviado)
                  VALUES (2, 'a@b.com', 'c@d.com', 's', 'm', 1)$$, 'row-level security'),
               ($$INSERT INTO orben.notificacao (id_processo_notificacao, remetente, destinatario, assunto, mensagem, erro_envio)
                  VALUES (2, 'a@b.com', 'c@d.com', 's', 'm', 'x')$$, 'row-level security'),
               ($$UPDATE orben.notificacao SET enviado = 1$$, 'permission denied'),
               ($$UPDATE orben.notificacao SET destinatario = 'outro@x.com'$$, 'permission denied'),
               ($$UPDATE orben.processo_notificacao SET remetente_default = 'eu@x.com'$$, 'permission denied'),
               ($$DELETE FROM orben.processo_notificacao WHERE false$$, 'permission denied'),
               ($$INSERT INTO orben.auto_texto (id_processo_notificacao, nome) VALUES (2, 'X')$$, 'permission denied'),
               ($$UPDATE orben.auto_texto SET mensagem = 'x'$$, 'permission denied'),
               ($$UPDATE orben_ven.entidade_email SET email = 'eu@x.com'$$, 'permission denied'),
               ($$DELETE FROM orben_ven.entidade_email WHERE false$$, 'permission denied')) v(s, m);

-- Bia sees nothing of Ana's, and can neither cancel it nor attach to it.
SELECT test.assert_eq((SELECT n FROM dblink('bia', 'SELECT (SELECT count(*) FROM orben.notificacao) + (SELECT count(*) FROM orben.notificacao_anexo)')
                         AS t(n bigint)), 0::bigint, 'another buyer reads nothing');
SELECT test.assert_eq(dblink_exec('bia', 'DELETE FROM orben.notificacao'), 'DELETE 0', 'nor cancels it');
SELECT test.assert_raises(format($$SELECT dblink_exec('bia', 'INSERT INTO orben.notificacao_anexo (id_notificacao, anexo, nome_arquivo) VALUES (%s, ''\x00'', ''X'')')$$, :id),
                          'row-level security', 'nor attaches to it');
SELECT test.assert_eq((SELECT n FROM dblink('ana', 'SELECT (SELECT count(*) FROM orben.notificacao) + (SELECT count(*) FROM orben.notificacao_anexo)')
                         AS t(n bigint)), 2::bigint, 'the buyer reads its own with its attachment');

-- The mail service reads every row and marks it; a sent row is no longer cancelled.
SELECT test.assert_eq((SELECT n FROM dblink('correio', 'SELECT count(*) FROM orben.notificacao') AS t(n bigint)),
                      1::bigint, 'the service reads the queue');
SELECT test.assert_eq(dblink_exec('correio', 'UPDATE orben.notificacao SET enviado = 1, data_envio = orben.sysdate()'),
                      'UPDATE 1', 'the service marks it');
SELECT test.assert_eq(dblink_exec('ana', 'DELETE FROM orben.notificacao'), 'DELETE 0', 'a sent notification stays');

-- A waiting one is cancelled by its buyer, with its attachments.
SELECT * FROM dblink('ana', $$INSERT INTO orben.notificacao (id_processo_notificacao, remetente, destinatario, assunto, mensagem)
                               VALUES (2, 'a@b.com', 'c@d.com', 's', 'm') RETURNING id_notificacao$$) AS t(id bigint) \gset
SELECT test.assert_eq(dblink_exec('ana', format('DELETE FROM orben.notificacao WHERE id_notificacao = %s', :id)),
                      'DELETE 1', 'the buyer cancels its waiting notification');

-- The buyers still register addresses; the administrators keep the registers.
SELECT test.assert_eq(dblink_exec('ana', $$INSERT INTO orben_ven.entidade_email (id_entidade, tipo_mail, email)
                                            VALUES (101, 'CP', 'nova@boavista.com.br')$$), 'INSERT 0 1',
                      'a buyer registers an address');
SET ROLE orben_admin;
UPDATE orben.processo_notificacao SET remetente_default = remetente_default;
UPDATE orben.auto_texto SET mensagem = mensagem;
DELETE FROM orben_ven.entidade_email WHERE email = 'nova@boavista.com.br';
RESET ROLE;

SELECT dblink_disconnect('ana');
SELECT dblink_disconnect('bia');
SELECT dblink_disconnect('correio');
