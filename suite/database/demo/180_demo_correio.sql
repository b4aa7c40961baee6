-- The demo's mail service login: an ordinary login whose only membership is the mail
-- service's role, without a password (the demo cluster listens only on its private
-- socket). tools/run.sh starts the service under it when asked to.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'correio') THEN
    CREATE ROLE correio LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS IN ROLE orben_mail;
  END IF;
EXCEPTION WHEN duplicate_object THEN
  NULL;
END $$;
