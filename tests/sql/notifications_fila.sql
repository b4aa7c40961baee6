-- The notification queue as the composer writes it and the mail service reads it.

SELECT pkg_orben.set_empresa(1);
INSERT INTO orben.notificacao (id_notificacao, id_processo_notificacao, remetente, destinatario, assunto, mensagem,
                               tabela, chave, codigo_empresa)
  VALUES (nextval('orben.sq_notificacao'), 2, 'compras@orben.com.br', 'vendas@boavista.com.br;outro@boavista.com.br',
          'Cotação de compra 2026/15', 'Segue o processo.', 'ORBEN_MAT.COTACAO_COMPRA_FORNECEDOR', '33', 1);
SELECT test.assert_eq((SELECT concat_ws('|', tipo, enviado, usuario_criacao, (data_criacao = orben.sysdate())::text)
                         FROM orben.notificacao),
                      'E|0|' || orben.usuario_atual() || '|true', 'defaults of a queued notification');
INSERT INTO orben.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo)
  SELECT nextval('orben.sq_notificacao_anexo'), id_notificacao, '\x255044462d'::bytea, 'COTACAO.PDF' FROM orben.notificacao;
SELECT test.assert_eq((SELECT count(*) FROM orben.notificacao_anexo a JOIN orben.notificacao n USING (id_notificacao)),
                      1::bigint, 'attachment of the notification');

-- Only e-mails, in known states, of known processes.
SELECT test.assert_raises(format($$INSERT INTO orben.notificacao (id_processo_notificacao, tipo, enviado, remetente,
                                     destinatario, assunto, mensagem) VALUES (%s, %L, %s, 'a@b.com', 'c@d.com', 's', 'm')$$, p, t, e),
                          c, c)
  FROM (VALUES (2, 'S', 0, 'notificacao_tipo_check'), (2, 'E', 5, 'notificacao_enviado_check'),
               (9, 'E', 0, 'notificacao_id_processo_notificacao_fkey')) v(p, t, e, c);

-- The mail service marks what it sent; deleting a notification takes its attachments.
UPDATE orben.notificacao SET enviado = 1, data_envio = orben.sysdate();
DELETE FROM orben.notificacao;
SELECT test.assert_eq((SELECT count(*) FROM orben.notificacao_anexo), 0::bigint, 'attachments go with the notification');

-- Auto-texts of the purchasing process, and the sender of the process.
SELECT test.assert_eq((SELECT string_agg(nome, ',') FROM orben.auto_texto WHERE id_processo_notificacao = 2),
                      'CONVITE PADRÃO', 'auto-texts of process 2');
SELECT test.assert_eq((SELECT remetente_default FROM orben.processo_notificacao WHERE id_processo_notificacao = 2),
                      'compras@orben.com.br', 'default sender of process 2');

-- An entity's addresses: one per kind and address whatever the case; kinds are fixed.
INSERT INTO orben_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (101, 'CO', 'vendas@boavista.com.br');
SELECT test.assert_raises($$INSERT INTO orben_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (101, 'CP', 'Vendas@BoaVista.com.br')$$,
                          'uk_entidade_email', 'same address and kind, other case');
SELECT test.assert_raises($$INSERT INTO orben_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (103, 'PE', 'joao.silva@email.com.br')$$,
                          'uk_entidade_email', 'an address without kind counts as PE');
SELECT test.assert_raises($$INSERT INTO orben_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (101, 'XX', 'x@y.com')$$,
                          'entidade_email_tipo_mail_check', 'unknown kind');
SELECT test.assert_true(nextval('orben_ven.sq_entidade_email') > (SELECT max(id_entidade_email) FROM orben_ven.entidade_email),
                        'address ids come from their sequence');
