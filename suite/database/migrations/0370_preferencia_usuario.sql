-- Each user's own choices of the screens kept between sessions (as in
-- 176_preferencia_usuario.sql): the table, its rights and its row security, and the
-- working role's right on it among the allowed ones.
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

INSERT INTO orben.direito_permitido (papel, tipo, objeto, direitos) VALUES
  ('orben_user', 'tabela', 'orben.preferencia_usuario', 'DELETE,INSERT,SELECT,UPDATE')
ON CONFLICT (papel, objeto) DO NOTHING;
