-- Materials register: units, families and groups (with their users and accounts), the
-- identification that releases materials for purchase, BRC food-safety types, warehouses,
-- materials with their purchase units, block history and stock rows; suppliers with
-- their materials, groups, contracts and BRC homologations; payment forms and delivery
-- places.

CREATE TABLE orben_mat.unidade_medida (
  codigo_unidade_medida  varchar(6) PRIMARY KEY,
  descricao              varchar(60) NOT NULL
);

CREATE TABLE orben_mat.familia (
  codigo_familia  integer PRIMARY KEY,
  nome            varchar(60) NOT NULL,
  ativo           smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);

CREATE TABLE orben_mat.grupo (
  codigo_familia                 integer NOT NULL REFERENCES orben_mat.familia,
  codigo_grupo                   integer NOT NULL,
  nome                           varchar(60) NOT NULL,
  ativo                          smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  codigo_empenho                 bigint REFERENCES orben_ger.empenho,   -- a further account of the group
  permite_todas_contas_consumo   smallint NOT NULL DEFAULT 0 CHECK (permite_todas_contas_consumo IN (0, 1)),
  conta_contabil                 integer REFERENCES orben_fis.conta_contabil,  -- stock account
  PRIMARY KEY (codigo_familia, codigo_grupo)
);

-- Which users may request materials of a group.
CREATE TABLE orben_mat.grupo_usuario (
  codigo_familia   integer NOT NULL,
  codigo_grupo     integer NOT NULL,
  usuario          varchar(60) NOT NULL CHECK (usuario = upper(usuario)),
  solicita_compra  smallint NOT NULL DEFAULT 1 CHECK (solicita_compra IN (0, 1)),
  PRIMARY KEY (codigo_familia, codigo_grupo, usuario),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES orben_mat.grupo ON DELETE CASCADE
);
CREATE INDEX ix_grupo_usuario_usuario ON orben_mat.grupo_usuario (usuario);

-- Accounts a group's materials are consumed on (tab "Consumo" of the group), each with an
-- optional default cost object.
CREATE TABLE orben_mat.grupo_objeto_empenho (
  codigo_familia       integer NOT NULL,
  codigo_grupo         integer NOT NULL,
  codigo_empenho       bigint NOT NULL REFERENCES orben_ger.empenho,
  codigo_objeto_custo  integer REFERENCES orben_ger.objeto_custo,
  PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES orben_mat.grupo ON DELETE CASCADE
);

-- Stock account of a group per company (used when the configuration says so).
CREATE TABLE orben_mat.grupo_conta_contabil (
  codigo_familia  integer NOT NULL,
  codigo_grupo    integer NOT NULL,
  codigo_empresa  integer NOT NULL REFERENCES orben_fis.empresa,
  conta_estoque   integer NOT NULL REFERENCES orben_fis.conta_contabil,
  PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empresa),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES orben_mat.grupo ON DELETE CASCADE
);

-- Identification of materials: confirma 1 = requests await approval, 0 = approved at
-- once; compra 0 = materials of this identification may not be bought.
CREATE TABLE orben_mat.identificacao (
  codigo_identificacao  integer PRIMARY KEY,
  descricao             varchar(60) NOT NULL,
  confirma              smallint DEFAULT 0 CHECK (confirma IN (0, 1)),
  compra                smallint DEFAULT 1 CHECK (compra IN (0, 1))
);

CREATE TABLE orben_mat.brc_tipo_material (
  id_tipo_material_brc  integer PRIMARY KEY CHECK (id_tipo_material_brc > 0),
  descricao             varchar(100) NOT NULL
);

-- ---------------------------------------------------------------------------------------
-- Warehouses
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_mat.almoxarifado (
  codigo_almoxarifado  integer PRIMARY KEY,
  nome                 varchar(60) NOT NULL,
  codigo_empresa       integer NOT NULL REFERENCES orben_fis.empresa,
  codigo_objeto_custo  integer REFERENCES orben_ger.objeto_custo,
  ativo                smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);
CREATE INDEX ix_almoxarifado_empresa ON orben_mat.almoxarifado (codigo_empresa);

CREATE VIEW orben_mat.v_almoxarifado AS
  SELECT a.codigo_almoxarifado, a.nome, a.codigo_empresa, a.codigo_objeto_custo
    FROM orben_mat.almoxarifado a
   WHERE a.ativo = 1;

CREATE TABLE orben_mat.endereco_almoxarifado (
  id_endereco_almoxarifado  integer PRIMARY KEY,
  codigo_almoxarifado       integer NOT NULL REFERENCES orben_mat.almoxarifado,
  descricao                 varchar(60) NOT NULL
);

-- ---------------------------------------------------------------------------------------
-- Materials
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_mat.material (
  codigo_material        integer PRIMARY KEY,
  nome                   varchar(200) NOT NULL,
  codigo_unidade_medida  varchar(6) NOT NULL REFERENCES orben_mat.unidade_medida,  -- stock unit
  codigo_familia         integer NOT NULL,
  codigo_grupo           integer NOT NULL,
  codigo_identificacao   integer REFERENCES orben_mat.identificacao,
  codigo_almoxarifado    integer REFERENCES orben_mat.almoxarifado,   -- standard warehouse
  id_tipo_material_brc   integer REFERENCES orben_mat.brc_tipo_material,
  minimo_participante    integer CHECK (minimo_participante >= 0),
  aplicacao_direta       smallint CHECK (aplicacao_direta IN (0, 1)),   -- 1 = bought only for direct application
  tipo_material          char(1) NOT NULL DEFAULT 'M' CHECK (tipo_material IN ('M', 'S')),  -- S = service
  lead_time              integer CHECK (lead_time >= 0),
  estoque_minimo         numeric(15, 4),
  estoque_maximo         numeric(15, 4),
  data_visto             timestamp without time zone,   -- released for purchase on; empty = not released
  icms_entrada           numeric(7, 4),
  ipi_entrada            numeric(7, 4),
  icms_saida             numeric(7, 4),
  ipi_saida              numeric(7, 4),
  ativo                  smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES orben_mat.grupo
);
CREATE INDEX ix_material_nome ON orben_mat.material (upper(nome));
CREATE INDEX ix_material_grupo ON orben_mat.material (codigo_familia, codigo_grupo);

-- Blocks and releases of a material; the newest entry decides (tipo B = blocked,
-- D = released).
CREATE TABLE orben_mat.historico_bloqueio_material (
  id_historico_bloqueio  integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  codigo_material        integer NOT NULL REFERENCES orben_mat.material ON DELETE CASCADE,
  data                   timestamp without time zone NOT NULL DEFAULT orben.sysdate(),
  tipo                   char(1) NOT NULL CHECK (tipo IN ('B', 'D')),
  usuario                varchar(60) NOT NULL DEFAULT orben.usuario_atual(),
  motivo                 varchar(250)
);
CREATE INDEX ix_historico_bloqueio ON orben_mat.historico_bloqueio_material (codigo_material, data);

-- Units a material may be bought in: one unit of unidade_medida_conversao holds
-- fator_conversao stock units. One of them is the default unit of the requests.
CREATE TABLE orben_mat.conversao_unidade (
  codigo_material           integer NOT NULL REFERENCES orben_mat.material ON DELETE CASCADE,
  unidade_medida_conversao  varchar(6) NOT NULL REFERENCES orben_mat.unidade_medida,
  fator_conversao           numeric(18, 6) NOT NULL CHECK (fator_conversao > 0),
  unidade_default           smallint NOT NULL DEFAULT 0 CHECK (unidade_default IN (0, 1)),
  PRIMARY KEY (codigo_material, unidade_medida_conversao)
);
CREATE UNIQUE INDEX uk_conversao_unidade_default
  ON orben_mat.conversao_unidade (codigo_material) WHERE unidade_default = 1;

-- The stock unit holds one stock unit: a row for it may only say so.
CREATE FUNCTION orben_mat.tg_conversao_unidade_estoque() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.fator_conversao <> 1 AND EXISTS (
       SELECT 1 FROM orben_mat.material m
        WHERE m.codigo_material = NEW.codigo_material
          AND m.codigo_unidade_medida = NEW.unidade_medida_conversao) THEN
    RAISE EXCEPTION 'ORBEN-20102: A unidade de estoque do material % tem fator de conversão 1.', NEW.codigo_material;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER tg_conversao_unidade_estoque BEFORE INSERT OR UPDATE ON orben_mat.conversao_unidade
  FOR EACH ROW EXECUTE FUNCTION orben_mat.tg_conversao_unidade_estoque();

-- The purchase units of every material with their descriptions; the stock unit itself is
-- always among them (factor 1), also when it has no conversion row.
CREATE VIEW orben_mat.v_conversao_unidade AS
  SELECT c.codigo_material, c.unidade_medida_conversao, c.fator_conversao, c.unidade_default,
         u.descricao
    FROM orben_mat.conversao_unidade c
    JOIN orben_mat.unidade_medida u ON u.codigo_unidade_medida = c.unidade_medida_conversao
  UNION ALL
  SELECT m.codigo_material, m.codigo_unidade_medida, 1::numeric, 0::smallint, u.descricao
    FROM orben_mat.material m
    JOIN orben_mat.unidade_medida u ON u.codigo_unidade_medida = m.codigo_unidade_medida
   WHERE NOT EXISTS (SELECT 1 FROM orben_mat.conversao_unidade c
                      WHERE c.codigo_material = m.codigo_material
                        AND c.unidade_medida_conversao = m.codigo_unidade_medida);

-- Stock row of a material in a warehouse.
CREATE TABLE orben_mat.estoque (
  codigo_material           integer NOT NULL REFERENCES orben_mat.material,
  codigo_almoxarifado       integer NOT NULL REFERENCES orben_mat.almoxarifado,
  id_endereco_almoxarifado  integer REFERENCES orben_mat.endereco_almoxarifado,
  ativo                     smallint NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  estoque_minimo            numeric(15, 4),
  estoque_maximo            numeric(15, 4),
  PRIMARY KEY (codigo_material, codigo_almoxarifado)
);
CREATE INDEX ix_estoque_almoxarifado ON orben_mat.estoque (codigo_almoxarifado);

-- ---------------------------------------------------------------------------------------
-- Suppliers
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_mat.fornecedor (
  codigo_fornecedor    integer PRIMARY KEY,
  razao_social         varchar(100) NOT NULL,
  nome_fantasia        varchar(100),
  tipo_pessoa          char(1) NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('J', 'F')),
  cgc                  varchar(14),            -- CNPJ (J) or CPF (F), digits only
  inscricao_estadual   varchar(20),
  id_entidade          integer REFERENCES orben_ven.entidade,
  e_mail               varchar(400),
  nome_vendedor        varchar(100),           -- salesperson
  fone                 varchar(20),
  fax                  varchar(20),
  endereco             varchar(100),
  numero               varchar(10),
  bairro               varchar(60),
  cidade               varchar(100),
  uf                   char(2),
  id_cidade            integer REFERENCES orben_fin.cidade,
  cep                  varchar(8),
  situacao             char(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'B', 'I')),  -- active, blocked, inactive
  forma_envio_cotacao  char(1) CHECK (forma_envio_cotacao IN ('I', 'E', 'W')),
  CONSTRAINT ck_fornecedor_cgc CHECK (
    cgc IS NULL OR (tipo_pessoa = 'J' AND cgc ~ '^[0-9]{14}$')
               OR (tipo_pessoa = 'F' AND cgc ~ '^[0-9]{11}$'))
);
CREATE INDEX ix_fornecedor_razao ON orben_mat.fornecedor (upper(razao_social));
CREATE INDEX ix_fornecedor_cgc ON orben_mat.fornecedor (cgc);
CREATE INDEX ix_fornecedor_entidade ON orben_mat.fornecedor (id_entidade);

-- Suppliers registered for a material, with the material's name and code at the supplier.
CREATE TABLE orben_mat.material_fornecedor (
  codigo_material             integer NOT NULL REFERENCES orben_mat.material ON DELETE CASCADE,
  codigo_fornecedor           integer NOT NULL REFERENCES orben_mat.fornecedor ON DELETE CASCADE,
  nome_material_fornecedor    varchar(200),
  codigo_material_fornecedor  varchar(40),
  PRIMARY KEY (codigo_material, codigo_fornecedor)
);
CREATE INDEX ix_material_fornecedor_forn ON orben_mat.material_fornecedor (codigo_fornecedor);

-- Suppliers registered for a whole family and group of materials.
CREATE TABLE orben_mat.grupo_fornecedor (
  codigo_familia     integer NOT NULL,
  codigo_grupo       integer NOT NULL,
  codigo_fornecedor  integer NOT NULL REFERENCES orben_mat.fornecedor ON DELETE CASCADE,
  PRIMARY KEY (codigo_familia, codigo_grupo, codigo_fornecedor),
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES orben_mat.grupo ON DELETE CASCADE
);
CREATE INDEX ix_grupo_fornecedor_forn ON orben_mat.grupo_fornecedor (codigo_fornecedor);

-- ---------------------------------------------------------------------------------------
-- Payment forms and delivery places
-- ---------------------------------------------------------------------------------------

CREATE TABLE orben_mat.forma_pagamento (
  codigo_forma_pagamento  integer PRIMARY KEY,
  descricao               varchar(60) NOT NULL,
  dias                    integer NOT NULL DEFAULT 0 CHECK (dias >= 0),
  data                    smallint NOT NULL DEFAULT 0 CHECK (data IN (0, 1))  -- 1 = the instalment carries its own date
);

CREATE SEQUENCE orben_mat.sq_local_entrega;
CREATE TABLE orben_mat.local_entrega (
  sequencial_local_entrega  integer PRIMARY KEY DEFAULT nextval('orben_mat.sq_local_entrega'),
  descricao_local           varchar(100) NOT NULL,
  codigo_empresa            integer REFERENCES orben_fis.empresa,
  local_default             smallint NOT NULL DEFAULT 0 CHECK (local_default IN (0, 1)),
  endereco                  varchar(100),
  numero                    varchar(10),
  bairro                    varchar(60),
  cep                       varchar(8),
  cgc                       varchar(14),
  inscricao_estadual        varchar(20),
  codigo_cidade             integer REFERENCES orben_fin.cidade
);
ALTER SEQUENCE orben_mat.sq_local_entrega OWNED BY orben_mat.local_entrega.sequencial_local_entrega;
-- one default place per company (and one among the places of no company)
CREATE UNIQUE INDEX uk_local_entrega_default
  ON orben_mat.local_entrega (COALESCE(codigo_empresa, 0)) WHERE local_default = 1;

-- ---------------------------------------------------------------------------------------
-- Supply contracts
-- ---------------------------------------------------------------------------------------

CREATE SEQUENCE orben_mat.sq_contrato_fornecedor;
CREATE TABLE orben_mat.contrato_fornecedor (
  id_contrato_fornecedor        integer PRIMARY KEY DEFAULT nextval('orben_mat.sq_contrato_fornecedor'),
  codigo_fornecedor             integer NOT NULL REFERENCES orben_mat.fornecedor,
  codigo_empresa                integer NOT NULL REFERENCES orben_fis.empresa,
  descricao                     varchar(200),
  data_inicio                   timestamp without time zone,
  data_validade                 timestamp without time zone NOT NULL,
  tipo_frete                    char(1) NOT NULL DEFAULT 'C' CHECK (tipo_frete IN ('C', 'F', 'R')),
  prazo_entrega                 integer CHECK (prazo_entrega >= 0),
  -- payment condition of purchases; its foreign key comes with the purchasing tables
  id_condicao_pagamento_compra  integer,
  sequencial_local_entrega      integer REFERENCES orben_mat.local_entrega
);
ALTER SEQUENCE orben_mat.sq_contrato_fornecedor OWNED BY orben_mat.contrato_fornecedor.id_contrato_fornecedor;
CREATE INDEX ix_contrato_fornecedor_forn ON orben_mat.contrato_fornecedor (codigo_fornecedor, data_validade);

CREATE SEQUENCE orben_mat.sq_contrato_fornecedor_item;
CREATE TABLE orben_mat.contrato_fornecedor_item (
  id_contrato_fornecedor_item  integer PRIMARY KEY DEFAULT nextval('orben_mat.sq_contrato_fornecedor_item'),
  id_contrato_fornecedor       integer NOT NULL REFERENCES orben_mat.contrato_fornecedor ON DELETE CASCADE,
  codigo_material              integer NOT NULL REFERENCES orben_mat.material,
  valor_unitario               numeric(18, 6) NOT NULL CHECK (valor_unitario >= 0),
  valor_imposto                numeric(18, 6) NOT NULL DEFAULT 0 CHECK (valor_imposto >= 0),
  UNIQUE (id_contrato_fornecedor, codigo_material)
);
ALTER SEQUENCE orben_mat.sq_contrato_fornecedor_item OWNED BY orben_mat.contrato_fornecedor_item.id_contrato_fornecedor_item;
CREATE INDEX ix_contrato_item_material ON orben_mat.contrato_fornecedor_item (codigo_material);

-- ---------------------------------------------------------------------------------------
-- BRC homologation of suppliers
-- ---------------------------------------------------------------------------------------

CREATE SEQUENCE orben_mat.sq_brc_homolog_fornecedor;
CREATE TABLE orben_mat.brc_homolog_fornecedor (
  id_homolog_fornecedor  integer PRIMARY KEY DEFAULT nextval('orben_mat.sq_brc_homolog_fornecedor'),
  codigo_fornecedor      integer NOT NULL REFERENCES orben_mat.fornecedor ON DELETE CASCADE,
  data_inicial           timestamp without time zone NOT NULL,
  data_final             timestamp without time zone NOT NULL,
  suspensa               smallint NOT NULL DEFAULT 0 CHECK (suspensa IN (0, 1)),
  observacao             varchar(1000),
  CHECK (data_final >= data_inicial)
);
ALTER SEQUENCE orben_mat.sq_brc_homolog_fornecedor OWNED BY orben_mat.brc_homolog_fornecedor.id_homolog_fornecedor;
CREATE INDEX ix_brc_homolog_fornecedor ON orben_mat.brc_homolog_fornecedor (codigo_fornecedor, data_final);

CREATE SEQUENCE orben_mat.sq_brc_homolog_fornec_material;
CREATE TABLE orben_mat.brc_homolog_fornec_material (
  id_homolog_fornec_material  integer PRIMARY KEY DEFAULT nextval('orben_mat.sq_brc_homolog_fornec_material'),
  id_homolog_fornecedor       integer NOT NULL REFERENCES orben_mat.brc_homolog_fornecedor ON DELETE CASCADE,
  id_tipo_material_brc        integer NOT NULL REFERENCES orben_mat.brc_tipo_material,
  UNIQUE (id_homolog_fornecedor, id_tipo_material_brc)
);
ALTER SEQUENCE orben_mat.sq_brc_homolog_fornec_material OWNED BY orben_mat.brc_homolog_fornec_material.id_homolog_fornec_material;

-- A supplier's homologations with their situation on the server's date: suspended ones
-- read "Suspensa", those past their final day "Vencida", the others "Vigente".
CREATE VIEW orben_mat.v_brc_homolog_forncedor AS
  SELECT h.codigo_fornecedor, h.id_homolog_fornecedor, h.data_inicial, h.data_final,
         CASE WHEN h.suspensa = 1 THEN 'Suspensa'
              WHEN h.data_final < date_trunc('day', orben.sysdate()) THEN 'Vencida'
              WHEN h.data_inicial > orben.sysdate() THEN 'Futura'
              ELSE 'Vigente' END::varchar(20) AS descricao_situacao
    FROM orben_mat.brc_homolog_fornecedor h;
