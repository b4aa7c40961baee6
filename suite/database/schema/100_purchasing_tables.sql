-- Purchasing: processes, their quotation among suppliers, offers, winners, purchase orders,
-- deliveries, instalments, purchase payment conditions and the company's purchasing
-- parameters. Master data (companies, suppliers, materials, units, currencies, payment
-- forms, delivery places, contracts, BRC homologations) and purchase requests are defined
-- by the files before this one; this file adds the link from a request to its process.
--
-- Stored routines of purchasing live in 110_* (status) and 120_* (packages).

-- ---------------------------------------------------------------------------------------
-- Package schemas of purchasing
-- ---------------------------------------------------------------------------------------

CREATE SCHEMA IF NOT EXISTS pkg_cotacao_compra            AUTHORIZATION orben;
CREATE SCHEMA IF NOT EXISTS pkg_cotacao_compra_material   AUTHORIZATION orben;
CREATE SCHEMA IF NOT EXISTS pkg_cotacao_compra_fornecedor AUTHORIZATION orben;

DO $$
DECLARE s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['pkg_cotacao_compra','pkg_cotacao_compra_material',
                           'pkg_cotacao_compra_fornecedor']
  LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO orben_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I
                      GRANT EXECUTE ON FUNCTIONS TO orben_user', s);
  END LOOP;
END $$;

-- ---------------------------------------------------------------------------------------
-- Sequences the screens draw from (by name) and those behind the database's own keys
-- ---------------------------------------------------------------------------------------

CREATE SEQUENCE orben_mat.sq_numero_processo_compra;
CREATE SEQUENCE orben_mat.sq_cotacao_compra;
CREATE SEQUENCE orben_mat.sq_cotacao_compra_fornecedor;
CREATE SEQUENCE orben_mat.sq_cotacao_compra_forma_pagar;
CREATE SEQUENCE orben_mat.sq_condicao_pagamento_compra;
CREATE SEQUENCE orben_mat.sq_condicao_pagamento_compra_i;
-- Request sequences belong with the request tables; created here only if they are missing
-- so that the purchasing screens find every sequence they name.
CREATE SEQUENCE IF NOT EXISTS orben_mat.sq_solicitacao_compra;
CREATE SEQUENCE IF NOT EXISTS orben_mat.sq_solicitacao_compra_anexos;

CREATE SEQUENCE orben_mat.sq_cotacao_compra_material;
CREATE SEQUENCE orben_mat.sq_cotacao_compra_material_log;
CREATE SEQUENCE orben_mat.sq_hist_alt_cotacao_compra;
CREATE SEQUENCE orben_mat.sq_cotacao_compra_justificativa;
CREATE SEQUENCE orben_mat.sq_numero_ordem_compra;
CREATE SEQUENCE orben_mat.sq_sequencial_ordem_compra;
CREATE SEQUENCE orben_mat.sq_item_compra;
CREATE SEQUENCE orben_mat.sq_aprovacao_ordem_compra;
CREATE SEQUENCE orben_mat.sq_parametro_materiais;
CREATE SEQUENCE orben_mat.sq_param_cotacao_participante;

-- ---------------------------------------------------------------------------------------
-- Purchasing parameters of a company
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_mat.parametro_materiais (
  id_parametro_materiais        integer PRIMARY KEY
                                DEFAULT nextval('orben_mat.sq_parametro_materiais'),
  codigo_empresa                integer NOT NULL
                                CONSTRAINT fk_parametro_materiais_empresa
                                REFERENCES orben_fis.empresa (codigo_empresa),
  permite_varios_vencedores     smallint NOT NULL DEFAULT 0
                                CHECK (permite_varios_vencedores IN (0, 1)),
  utiliza_processo_web          smallint NOT NULL DEFAULT 0,
  url_processo_web              varchar(1000),
  url_criptografia_cotacao      varchar(1000),
  link_cotacao_web              varchar(1000),
  utiliza_normativa_brc         smallint NOT NULL DEFAULT 0
                                CHECK (utiliza_normativa_brc IN (0, 1)),
  -- 'D' = days; any other value = percentage of the average payment days
  tipo_tolerancia_prazo_pagto   varchar(1),
  valor_tolerancia_prazo_pagto  numeric NOT NULL DEFAULT 0,
  -- 'E' or empty: from emission; 'A': from approval; 'V': from sending
  metodo_calc_prazo_entrega_oc  varchar(1),
  formato_assunto_mail          varchar(1000),
  formato_mensagem_mail         varchar(4000),
  formato_assunto_web           varchar(1000),
  formato_mensagem_web          varchar(4000),
  assunto_mail_ordem_compra     varchar(1000),
  mensagem_mail_ordem_compra    varchar(4000),
  id_auto_texto_cotacao         integer,
  id_auto_texto_ordem_compra    integer,
  id_auto_texto_processo_web    integer,
  -- 'D' prints the instalments' due dates on the order, anything else their days
  imprime_prazo_pgto_oc         varchar(1),
  tamanho_maximo_anexo          numeric NOT NULL DEFAULT 0,   -- megabytes
  CONSTRAINT uk_parametro_materiais_empresa UNIQUE (codigo_empresa)
);

CREATE TABLE orben_mat.parametro_cotacao_participante (
  id_param_cotacao_participante integer PRIMARY KEY
                                DEFAULT nextval('orben_mat.sq_param_cotacao_participante'),
  id_parametro_materiais        integer NOT NULL
                                CONSTRAINT fk_param_cot_part_parametro
                                REFERENCES orben_mat.parametro_materiais ON DELETE CASCADE,
  valor_inicial                 numeric NOT NULL,
  valor_final                   numeric NOT NULL,
  quantidade_participante       integer NOT NULL CHECK (quantidade_participante >= 0),
  CONSTRAINT ck_param_cot_part_faixa CHECK (valor_final >= valor_inicial)
);
CREATE INDEX ix_param_cot_part_parametro
  ON orben_mat.parametro_cotacao_participante (id_parametro_materiais);

-- ---------------------------------------------------------------------------------------
-- Payment conditions of purchases and their instalments
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra  integer PRIMARY KEY
                                DEFAULT nextval('orben_mat.sq_condicao_pagamento_compra'),
  descricao                     varchar(200) NOT NULL,
  desconto                      numeric NOT NULL DEFAULT 0,   -- percentage
  -- empty: usable with every supplier
  codigo_fornecedor             integer
                                CONSTRAINT fk_condicao_pagto_compra_fornecedor
                                REFERENCES orben_mat.fornecedor (codigo_fornecedor)
);
CREATE INDEX ix_condicao_pagto_compra_fornecedor
  ON orben_mat.condicao_pagamento_compra (codigo_fornecedor);

CREATE TABLE orben_mat.condicao_pagamento_compra_item (
  id_condicao_pagamento_compra_i integer PRIMARY KEY
                                 DEFAULT nextval('orben_mat.sq_condicao_pagamento_compra_i'),
  id_condicao_pagamento_compra   integer NOT NULL
                                 CONSTRAINT fk_condicao_pagto_item_condicao
                                 REFERENCES orben_mat.condicao_pagamento_compra ON DELETE CASCADE,
  codigo_forma_pagamento         integer NOT NULL
                                 CONSTRAINT fk_condicao_pagto_item_forma
                                 REFERENCES orben_mat.forma_pagamento (codigo_forma_pagamento),
  percentual_pagamento           numeric NOT NULL DEFAULT 0
                                 CHECK (percentual_pagamento BETWEEN 0 AND 100),
  -- fixed due date, for payment forms whose instalments carry their own date
  data                           timestamp without time zone
);
CREATE INDEX ix_condicao_pagto_item_condicao
  ON orben_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra);

-- ---------------------------------------------------------------------------------------
-- Purchase process and its quotation
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_mat.processo_compra (
  ano_processo              integer NOT NULL CHECK (ano_processo BETWEEN 1000 AND 9999),
  numero_processo           integer NOT NULL,
  data_abertura             timestamp without time zone NOT NULL,
  data_encerramento         timestamp without time zone,
  descricao                 varchar(500),
  -- 'D' while being quoted, 'E' once released for approval
  situacao                  varchar(1) NOT NULL DEFAULT 'D' CHECK (situacao IN ('D', 'E')),
  codigo_usuario            varchar(60) NOT NULL DEFAULT orben.usuario_atual(),
  codigo_empresa            integer NOT NULL
                            CONSTRAINT fk_processo_compra_empresa
                            REFERENCES orben_fis.empresa (codigo_empresa),
  sequencial_local_entrega  integer
                            CONSTRAINT fk_processo_compra_local
                            REFERENCES orben_mat.local_entrega (sequencial_local_entrega),
  pos_for1                  integer,
  pos_for2                  integer,
  pos_for3                  integer,
  pos_for4                  integer,
  pos_for5                  integer,
  redespacho                smallint NOT NULL DEFAULT 0 CHECK (redespacho IN (0, 1)),
  CONSTRAINT pk_processo_compra PRIMARY KEY (ano_processo, numero_processo),
  CONSTRAINT uk_processo_compra_numero UNIQUE (numero_processo)
);
-- The list reads one company's processes of a period.
CREATE INDEX ix_processo_compra_empresa_data
  ON orben_mat.processo_compra (codigo_empresa, data_abertura);

CREATE TABLE orben_mat.cotacao_compra (
  id_cotacao_compra  bigint PRIMARY KEY DEFAULT nextval('orben_mat.sq_cotacao_compra'),
  ano_processo       integer NOT NULL,
  numero_processo    integer NOT NULL,
  CONSTRAINT fk_cotacao_compra_processo FOREIGN KEY (ano_processo, numero_processo)
    REFERENCES orben_mat.processo_compra (ano_processo, numero_processo),
  CONSTRAINT uk_cotacao_compra_processo UNIQUE (ano_processo, numero_processo)
);

-- Changes of a quotation's terms made after its offers were closed; written by the
-- participation trigger (see 120_*), read by the extension-history dialog.
CREATE TABLE orben_mat.hist_alt_cotacao_compra (
  id_hist_alt_cotacao_compra  bigint PRIMARY KEY
                              DEFAULT nextval('orben_mat.sq_hist_alt_cotacao_compra'),
  id_cotacao_compra           bigint NOT NULL
                              CONSTRAINT fk_hist_alt_cotacao
                              REFERENCES orben_mat.cotacao_compra ON DELETE CASCADE,
  id_cotacao_compra_fornecedor bigint,
  data_alteracao              timestamp without time zone NOT NULL DEFAULT orben.sysdate(),
  usuario                     varchar(60) NOT NULL DEFAULT orben.usuario_atual(),
  nome_campo                  varchar(60) NOT NULL,
  valor_anterior              varchar(100),
  valor_atual                 varchar(100)
);
CREATE INDEX ix_hist_alt_cotacao_cotacao
  ON orben_mat.hist_alt_cotacao_compra (id_cotacao_compra);

CREATE TABLE orben_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor  bigint PRIMARY KEY
                                DEFAULT nextval('orben_mat.sq_cotacao_compra_fornecedor'),
  id_cotacao_compra             bigint NOT NULL
                                CONSTRAINT fk_cot_fornecedor_cotacao
                                REFERENCES orben_mat.cotacao_compra ON DELETE CASCADE,
  codigo_fornecedor             integer NOT NULL
                                CONSTRAINT fk_cot_fornecedor_fornecedor
                                REFERENCES orben_mat.fornecedor (codigo_fornecedor),
  ordem                         integer NOT NULL CHECK (ordem >= 1),
  codigo_moeda                  integer NOT NULL DEFAULT 1
                                CONSTRAINT fk_cot_fornecedor_moeda
                                REFERENCES orben_fin.indice (codigo_indice),
  desconto                      numeric DEFAULT 0,
  tipo_desconto                 varchar(1) DEFAULT 'P' CHECK (tipo_desconto IN ('P', 'V')),
  acrescimo                     numeric,
  tipo_acrescimo                varchar(1) CHECK (tipo_acrescimo IN ('P', 'V')),
  -- 'C' supplier pays (freight included), 'F' buyer pays VALOR_FRETE, 'R' buyer collects
  tipo_frete                    varchar(1) NOT NULL DEFAULT 'C'
                                CHECK (tipo_frete IN ('C', 'F', 'R')),
  valor_frete                   numeric DEFAULT 0,
  prazo_entrega                 integer,                     -- days
  sequencial_local_entrega      integer
                                CONSTRAINT fk_cot_fornecedor_local
                                REFERENCES orben_mat.local_entrega (sequencial_local_entrega),
  id_condicao_pagamento_compra  integer
                                CONSTRAINT fk_cot_fornecedor_condicao
                                REFERENCES orben_mat.condicao_pagamento_compra ON DELETE SET NULL,
  data_validade                 timestamp without time zone,
  valor_total                   numeric,
  encerrada                     smallint NOT NULL DEFAULT 0 CHECK (encerrada IN (0, 1)),
  encerrada_web                 smallint CHECK (encerrada_web IN (0, 1)),
  enviou_proposta               smallint NOT NULL DEFAULT 0 CHECK (enviou_proposta IN (0, 1)),
  -- 'I' printed, 'E' e-mail, 'W' web; empty reads as web
  formato_envio                 varchar(1) CHECK (formato_envio IN ('I', 'E', 'W', '')),
  observacao                    varchar(4000),
  observacao_fornecedor         varchar(4000),
  anexo                         bytea,
  nome_anexo                    varchar(500),
  -- carries ENCERRADA so that the process list counts a quotation's closed
  -- participations from the index alone
  CONSTRAINT uk_cot_fornecedor_fornecedor UNIQUE (id_cotacao_compra, codigo_fornecedor)
    INCLUDE (encerrada),
  -- checked at the end of each statement so that renumbering can shift positions
  CONSTRAINT uk_cot_fornecedor_ordem UNIQUE (id_cotacao_compra, ordem)
    DEFERRABLE INITIALLY IMMEDIATE
);
CREATE INDEX ix_cot_fornecedor_fornecedor
  ON orben_mat.cotacao_compra_fornecedor (codigo_fornecedor, data_validade);

CREATE TABLE orben_mat.cotacao_compra_forma_pagar (
  id_cotacao_compra_forma_pagar bigint PRIMARY KEY
                                DEFAULT nextval('orben_mat.sq_cotacao_compra_forma_pagar'),
  id_cotacao_compra_fornecedor  bigint NOT NULL
                                CONSTRAINT fk_cot_forma_pagar_fornecedor
                                REFERENCES orben_mat.cotacao_compra_fornecedor ON DELETE CASCADE,
  id_condicao_pagamento_compra  integer NOT NULL
                                CONSTRAINT fk_cot_forma_pagar_condicao
                                REFERENCES orben_mat.condicao_pagamento_compra ON DELETE CASCADE
);
CREATE INDEX ix_cot_forma_pagar_fornecedor
  ON orben_mat.cotacao_compra_forma_pagar (id_cotacao_compra_fornecedor);

-- Typed values may be left empty by the grid; the routines read empty as 0.
CREATE TABLE orben_mat.cotacao_compra_material (
  id_cotacao_compra_material    bigint PRIMARY KEY
                                DEFAULT nextval('orben_mat.sq_cotacao_compra_material'),
  id_cotacao_compra_fornecedor  bigint NOT NULL
                                CONSTRAINT fk_cot_material_fornecedor
                                REFERENCES orben_mat.cotacao_compra_fornecedor ON DELETE CASCADE,
  codigo_material               integer NOT NULL
                                CONSTRAINT fk_cot_material_material
                                REFERENCES orben_mat.material (codigo_material),
  codigo_unidade_medida         varchar(10)
                                CONSTRAINT fk_cot_material_unidade
                                REFERENCES orben_mat.unidade_medida (codigo_unidade_medida),
  quantidade                    numeric NOT NULL DEFAULT 0,  -- to be bought from this supplier
  quantidade_compra             numeric DEFAULT 0,  -- offered
  valor_unitario                numeric DEFAULT 0,
  tipo_imposto                  varchar(1) NOT NULL DEFAULT 'P' CHECK (tipo_imposto IN ('P', 'V')),
  valor_imposto                 numeric DEFAULT 0,  -- IPI
  percentual_icms               numeric DEFAULT 0,
  valor_icms_st                 numeric DEFAULT 0,
  valor_acrescimo               numeric DEFAULT 0,
  valor_desconto                numeric DEFAULT 0,
  valor_total                   numeric DEFAULT 0,
  prazo_entrega                 integer DEFAULT 0,
  marca                         varchar(100),
  vencedor                      smallint NOT NULL DEFAULT 0 CHECK (vencedor IN (0, 1)),
  id_contrato_fornecedor_item   integer
                                CONSTRAINT fk_cot_material_contrato_item
                                REFERENCES orben_mat.contrato_fornecedor_item (id_contrato_fornecedor_item)
                                ON DELETE SET NULL,
  justificativa_quantidade      varchar(500),
  data_justificativa_qtd        timestamp without time zone,
  usuario_justificativa_qtd     varchar(60),
  CONSTRAINT uk_cot_material_fornecedor_material
    UNIQUE (id_cotacao_compra_fornecedor, codigo_material)
);
CREATE INDEX ix_cot_material_material
  ON orben_mat.cotacao_compra_material (codigo_material);

-- The log outlives its offer line (a line taken out of the quotation keeps its history,
-- with a last row for its removal): it names the line, its participation and material,
-- and goes only with the whole quotation. Rows are appended by the line's trigger (see
-- 120_*) and never changed but for the buyer's remark (172_*).
CREATE TABLE orben_mat.cotacao_compra_material_log (
  id_cotacao_compra_material_log bigint PRIMARY KEY
                                 DEFAULT nextval('orben_mat.sq_cotacao_compra_material_log'),
  id_cotacao_compra_material     bigint NOT NULL,
  data_alteracao                 timestamp without time zone NOT NULL DEFAULT orben.sysdate(),
  usuario                        varchar(60) NOT NULL DEFAULT orben.usuario_atual(),
  nome_campo                     varchar(60) NOT NULL,
  valor_anterior                 varchar(4000),
  valor_atual                    varchar(4000),
  observacao                     varchar(4000),
  id_cotacao_compra              bigint NOT NULL
                                 CONSTRAINT fk_cot_material_log_cotacao
                                 REFERENCES orben_mat.cotacao_compra ON DELETE CASCADE,
  id_cotacao_compra_fornecedor   bigint,
  codigo_material                integer
);
CREATE INDEX ix_cot_material_log_material
  ON orben_mat.cotacao_compra_material_log (id_cotacao_compra_material, data_alteracao);
CREATE INDEX ix_cot_material_log_cotacao ON orben_mat.cotacao_compra_material_log (id_cotacao_compra);

-- Why a buyer overrode the winner determination of an item (change of winner, winners
-- added or removed); one row per intervention.
CREATE TABLE orben_mat.cotacao_compra_justificativa (
  id_cotacao_compra_justificativa bigint PRIMARY KEY
                                  DEFAULT nextval('orben_mat.sq_cotacao_compra_justificativa'),
  id_cotacao_compra               bigint NOT NULL
                                  CONSTRAINT fk_cot_justificativa_cotacao
                                  REFERENCES orben_mat.cotacao_compra ON DELETE CASCADE,
  codigo_material                 integer NOT NULL
                                  CONSTRAINT fk_cot_justificativa_material
                                  REFERENCES orben_mat.material (codigo_material),
  -- 'M' winner changed, 'A' winners added or removed
  tipo                            varchar(1) NOT NULL CHECK (tipo IN ('M', 'A')),
  vencedores_anteriores           varchar(1000),   -- supplier codes, ", " separated
  vencedores_atuais               varchar(1000),
  justificativa                   varchar(4000) NOT NULL,
  usuario                         varchar(60) NOT NULL DEFAULT orben.usuario_atual(),
  data                            timestamp without time zone NOT NULL DEFAULT orben.sysdate()
);
CREATE INDEX ix_cot_justificativa_cotacao
  ON orben_mat.cotacao_compra_justificativa (id_cotacao_compra, codigo_material);

-- ---------------------------------------------------------------------------------------
-- Purchase orders
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_mat.ordem_compra (
  ano_ordem_compra              integer NOT NULL,
  numero_ordem_compra           integer NOT NULL,
  -- single-column key the approval workflow refers to
  sequencial_ordem_compra       bigint NOT NULL
                                DEFAULT nextval('orben_mat.sq_sequencial_ordem_compra'),
  ano_processo                  integer,
  numero_processo               integer,
  codigo_fornecedor             integer NOT NULL
                                CONSTRAINT fk_ordem_compra_fornecedor
                                REFERENCES orben_mat.fornecedor (codigo_fornecedor),
  codigo_empresa                integer NOT NULL
                                CONSTRAINT fk_ordem_compra_empresa
                                REFERENCES orben_fis.empresa (codigo_empresa),
  codigo_indice                 integer NOT NULL DEFAULT 1
                                CONSTRAINT fk_ordem_compra_indice
                                REFERENCES orben_fin.indice (codigo_indice),
  id_cotacao_compra_fornecedor  bigint
                                CONSTRAINT fk_ordem_compra_participacao
                                REFERENCES orben_mat.cotacao_compra_fornecedor ON DELETE SET NULL,
  id_condicao_pagamento_compra  integer
                                CONSTRAINT fk_ordem_compra_condicao
                                REFERENCES orben_mat.condicao_pagamento_compra ON DELETE SET NULL,
  data_emissao                  timestamp without time zone NOT NULL,
  -- 'S' approved, 'N' rejected, empty = not yet decided
  aprovado                      varchar(1) CHECK (aprovado IN ('S', 'N')),
  data_aprovado                 timestamp without time zone,
  enviada                       smallint NOT NULL DEFAULT 0 CHECK (enviada IN (0, 1)),
  data_envio                    timestamp without time zone,
  prazo_entrega                 integer,                       -- days
  previsao_entrega              timestamp without time zone,
  data_baixa                    timestamp without time zone,   -- written off
  tipo_frete                    varchar(1) NOT NULL DEFAULT 'C'
                                CHECK (tipo_frete IN ('C', 'F', 'R')),
  frete                         numeric NOT NULL DEFAULT 0,
  ipi                           numeric NOT NULL DEFAULT 0,    -- amount, sum of the lines' IPI
  desconto                      numeric NOT NULL DEFAULT 0,    -- percentage given on the offer
  acrescimos                    numeric NOT NULL DEFAULT 0,    -- percentage given on the offer
  valor_descontos               numeric NOT NULL DEFAULT 0,    -- amount
  valor_acrescimos              numeric NOT NULL DEFAULT 0,    -- amount
  valor_total                   numeric NOT NULL DEFAULT 0,
  sequencial_local_entrega      integer
                                CONSTRAINT fk_ordem_compra_local
                                REFERENCES orben_mat.local_entrega (sequencial_local_entrega),
  observacao                    varchar(4000),
  usuario_criacao               varchar(60) NOT NULL DEFAULT orben.usuario_atual(),
  CONSTRAINT pk_ordem_compra PRIMARY KEY (ano_ordem_compra, numero_ordem_compra),
  CONSTRAINT uk_ordem_compra_sequencial UNIQUE (sequencial_ordem_compra),
  CONSTRAINT fk_ordem_compra_processo FOREIGN KEY (ano_processo, numero_processo)
    REFERENCES orben_mat.processo_compra (ano_processo, numero_processo)
);
CREATE INDEX ix_ordem_compra_processo
  ON orben_mat.ordem_compra (ano_processo, numero_processo);
CREATE INDEX ix_ordem_compra_fornecedor
  ON orben_mat.ordem_compra (codigo_fornecedor);

CREATE TABLE orben_mat.item_compra (
  id_item_compra               bigint PRIMARY KEY DEFAULT nextval('orben_mat.sq_item_compra'),
  ano_ordem_compra             integer NOT NULL,
  numero_ordem_compra          integer NOT NULL,
  codigo_material              integer NOT NULL
                               CONSTRAINT fk_item_compra_material
                               REFERENCES orben_mat.material (codigo_material),
  codigo_unidade_medida        varchar(10)
                               CONSTRAINT fk_item_compra_unidade
                               REFERENCES orben_mat.unidade_medida (codigo_unidade_medida),
  quantidade                   numeric NOT NULL,
  quantidade_recebida          numeric NOT NULL DEFAULT 0,
  valor_unitario               numeric NOT NULL DEFAULT 0,
  percentual_ipi               numeric NOT NULL DEFAULT 0,
  percentual_icms              numeric NOT NULL DEFAULT 0,
  valor_icms_st                numeric NOT NULL DEFAULT 0,
  valor_total                  numeric NOT NULL DEFAULT 0,   -- quantity x unit price
  marca                        varchar(100),
  aprovado                     smallint NOT NULL DEFAULT 1 CHECK (aprovado IN (0, 1)),
  id_cotacao_compra_material   bigint
                               CONSTRAINT fk_item_compra_cotacao_material
                               REFERENCES orben_mat.cotacao_compra_material ON DELETE SET NULL,
  CONSTRAINT fk_item_compra_ordem FOREIGN KEY (ano_ordem_compra, numero_ordem_compra)
    REFERENCES orben_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) ON DELETE CASCADE
);
-- The quantities ride along so that the process list's status reads an order's lines from
-- the index alone.
CREATE INDEX ix_item_compra_ordem
  ON orben_mat.item_compra (ano_ordem_compra, numero_ordem_compra)
  INCLUDE (quantidade, quantidade_recebida);
CREATE INDEX ix_item_compra_material
  ON orben_mat.item_compra (codigo_material);

-- A goods receipt registered against an order. An order with deliveries cannot be deleted.
CREATE TABLE orben_mat.ordem_compra_entregue (
  ano_ordem_compra          integer NOT NULL,
  numero_ordem_compra       integer NOT NULL,
  sequencial_nota_entrada   integer NOT NULL
                            CONSTRAINT fk_ordem_entregue_nota
                            REFERENCES orben_mat.nota_entrada (sequencial_nota_entrada),
  CONSTRAINT pk_ordem_compra_entregue
    PRIMARY KEY (ano_ordem_compra, numero_ordem_compra, sequencial_nota_entrada),
  CONSTRAINT fk_ordem_entregue_ordem FOREIGN KEY (ano_ordem_compra, numero_ordem_compra)
    REFERENCES orben_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra)
);
CREATE INDEX ix_ordem_entregue_nota
  ON orben_mat.ordem_compra_entregue (sequencial_nota_entrada);

-- Approval decisions taken on an order (the approval screens live elsewhere in the suite).
CREATE TABLE orben_mat.aprovacao_ordem_compra (
  id_aprovacao_ordem_compra  bigint PRIMARY KEY
                             DEFAULT nextval('orben_mat.sq_aprovacao_ordem_compra'),
  ano_ordem_compra           integer NOT NULL,
  numero_ordem_compra        integer NOT NULL,
  usuario                    varchar(60) NOT NULL DEFAULT orben.usuario_atual(),
  data                       timestamp without time zone NOT NULL DEFAULT orben.sysdate(),
  aprovado                   varchar(1) NOT NULL CHECK (aprovado IN ('S', 'N')),
  observacao                 varchar(4000),
  CONSTRAINT fk_aprovacao_oc_ordem FOREIGN KEY (ano_ordem_compra, numero_ordem_compra)
    REFERENCES orben_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) ON DELETE CASCADE
);
CREATE INDEX ix_aprovacao_oc_ordem
  ON orben_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, data);

-- Instalments agreed at closing: one per process, supplier and payment form.
CREATE TABLE orben_mat.pagamento_compra (
  ano_processo            integer NOT NULL,
  numero_processo         integer NOT NULL,
  codigo_fornecedor       integer NOT NULL
                          CONSTRAINT fk_pagamento_compra_fornecedor
                          REFERENCES orben_mat.fornecedor (codigo_fornecedor),
  codigo_forma_pagamento  integer NOT NULL
                          CONSTRAINT fk_pagamento_compra_forma
                          REFERENCES orben_mat.forma_pagamento (codigo_forma_pagamento),
  data_vencimento         timestamp without time zone NOT NULL,
  valor_parcela           numeric NOT NULL,
  CONSTRAINT pk_pagamento_compra
    PRIMARY KEY (ano_processo, numero_processo, codigo_fornecedor, codigo_forma_pagamento),
  CONSTRAINT fk_pagamento_compra_processo FOREIGN KEY (ano_processo, numero_processo)
    REFERENCES orben_mat.processo_compra (ano_processo, numero_processo) ON DELETE CASCADE
);

-- ---------------------------------------------------------------------------------------
-- Requests gathered into a process
-- ---------------------------------------------------------------------------------------

-- Deleting a process frees its requests; deleting an order frees the requests it bought.
ALTER TABLE orben_mat.solicitacao_compra
  ADD CONSTRAINT fk_solicitacao_compra_processo FOREIGN KEY (ano_processo, numero_processo)
    REFERENCES orben_mat.processo_compra (ano_processo, numero_processo) ON DELETE SET NULL;
CREATE INDEX IF NOT EXISTS ix_solicitacao_compra_processo
  ON orben_mat.solicitacao_compra (ano_processo, numero_processo);

-- ---------------------------------------------------------------------------------------
-- Conditions of supply printed on purchase orders
-- ---------------------------------------------------------------------------------------

-- General conditions of a company.
CREATE TABLE orben_mat.alcada (
  id_alcada          integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  codigo_empresa     integer NOT NULL
                     CONSTRAINT fk_alcada_empresa REFERENCES orben_fis.empresa (codigo_empresa),
  codigo_alcada      integer NOT NULL,
  descricao          varchar(1000) NOT NULL,
  imprime            smallint NOT NULL DEFAULT 1 CHECK (imprime IN (0, 1)),
  CONSTRAINT uk_alcada UNIQUE (codigo_empresa, codigo_alcada)
);

-- Conditions of a company that apply to the materials of one family and group.
CREATE TABLE orben_mat.alcada_especial (
  id_alcada_especial      integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  codigo_empresa          integer NOT NULL
                          CONSTRAINT fk_alcada_especial_empresa
                          REFERENCES orben_fis.empresa (codigo_empresa),
  codigo_familia          integer NOT NULL,
  codigo_grupo            integer NOT NULL,
  codigo_alcada_especial  integer NOT NULL,
  descricao               varchar(1000) NOT NULL,
  imprime_condicoes       smallint NOT NULL DEFAULT 1 CHECK (imprime_condicoes IN (0, 1)),
  CONSTRAINT fk_alcada_especial_grupo FOREIGN KEY (codigo_familia, codigo_grupo)
    REFERENCES orben_mat.grupo (codigo_familia, codigo_grupo),
  CONSTRAINT uk_alcada_especial
    UNIQUE (codigo_empresa, codigo_familia, codigo_grupo, codigo_alcada_especial)
);
