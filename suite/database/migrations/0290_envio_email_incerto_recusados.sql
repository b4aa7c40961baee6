-- The mail service records a message that may have been delivered (no reply to its end
-- of data) and the recipients a server refused while it took the message for the others.
ALTER TABLE orben.notificacao_envio
  ADD COLUMN IF NOT EXISTS entrega_incerta timestamp with time zone,
  ADD COLUMN IF NOT EXISTS recusados varchar(4000);
