-- What the working role needs of the notification queue: it appends notifications with
-- their attachments, reads the senders and ready-made texts, and registers the
-- recipients' addresses; the limit of an attachment is asked before writing.
--
-- The queue is every buyer's, so each buyer reaches only its own rows (row security):
-- it inserts waiting notifications whose creator and time the database sets, reads them
-- with their attachments, and may cancel (delete) them while they wait. Only the mail
-- service marks a row sent or given up (182_servico_email.sql). The senders of the
-- notification processes and the ready-made texts are kept by the administrators
-- (orben_admin); the working role reads them and only adds addresses to the register.
REVOKE ALL ON orben.notificacao, orben.notificacao_anexo, orben.processo_notificacao, orben.auto_texto,
              orben_ven.entidade_email
  FROM orben_user;
GRANT SELECT, INSERT, DELETE ON orben.notificacao, orben.notificacao_anexo TO orben_user;
GRANT USAGE ON SEQUENCE orben.sq_notificacao, orben.sq_notificacao_anexo, orben_ven.sq_entidade_email TO orben_user;
GRANT SELECT ON orben.processo_notificacao, orben.auto_texto TO orben_user;
GRANT SELECT, INSERT ON orben_ven.entidade_email TO orben_user;
GRANT EXECUTE ON FUNCTION orben.tamanho_maximo_anexo_notificacao() TO orben_user;

GRANT USAGE ON SCHEMA orben, orben_ven TO orben_admin;
GRANT SELECT, INSERT, UPDATE, DELETE ON orben.processo_notificacao, orben.auto_texto, orben_ven.entidade_email
  TO orben_admin;
GRANT USAGE ON SEQUENCE orben.sq_auto_texto, orben_ven.sq_entidade_email TO orben_admin;

-- Who created a notification and when is the server's, whatever the writer says; a new
-- row waits to be sent.
CREATE FUNCTION orben.tg_notificacao_origem() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  NEW.usuario_criacao := orben.usuario_atual();
  NEW.data_criacao := orben.sysdate();
  RETURN NEW;
END $$;
CREATE TRIGGER tg_notificacao_origem BEFORE INSERT ON orben.notificacao
  FOR EACH ROW EXECUTE FUNCTION orben.tg_notificacao_origem();

ALTER TABLE orben.notificacao ENABLE ROW LEVEL SECURITY;
ALTER TABLE orben.notificacao_anexo ENABLE ROW LEVEL SECURITY;

CREATE POLICY notificacao_propria_le ON orben.notificacao FOR SELECT TO orben_user
  USING (usuario_criacao = orben.usuario_atual());
CREATE POLICY notificacao_propria_inclui ON orben.notificacao FOR INSERT TO orben_user
  WITH CHECK (usuario_criacao = orben.usuario_atual() AND enviado = 0
              AND data_envio IS NULL AND erro_envio IS NULL);
CREATE POLICY notificacao_propria_cancela ON orben.notificacao FOR DELETE TO orben_user
  USING (usuario_criacao = orben.usuario_atual() AND enviado = 0);

-- An attachment is reached through its notification (whose own policies apply inside).
CREATE POLICY notificacao_anexo_proprio_le ON orben.notificacao_anexo FOR SELECT TO orben_user
  USING (EXISTS (SELECT 1 FROM orben.notificacao n WHERE n.id_notificacao = notificacao_anexo.id_notificacao));
CREATE POLICY notificacao_anexo_proprio_inclui ON orben.notificacao_anexo FOR INSERT TO orben_user
  WITH CHECK (EXISTS (SELECT 1 FROM orben.notificacao n
                       WHERE n.id_notificacao = notificacao_anexo.id_notificacao AND n.enviado = 0));
CREATE POLICY notificacao_anexo_proprio_cancela ON orben.notificacao_anexo FOR DELETE TO orben_user
  USING (EXISTS (SELECT 1 FROM orben.notificacao n
                  WHERE n.id_notificacao = notificacao_anexo.id_notificacao AND n.enviado = 0));
