-- The database's version: which upgrade scripts of suite/database/migrations/ it has had.
-- tools/migrar.sh records a row per script it applies (origem 'aplicada'); a database
-- created from these schema files already holds every change, so its load records every
-- script present at that moment as 'carga'. The runner also runs this file on a database
-- of an earlier release that has no such table yet, hence IF NOT EXISTS.
CREATE TABLE IF NOT EXISTS orben.migracao (
  nome         text        PRIMARY KEY,   -- the script's name without ".sql", e.g. 0260_regras_cotacao
  soma         text        NOT NULL,      -- SHA-256 of the script as it was applied or marked
  origem       text        NOT NULL CHECK (origem IN ('aplicada', 'carga')),
  aplicada_em  timestamptz NOT NULL DEFAULT clock_timestamp(),
  aplicada_por text        NOT NULL DEFAULT current_user
);

-- The working sessions may see the version, never write it.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON orben.migracao FROM orben_user;
