-- Notification queue: e-mails written by the modules, with their attachments, which the
-- suite's mail service sends; notification processes with their default senders, and
-- ready-made texts.

-- Processes: 1 financial, 2 purchasing, ... Each picks the kind of address its messages
-- go to (FI for process 1, CP for process 2).
CREATE TABLE orben.processo_notificacao (
  id_processo_notificacao  integer PRIMARY KEY,
  descricao                varchar(100) NOT NULL,
  remetente_default        varchar(200)
);

CREATE SEQUENCE orben.sq_auto_texto;
CREATE TABLE orben.auto_texto (
  id_auto_texto            integer PRIMARY KEY DEFAULT nextval('orben.sq_auto_texto'),
  id_processo_notificacao  integer NOT NULL REFERENCES orben.processo_notificacao,
  nome                     varchar(100) NOT NULL,
  assunto                  varchar(500),
  mensagem                 text
);
ALTER SEQUENCE orben.sq_auto_texto OWNED BY orben.auto_texto.id_auto_texto;
CREATE INDEX ix_auto_texto_processo ON orben.auto_texto (id_processo_notificacao);

CREATE SEQUENCE orben.sq_notificacao;
CREATE TABLE orben.notificacao (
  id_notificacao           bigint PRIMARY KEY DEFAULT nextval('orben.sq_notificacao'),
  id_processo_notificacao  integer NOT NULL REFERENCES orben.processo_notificacao,
  data_criacao             timestamp without time zone NOT NULL DEFAULT orben.sysdate(),
  usuario_criacao          varchar(60) NOT NULL DEFAULT orben.usuario_atual(),
  tipo                     char(1) NOT NULL DEFAULT 'E' CHECK (tipo IN ('E')),   -- E = e-mail
  remetente                varchar(200) NOT NULL,
  destinatario             varchar(4000) NOT NULL,   -- addresses separated by ";"
  assunto                  varchar(1000) NOT NULL,
  mensagem                 text NOT NULL,
  -- 0 waiting, 1 sent, 2 the mail service gave up (erro_envio says why)
  enviado                  smallint NOT NULL DEFAULT 0 CHECK (enviado IN (0, 1, 2)),
  data_envio               timestamp without time zone,
  erro_envio               varchar(4000),
  tabela                   varchar(100),
  chave                    varchar(100),
  codigo_empresa           integer REFERENCES orben_fis.empresa
);
ALTER SEQUENCE orben.sq_notificacao OWNED BY orben.notificacao.id_notificacao;
CREATE INDEX ix_notificacao_pendente ON orben.notificacao (data_criacao) WHERE enviado = 0;
CREATE INDEX ix_notificacao_chave ON orben.notificacao (tabela, chave);

CREATE SEQUENCE orben.sq_notificacao_anexo;
CREATE TABLE orben.notificacao_anexo (
  id_notificacao_anexo  bigint PRIMARY KEY DEFAULT nextval('orben.sq_notificacao_anexo'),
  id_notificacao        bigint NOT NULL REFERENCES orben.notificacao ON DELETE CASCADE,
  anexo                 bytea NOT NULL,
  nome_arquivo          varchar(255) NOT NULL
);
ALTER SEQUENCE orben.sq_notificacao_anexo OWNED BY orben.notificacao_anexo.id_notificacao_anexo;
CREATE INDEX ix_notificacao_anexo ON orben.notificacao_anexo (id_notificacao);
