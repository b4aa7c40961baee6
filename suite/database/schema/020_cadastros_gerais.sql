-- General registers: cities, companies and the users' companies, the shared register of
-- persons and firms (entities) with their roles and e-mail addresses, employees,
-- currencies and indexes with their daily values, cost objects, budget commitments and
-- ledger accounts.

-- ---------------------------------------------------------------------------------------
-- Cities and companies
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_fin.cidade (
  id_cidade     integer PRIMARY KEY,
  descricao     varchar(100) NOT NULL,
  uf            char(2) NOT NULL,
  codigo_ibge   integer UNIQUE,
  codigo_pais   integer NOT NULL DEFAULT 1058
);
CREATE INDEX ix_cidade_descricao ON orben_fin.cidade (upper(descricao));

CREATE TABLE orben_fis.empresa (
  codigo_empresa                 integer PRIMARY KEY CHECK (codigo_empresa > 0),
  razao_social                   varchar(100) NOT NULL,
  nome_fantasia                  varchar(100),
  cgc                            varchar(14) NOT NULL,           -- CNPJ, digits only
  inscricao_estadual             varchar(20),
  endereco                       varchar(100),
  numero                         varchar(10),
  complemento                    varchar(60),
  bairro                         varchar(60),
  cep                            varchar(8),
  cidade                         varchar(100),
  uf                             char(2),
  id_cidade                      integer REFERENCES orben_fin.cidade,
  fone                           varchar(20),
  fax                            varchar(20),
  e_mail                         varchar(200),
  e_mail_comprador               varchar(200),
  -- outgoing mail of the company (read by the suite's mail service)
  smtp                           varchar(200),
  porta                          integer,
  pop3                           varchar(200),
  possui_conexao_segura_ssl      smallint NOT NULL DEFAULT 0 CHECK (possui_conexao_segura_ssl IN (0, 1)),
  utiliza_autenticacao_servidor  smallint NOT NULL DEFAULT 0 CHECK (utiliza_autenticacao_servidor IN (0, 1)),
  -- The mail service's own credential; the purchasing screens never read or show it.
  senha_autenticacao             varchar(100),
  gravar_senha_autenticacao      smallint NOT NULL DEFAULT 0 CHECK (gravar_senha_autenticacao IN (0, 1)),
  logotipo                       bytea,
  ativa                          smallint NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
  CONSTRAINT ck_empresa_cgc CHECK (cgc ~ '^[0-9]{14}$')
);

-- Branches: codigo_empresa_filial is a branch of the head company codigo_empresa.
CREATE TABLE orben_fis.filial (
  codigo_empresa         integer NOT NULL REFERENCES orben_fis.empresa,
  codigo_empresa_filial  integer NOT NULL REFERENCES orben_fis.empresa,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial),
  CHECK (codigo_empresa <> codigo_empresa_filial)
);
CREATE INDEX ix_filial_filial ON orben_fis.filial (codigo_empresa_filial);

-- The companies each database user may work with.
CREATE TABLE orben.usuario_empresa (
  usuario         varchar(60) NOT NULL CHECK (usuario = upper(usuario)),
  codigo_empresa  integer NOT NULL REFERENCES orben_fis.empresa ON DELETE CASCADE,
  PRIMARY KEY (usuario, codigo_empresa)
);
-- Sessions read which companies they may use; they must not be able to add one.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON orben.usuario_empresa FROM orben_user;

CREATE VIEW orben.empresas_permitidas AS
  SELECT ue.codigo_empresa
    FROM orben.usuario_empresa ue
   WHERE ue.usuario = orben.usuario_atual();

-- ---------------------------------------------------------------------------------------
-- Entities: the shared register behind suppliers, customers, carriers and employees
-- ---------------------------------------------------------------------------------------

CREATE SEQUENCE orben_ven.sq_entidade;
CREATE TABLE orben_ven.entidade (
  id_entidade      integer PRIMARY KEY DEFAULT nextval('orben_ven.sq_entidade'),
  codigo_entidade  integer,
  nome             varchar(100) NOT NULL,
  fantasia         varchar(100),
  tipo_pessoa      char(1) NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('J', 'F')),
  cgc              varchar(14),                  -- CNPJ (firm) or CPF (person), digits
  fone             varchar(20),
  fax              varchar(20),
  e_mail           varchar(200),
  ativa            smallint NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
  data_cadastro    timestamp without time zone NOT NULL DEFAULT orben.sysdate()
);
ALTER SEQUENCE orben_ven.sq_entidade OWNED BY orben_ven.entidade.id_entidade;
CREATE INDEX ix_entidade_nome ON orben_ven.entidade (upper(nome));
CREATE INDEX ix_entidade_cgc ON orben_ven.entidade (cgc);

CREATE VIEW orben_ven.v_entidade AS
  SELECT e.id_entidade, e.codigo_entidade, e.nome, e.fantasia, e.tipo_pessoa, e.cgc,
         e.fone, e.fax, e.e_mail, e.ativa, e.data_cadastro
    FROM orben_ven.entidade e;

-- Roles an entity plays (codes fixed by the suite).
CREATE TABLE orben_ven.tipo_entidade (
  id_tipo_entidade      integer PRIMARY KEY,
  codigo_tipo_entidade  integer NOT NULL UNIQUE,
  descricao             varchar(60) NOT NULL
);
INSERT INTO orben_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES
  (1, 1, 'Cliente'), (2, 2, 'Representante'), (3, 3, 'Fornecedor'),
  (4, 4, 'Transportadora'), (7, 7, 'Funcionário');

CREATE TABLE orben_ven.relacionamento_entidade (
  id_entidade       integer NOT NULL REFERENCES orben_ven.entidade ON DELETE CASCADE,
  id_tipo_entidade  integer NOT NULL REFERENCES orben_ven.tipo_entidade,
  PRIMARY KEY (id_entidade, id_tipo_entidade)
);

-- E-mail addresses of an entity by kind: FI Financeiro, FA Faturamento, CO Comercial,
-- EX Exportação, PE Pessoal, CP Compras, TA Transferência de arquivos. No kind reads PE.
CREATE SEQUENCE orben_ven.sq_entidade_email;
CREATE TABLE orben_ven.entidade_email (
  id_entidade_email  integer PRIMARY KEY DEFAULT nextval('orben_ven.sq_entidade_email'),
  id_entidade        integer NOT NULL REFERENCES orben_ven.entidade ON DELETE CASCADE,
  tipo_mail          varchar(2) CHECK (tipo_mail IN ('FI', 'FA', 'CO', 'EX', 'PE', 'CP', 'TA')),
  email              varchar(200) NOT NULL
);
ALTER SEQUENCE orben_ven.sq_entidade_email OWNED BY orben_ven.entidade_email.id_entidade_email;
CREATE UNIQUE INDEX uk_entidade_email
  ON orben_ven.entidade_email (id_entidade, COALESCE(tipo_mail, 'PE'), lower(email));

-- Customers, sales representatives and carriers (the other roles of an entity).
CREATE TABLE orben_fin.representante (
  codigo_representante  integer PRIMARY KEY,
  id_entidade           integer NOT NULL UNIQUE REFERENCES orben_ven.entidade,
  nome                  varchar(100) NOT NULL,
  comissao              numeric(7, 4) NOT NULL DEFAULT 0,
  ativo                 smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE orben_fin.cliente (
  codigo_cliente        integer PRIMARY KEY,
  id_entidade           integer NOT NULL UNIQUE REFERENCES orben_ven.entidade,
  razao_social          varchar(100) NOT NULL,
  nome_fantasia         varchar(100),
  cgc                   varchar(14),
  tipo_pessoa           char(1) NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('J', 'F')),
  id_cidade             integer REFERENCES orben_fin.cidade,
  codigo_representante  integer REFERENCES orben_fin.representante,
  situacao              char(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'B', 'I'))
);

CREATE TABLE orben_ven.transportadora (
  codigo_transportadora integer PRIMARY KEY,
  id_entidade           integer NOT NULL UNIQUE REFERENCES orben_ven.entidade,
  razao_social          varchar(100) NOT NULL,
  cgc                   varchar(14),
  id_cidade             integer REFERENCES orben_fin.cidade,
  ativa                 smallint NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1))
);

-- ---------------------------------------------------------------------------------------
-- Cost objects, budget commitments and ledger accounts
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_ger.objeto_custo (
  codigo_objeto_custo  integer PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  codigo_empresa       integer REFERENCES orben_fis.empresa,
  ativo                smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE orben_ger.empenho (
  codigo_empenho            bigint PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  ativo                     smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  tipo_empenho_financeiro   smallint NOT NULL DEFAULT 1 CHECK (tipo_empenho_financeiro IN (0, 1))
);

-- Chart of accounts. conta is the number users type (equal to a commitment code under
-- the unified chart); an account with sub-accounts is a summary account and is never
-- charged.
CREATE TABLE orben_fis.conta_contabil (
  codigo_conta_contabil      integer PRIMARY KEY,
  conta                      bigint NOT NULL,
  descricao                  varchar(100) NOT NULL,
  codigo_empresa             integer NOT NULL REFERENCES orben_fis.empresa,
  codigo_conta_contabil_pai  integer REFERENCES orben_fis.conta_contabil,
  possui_centro_custo        smallint NOT NULL DEFAULT 0 CHECK (possui_centro_custo IN (0, 1)),
  ativa                      smallint NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
  UNIQUE (codigo_empresa, conta)
);
CREATE INDEX ix_conta_contabil_conta ON orben_fis.conta_contabil (conta);
CREATE INDEX ix_conta_contabil_pai ON orben_fis.conta_contabil (codigo_conta_contabil_pai);

-- The cost objects an account may be charged with ("Tabela de Rateio").
CREATE TABLE orben_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil  integer NOT NULL REFERENCES orben_fis.conta_contabil ON DELETE CASCADE,
  codigo_objeto_custo    integer NOT NULL REFERENCES orben_ger.objeto_custo,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

-- ---------------------------------------------------------------------------------------
-- Employees
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_rh.funcionario (
  codigo_funcionario              integer PRIMARY KEY,
  nome                            varchar(100) NOT NULL,
  cpf                             varchar(11),
  username                        varchar(60),          -- database user, matched ignoring case
  id_entidade                     integer REFERENCES orben_ven.entidade,
  codigo_empresa                  integer REFERENCES orben_fis.empresa,
  codigo_objeto_custo             integer REFERENCES orben_ger.objeto_custo,
  permite_prorrogar_entr_venc     smallint NOT NULL DEFAULT 0 CHECK (permite_prorrogar_entr_venc IN (0, 1)),
  alterar_empenho_solicit_compra  smallint NOT NULL DEFAULT 0 CHECK (alterar_empenho_solicit_compra IN (0, 1)),
  ativo                           smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  CONSTRAINT ck_funcionario_cpf CHECK (cpf ~ '^[0-9]{11}$')
);
CREATE UNIQUE INDEX uk_funcionario_username ON orben_rh.funcionario (upper(trim(username)));
CREATE INDEX ix_funcionario_nome ON orben_rh.funcionario (upper(nome));

-- Further cost objects an employee may charge, besides the employee's own.
CREATE TABLE orben_ger.objeto_custo_funcionario (
  codigo_objeto_custo  integer NOT NULL REFERENCES orben_ger.objeto_custo,
  codigo_funcionario   integer NOT NULL REFERENCES orben_rh.funcionario ON DELETE CASCADE,
  PRIMARY KEY (codigo_funcionario, codigo_objeto_custo)
);

-- Approval history of documents in the suite's workflow (id_tabela_base 2 = purchase
-- orders, chave = the order's sequential number; resposta A approved, R rejected).
CREATE SEQUENCE orben_ger.sq_historico_workflow;
CREATE TABLE orben_ger.historico_workflow (
  id_historico_workflow  integer PRIMARY KEY DEFAULT nextval('orben_ger.sq_historico_workflow'),
  id_tabela_base         integer NOT NULL,
  chave                  bigint NOT NULL,
  usuario                varchar(60) NOT NULL,
  data                   timestamp without time zone NOT NULL DEFAULT orben.sysdate(),
  resposta               char(1) CHECK (resposta IN ('A', 'R')),
  observacao             varchar(1000)
);
ALTER SEQUENCE orben_ger.sq_historico_workflow OWNED BY orben_ger.historico_workflow.id_historico_workflow;
CREATE INDEX ix_historico_workflow ON orben_ger.historico_workflow (id_tabela_base, chave, data);

-- ---------------------------------------------------------------------------------------
-- Currencies and indexes
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_fin.indice (
  codigo_indice  integer PRIMARY KEY,
  descricao      varchar(60) NOT NULL,
  cifra          varchar(5) NOT NULL,          -- currency symbol
  moeda          smallint NOT NULL DEFAULT 1 CHECK (moeda IN (0, 1))   -- 0 = an index, not a currency
);

-- Value of an index on a day, in the company's own currency. Days without a quotation
-- (weekends, holidays) take the latest earlier value.
CREATE TABLE orben_fin.indice_valor (
  codigo_indice  integer NOT NULL REFERENCES orben_fin.indice,
  data           date NOT NULL,
  valor          numeric(18, 8) NOT NULL CHECK (valor > 0),
  PRIMARY KEY (codigo_indice, data)
);

-- Days without banking business, for the moving of due dates (codigo_empresa empty: a
-- holiday of every company).
CREATE TABLE orben_fin.feriado (
  id_feriado      integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  data            date NOT NULL,
  descricao       varchar(100) NOT NULL,
  codigo_empresa  integer REFERENCES orben_fis.empresa
);
CREATE UNIQUE INDEX uk_feriado ON orben_fin.feriado (data, COALESCE(codigo_empresa, 0));
