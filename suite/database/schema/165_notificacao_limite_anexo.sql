-- The largest file the notification queue takes as one attachment. The mail servers the
-- suite sends through refuse messages much above this once the file is encoded for
-- mail, and a bytea of that size still moves in one statement. The composer checks a
-- file against it before writing anything; the constraint keeps every other writer to it.
CREATE FUNCTION orben.tamanho_maximo_anexo_notificacao() RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$ SELECT CAST(10 * 1024 * 1024 AS bigint) $$;

ALTER TABLE orben.notificacao_anexo
  ADD CONSTRAINT ck_notificacao_anexo_tamanho
  CHECK (octet_length(anexo) <= orben.tamanho_maximo_anexo_notificacao());
