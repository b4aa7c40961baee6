-- Wakes the mail service when notifications are committed. The notice goes out on the
-- channel orben_notificacao at the commit of the writer's transaction (never before, so
-- the service does not read a notification whose attachments are still being written),
-- once per statement: a composer writing many notifications in one statement wakes the
-- service once. The service also polls slowly, so a lost notice only delays mail.
CREATE FUNCTION orben.avisa_notificacao() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pg_notify('orben_notificacao', '');
  RETURN NULL;
END $$;

CREATE TRIGGER tg_notificacao_aviso
  AFTER INSERT ON orben.notificacao
  FOR EACH STATEMENT EXECUTE FUNCTION orben.avisa_notificacao();
