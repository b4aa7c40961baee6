-- Payables: kinds of titles and settlements, payable titles and their payments, the
-- financial parameters of payments per company, and the credits held with suppliers
-- after goods were returned to them, with the payments that identify them.

CREATE TABLE orben_fin.tipo_baixa (
  codigo_tipo_baixa  integer PRIMARY KEY,
  descricao          varchar(60) NOT NULL
);

CREATE TABLE orben_fin.especie_titulo (
  sequencial_especie_titulo  integer PRIMARY KEY,
  codigo_especie             varchar(5) NOT NULL UNIQUE,
  descricao                  varchar(60) NOT NULL
);

CREATE SEQUENCE orben_fin.sq_titulo_pagar;
CREATE TABLE orben_fin.titulo_pagar (
  sequencial_titulo_pagar    integer PRIMARY KEY DEFAULT nextval('orben_fin.sq_titulo_pagar'),
  numero_titulo              varchar(30) NOT NULL,
  numero_titulo_banco        varchar(60),          -- bar code / bank number
  codigo_empresa             integer NOT NULL REFERENCES orben_fis.empresa,
  codigo_empresa_local       integer NOT NULL REFERENCES orben_fis.empresa,
  codigo_fornecedor          integer NOT NULL REFERENCES orben_mat.fornecedor,
  codigo_indice              integer NOT NULL DEFAULT 1 REFERENCES orben_fin.indice,
  sequencial_especie_titulo  integer NOT NULL REFERENCES orben_fin.especie_titulo,
  valor                      numeric(15, 2) NOT NULL CHECK (valor > 0),
  data_emissao               timestamp without time zone NOT NULL,
  data_vencimento            timestamp without time zone NOT NULL,
  data_vencimento_original   timestamp without time zone NOT NULL,
  data_baixa                 timestamp without time zone,        -- empty = open
  data_desconto              timestamp without time zone,        -- discount granted until this day
  desconto                   numeric(15, 4),
  tipo_desconto              char(1) CHECK (tipo_desconto IN ('P', 'V')),
  desconto_diario            numeric(15, 4),
  despesas                   numeric(15, 2),
  valor_juros                numeric(15, 2),
  multa                      numeric(15, 2),
  mora_diaria                numeric(15, 4),
  abatimento                 numeric(15, 2)
);
ALTER SEQUENCE orben_fin.sq_titulo_pagar OWNED BY orben_fin.titulo_pagar.sequencial_titulo_pagar;
CREATE INDEX ix_titulo_pagar_aberto ON orben_fin.titulo_pagar (codigo_fornecedor, codigo_empresa_local)
  WHERE data_baixa IS NULL;
CREATE INDEX ix_titulo_pagar_numero ON orben_fin.titulo_pagar (numero_titulo);
CREATE INDEX ix_titulo_pagar_banco ON orben_fin.titulo_pagar (numero_titulo_banco);

CREATE SEQUENCE orben_fin.sq_pagamento_fatura;
CREATE TABLE orben_fin.pagamento_fatura (
  id_pagamento_fatura      integer PRIMARY KEY DEFAULT nextval('orben_fin.sq_pagamento_fatura'),
  sequencial_titulo_pagar  integer NOT NULL REFERENCES orben_fin.titulo_pagar,
  codigo_tipo_baixa        integer NOT NULL REFERENCES orben_fin.tipo_baixa,
  data                     timestamp without time zone NOT NULL,
  valor_bruto              numeric(15, 2) NOT NULL,
  valor_liquido            numeric(15, 2) NOT NULL,
  acrescimo1               numeric(15, 2) NOT NULL DEFAULT 0,
  acrescimo2               numeric(15, 2) NOT NULL DEFAULT 0,
  desconto1                numeric(15, 2) NOT NULL DEFAULT 0,
  desconto2                numeric(15, 2) NOT NULL DEFAULT 0,
  conta_acrescimo1         integer REFERENCES orben_fis.conta_contabil,
  conta_acrescimo2         integer REFERENCES orben_fis.conta_contabil,
  conta_desconto1          integer REFERENCES orben_fis.conta_contabil,
  conta_desconto2          integer REFERENCES orben_fis.conta_contabil,
  usuario                  varchar(60) NOT NULL DEFAULT orben.usuario_atual()
);
ALTER SEQUENCE orben_fin.sq_pagamento_fatura OWNED BY orben_fin.pagamento_fatura.id_pagamento_fatura;
CREATE INDEX ix_pagamento_fatura_titulo ON orben_fin.pagamento_fatura (sequencial_titulo_pagar);

-- Financial parameters of payments per company: default ledger account numbers of the
-- two surcharges and two discounts, which title amounts feed each of them, and whether
-- the user may change each value and account.
CREATE TABLE orben_fin.parametros (
  codigo_empresa                      integer PRIMARY KEY REFERENCES orben_fis.empresa,
  pag_acrescimo1                      bigint,
  pag_acrescimo2                      bigint,
  pag_desconto1                       bigint,
  pag_desconto2                       bigint,
  pag_acrescimo1_multa                smallint NOT NULL DEFAULT 0 CHECK (pag_acrescimo1_multa IN (0, 1)),
  pag_acrescimo1_mora                 smallint NOT NULL DEFAULT 0 CHECK (pag_acrescimo1_mora IN (0, 1)),
  pag_acrescimo1_outros               smallint NOT NULL DEFAULT 0 CHECK (pag_acrescimo1_outros IN (0, 1)),
  pag_acrescimo2_multa                smallint NOT NULL DEFAULT 0 CHECK (pag_acrescimo2_multa IN (0, 1)),
  pag_acrescimo2_mora                 smallint NOT NULL DEFAULT 0 CHECK (pag_acrescimo2_mora IN (0, 1)),
  pag_acrescimo2_outros               smallint NOT NULL DEFAULT 0 CHECK (pag_acrescimo2_outros IN (0, 1)),
  pag_desconto1_desconto_ate          smallint NOT NULL DEFAULT 0 CHECK (pag_desconto1_desconto_ate IN (0, 1)),
  pag_desconto1_abatimento            smallint NOT NULL DEFAULT 0 CHECK (pag_desconto1_abatimento IN (0, 1)),
  pag_desconto1_desconto_diario       smallint NOT NULL DEFAULT 0 CHECK (pag_desconto1_desconto_diario IN (0, 1)),
  pag_desconto2_desconto_ate          smallint NOT NULL DEFAULT 0 CHECK (pag_desconto2_desconto_ate IN (0, 1)),
  pag_desconto2_abatimento            smallint NOT NULL DEFAULT 0 CHECK (pag_desconto2_abatimento IN (0, 1)),
  pag_desconto2_desconto_diario       smallint NOT NULL DEFAULT 0 CHECK (pag_desconto2_desconto_diario IN (0, 1)),
  pag_acrescimo1_permite_conta        smallint NOT NULL DEFAULT 1 CHECK (pag_acrescimo1_permite_conta IN (0, 1)),
  pag_acrescimo1_permite_valor        smallint NOT NULL DEFAULT 1 CHECK (pag_acrescimo1_permite_valor IN (0, 1)),
  pag_acrescimo2_permite_conta        smallint NOT NULL DEFAULT 1 CHECK (pag_acrescimo2_permite_conta IN (0, 1)),
  pag_acrescimo2_permite_valor        smallint NOT NULL DEFAULT 1 CHECK (pag_acrescimo2_permite_valor IN (0, 1)),
  pag_desconto1_permite_conta         smallint NOT NULL DEFAULT 1 CHECK (pag_desconto1_permite_conta IN (0, 1)),
  pag_desconto1_permite_valor         smallint NOT NULL DEFAULT 1 CHECK (pag_desconto1_permite_valor IN (0, 1)),
  pag_desconto2_permite_conta         smallint NOT NULL DEFAULT 1 CHECK (pag_desconto2_permite_conta IN (0, 1)),
  pag_desconto2_permite_valor         smallint NOT NULL DEFAULT 1 CHECK (pag_desconto2_permite_valor IN (0, 1))
);

-- A credit held with a supplier after a return of goods. It is identified (date and user
-- set) exactly while the net value of its linked payments equals its value.
CREATE SEQUENCE orben_fin.sq_credito_pagar;
CREATE TABLE orben_fin.credito_pagar (
  id_credito_pagar        integer PRIMARY KEY DEFAULT nextval('orben_fin.sq_credito_pagar'),
  codigo_fornecedor       integer NOT NULL REFERENCES orben_mat.fornecedor,
  codigo_tipo_baixa       integer NOT NULL REFERENCES orben_fin.tipo_baixa,
  id_nota_devolucao       integer NOT NULL UNIQUE REFERENCES orben_mat.nota_devolucao,
  data                    timestamp without time zone NOT NULL,
  valor                   numeric(15, 2) NOT NULL CHECK (valor > 0),
  data_identificacao      timestamp without time zone,        -- empty = pending
  usuario_identificacao   varchar(60),
  CONSTRAINT ck_credito_pagar_identificacao
    CHECK ((data_identificacao IS NULL) = (usuario_identificacao IS NULL))
);
ALTER SEQUENCE orben_fin.sq_credito_pagar OWNED BY orben_fin.credito_pagar.id_credito_pagar;
CREATE INDEX ix_credito_pagar_fornecedor ON orben_fin.credito_pagar (codigo_fornecedor, data);
CREATE INDEX ix_credito_pagar_pendente ON orben_fin.credito_pagar (codigo_fornecedor)
  WHERE data_identificacao IS NULL;

CREATE SEQUENCE orben_fin.sq_credito_pagar_identificado;
CREATE TABLE orben_fin.credito_pagar_identificado (
  id_credito_pagar_identificado  integer PRIMARY KEY DEFAULT nextval('orben_fin.sq_credito_pagar_identificado'),
  id_credito_pagar               integer NOT NULL REFERENCES orben_fin.credito_pagar,
  id_pagamento_fatura            integer NOT NULL UNIQUE REFERENCES orben_fin.pagamento_fatura,
  UNIQUE (id_credito_pagar, id_pagamento_fatura)
);
ALTER SEQUENCE orben_fin.sq_credito_pagar_identificado OWNED BY orben_fin.credito_pagar_identificado.id_credito_pagar_identificado;
