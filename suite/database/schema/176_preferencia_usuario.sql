-- What each user keeps of the screens between sessions (the widths of a grid's columns,
-- ...): one text value per user and key. The user is the session's login
-- (orben.usuario_atual(), which the session's SET ROLE does not change), and every user
-- reaches only their own rows (row security): a buyer neither reads nor changes another
-- buyer's choices, and cannot write a row under another name. What a value means is the
-- screen's; the database keeps it as given, within a bounded size.
CREATE TABLE orben.preferencia_usuario (
  usuario        varchar(60) NOT NULL DEFAULT orben.usuario_atual(),
  chave          varchar(120) NOT NULL CONSTRAINT ck_preferencia_usuario_chave CHECK (chave <> ''),
  valor          text NOT NULL CONSTRAINT ck_preferencia_usuario_valor CHECK (length(valor) <= 4000),
  atualizado_em  timestamp without time zone NOT NULL DEFAULT orben.sysdate(),
  CONSTRAINT pk_preferencia_usuario PRIMARY KEY (usuario, chave)
);

REVOKE ALL ON orben.preferencia_usuario FROM PUBLIC;
GRANT SELECT, INSERT, UPDATE, DELETE ON orben.preferencia_usuario TO orben_user;

ALTER TABLE orben.preferencia_usuario ENABLE ROW LEVEL SECURITY;
CREATE POLICY preferencia_usuario_propria ON orben.preferencia_usuario FOR ALL TO orben_user
  USING (usuario = orben.usuario_atual())
  WITH CHECK (usuario = orben.usuario_atual());
