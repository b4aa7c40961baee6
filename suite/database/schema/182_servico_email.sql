-- The mail service: the role it works under and its own record of each notification's
-- sending. The queue's rows keep their layout; the service only sets enviado (1 sent,
-- 2 given up), data_envio and erro_envio on them.
--
--   orben_mail   group role of the mail service's login (created by the installation,
--                as "CREATE ROLE correio LOGIN IN ROLE orben_mail"); reads the queue and
--                marks it, and nothing else of the suite. No superuser is needed.

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orben_mail') THEN
    CREATE ROLE orben_mail NOLOGIN;
  END IF;
EXCEPTION WHEN duplicate_object OR unique_violation THEN
  NULL; -- another database of the cluster created it at the same moment
END $$;

-- One row per notification the service has taken up. A reservation (reservado_por,
-- reservado_ate) keeps other services off the row while one sends it; it lapses by
-- itself when its service dies, so the row is sent by another one later.
-- entrega_incerta: the SMTP server got the whole message but never answered its end (a
-- timeout or a dropped connection), so it may have been delivered; the row is not sent
-- again until an operator decides (clearing entrega_incerta and proxima_tentativa sends
-- it again; setting the queue row's enviado to 1 closes it).
-- recusados: recipients the server refused while it accepted the message for the others,
-- each as "address (reply)".
CREATE TABLE orben.notificacao_envio (
  id_notificacao      bigint PRIMARY KEY REFERENCES orben.notificacao ON DELETE CASCADE,
  tentativas          integer NOT NULL DEFAULT 0 CHECK (tentativas >= 0),
  ultimo_erro         varchar(4000),
  primeira_tentativa  timestamp with time zone,
  ultima_tentativa    timestamp with time zone,
  proxima_tentativa   timestamp with time zone,  -- null: at once
  data_envio          timestamp with time zone,  -- when the SMTP server accepted it
  reservado_por       varchar(200),
  reservado_ate       timestamp with time zone,
  entrega_incerta     timestamp with time zone,
  recusados           varchar(4000)
);

-- The buyers' sessions have nothing to do with the service's bookkeeping (the default
-- privileges of the schema gave the working role everything on it).
REVOKE ALL ON orben.notificacao_envio FROM orben_user;

GRANT USAGE ON SCHEMA orben TO orben_mail;
GRANT SELECT ON orben.notificacao, orben.notificacao_anexo TO orben_mail;
-- Claiming a row locks it (FOR UPDATE), which asks for an update right on the table.
GRANT UPDATE (enviado, data_envio, erro_envio) ON orben.notificacao TO orben_mail;
GRANT SELECT, INSERT, UPDATE ON orben.notificacao_envio TO orben_mail;
-- data_envio is written with the suite's clock, as data_criacao is.
GRANT SELECT ON orben.relogio_servidor TO orben_mail;
GRANT EXECUTE ON FUNCTION orben.sysdate(), orben.fuso_instalacao() TO orben_mail;

-- The queue keeps each buyer to its own rows (169_privilegios_notificacao.sql); the
-- service reads every row and marks it.
CREATE POLICY notificacao_servico_le ON orben.notificacao FOR SELECT TO orben_mail USING (true);
CREATE POLICY notificacao_servico_marca ON orben.notificacao FOR UPDATE TO orben_mail USING (true) WITH CHECK (true);
CREATE POLICY notificacao_anexo_servico_le ON orben.notificacao_anexo FOR SELECT TO orben_mail USING (true);
