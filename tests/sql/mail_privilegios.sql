-- The mail service's role reads the queue and marks it, and nothing more; the buyers'
-- sessions do not reach the service's sending record.
SET ROLE orben_mail;
SELECT count(*) FROM orben.notificacao;
SELECT count(*) FROM orben.notificacao_anexo;
SELECT count(*) FROM orben.notificacao_envio;
UPDATE orben.notificacao SET enviado = enviado, data_envio = data_envio, erro_envio = erro_envio;
SELECT orben.sysdate();

DO $$
DECLARE
  proibido text;
BEGIN
  FOREACH proibido IN ARRAY ARRAY[
    'UPDATE orben.notificacao SET assunto = assunto',
    'UPDATE orben.notificacao SET destinatario = destinatario',
    'INSERT INTO orben.notificacao_anexo (id_notificacao, anexo, nome_arquivo) VALUES (1, ''x'', ''x'')',
    'DELETE FROM orben.notificacao',
    'DELETE FROM orben.notificacao_envio',
    'SELECT 1 FROM orben_fis.empresa',
    'SELECT 1 FROM orben_mat.processo_compra',
    'SELECT 1 FROM orben.config_orben']
  LOOP
    BEGIN
      EXECUTE proibido;
      RAISE EXCEPTION 'the mail role could: %', proibido;
    EXCEPTION WHEN insufficient_privilege THEN
      NULL;
    END;
  END LOOP;
END $$;
RESET ROLE;

SET ROLE orben_user;
DO $$
BEGIN
  PERFORM 1 FROM orben.notificacao_envio;
  RAISE EXCEPTION 'the working role reads the mail service''s record';
EXCEPTION WHEN insufficient_privilege THEN
  NULL;
END $$;
RESET ROLE;
