-- Inconsistencies of the online accounting. When the accounting of a document fails it
-- raises an error whose message carries the marker CTB_ONLINE; what it found wrong is
-- kept per session in inconsistencia_contabil_pendente, outside the failed transaction
-- (see pkg_inconsistencia_contabil.registra). The client then asks for the list
-- (grava_inconsistencia), shows it from inconsistencia_contabilizacao and clears it.

CREATE TABLE orben_fis.inconsistencia_contabil_pendente (
  id_inconsistencia  bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  sessao             text NOT NULL DEFAULT orben.id_sessao(),
  codigo_empresa     integer,
  data               timestamp without time zone NOT NULL DEFAULT orben.sysdate(),
  chave              varchar(100),
  especie            varchar(30),
  documento          varchar(60),
  descricao_erro     varchar(4000) NOT NULL
);
CREATE INDEX ix_inconsistencia_pendente ON orben_fis.inconsistencia_contabil_pendente (sessao);

CREATE TABLE orben_fis.inconsistencia_contabilizacao_sessao (
  id_inconsistencia  bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  sessao             text NOT NULL DEFAULT orben.id_sessao(),
  codigo_empresa     integer,
  data               timestamp without time zone NOT NULL,
  chave              varchar(100),
  especie            varchar(30),
  documento          varchar(60),
  descricao_erro     varchar(4000) NOT NULL
);
CREATE INDEX ix_inconsistencia_sessao ON orben_fis.inconsistencia_contabilizacao_sessao (sessao);

-- The list the error screen shows and clears ("DELETE ORBEN_FIS.INCONSISTENCIA_CONTABILIZACAO"):
-- each session sees and deletes only its own rows. The working role has no rights on the
-- tables behind it: it lists and clears through this view, and registers and moves rows
-- through pkg_inconsistencia_contabil, which keys them on the session itself.
CREATE VIEW orben_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM orben_fis.inconsistencia_contabilizacao_sessao
   WHERE sessao = (SELECT orben.id_sessao())
  WITH CHECK OPTION;
