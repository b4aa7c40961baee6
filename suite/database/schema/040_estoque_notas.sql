-- Stock movements and their monthly balances, goods receipts, outgoing invoices and
-- returns to suppliers, and the maintenance service orders that requests may serve.

-- ---------------------------------------------------------------------------------------
-- Stock ledger
-- ---------------------------------------------------------------------------------------

-- Every entry (E) and outflow (S) of a material in a warehouse. The stock on a date is
-- the sum of the movements up to it; saldo_estoque keeps the monthly sums.
CREATE SEQUENCE orben_mat.sq_movimento_estoque;
CREATE TABLE orben_mat.movimento_estoque (
  id_movimento_estoque  bigint PRIMARY KEY DEFAULT nextval('orben_mat.sq_movimento_estoque'),
  codigo_material       integer NOT NULL REFERENCES orben_mat.material,
  codigo_almoxarifado   integer NOT NULL REFERENCES orben_mat.almoxarifado,
  data                  timestamp without time zone NOT NULL,
  tipo                  char(1) NOT NULL CHECK (tipo IN ('E', 'S')),
  quantidade            numeric(15, 4) NOT NULL CHECK (quantidade > 0),
  valor_total           numeric(15, 2),
  origem                varchar(2) NOT NULL CHECK (origem IN ('NE', 'RQ', 'AJ', 'DV')),  -- receipt, requisition, adjustment, return
  chave_origem          bigint,
  usuario               varchar(60) NOT NULL DEFAULT orben.usuario_atual()
);
ALTER SEQUENCE orben_mat.sq_movimento_estoque OWNED BY orben_mat.movimento_estoque.id_movimento_estoque;
CREATE INDEX ix_movimento_estoque ON orben_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data);
CREATE INDEX ix_movimento_estoque_origem ON orben_mat.movimento_estoque (origem, chave_origem);

-- Monthly entries and outflows of a material in a warehouse (data_saldo = first day of
-- the month), kept by the ledger's trigger.
CREATE TABLE orben_mat.saldo_estoque (
  codigo_material      integer NOT NULL REFERENCES orben_mat.material,
  codigo_almoxarifado  integer NOT NULL REFERENCES orben_mat.almoxarifado,
  data_saldo           timestamp without time zone NOT NULL CHECK (data_saldo = date_trunc('month', data_saldo)),
  quantidade_entrada   numeric(15, 4) NOT NULL DEFAULT 0,
  quantidade_saida     numeric(15, 4) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_material, codigo_almoxarifado, data_saldo)
);

CREATE FUNCTION orben_mat.tg_movimento_estoque_saldo() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  m record;
  sinal integer;
BEGIN
  IF TG_OP = 'DELETE' THEN m := OLD; sinal := -1; ELSE m := NEW; sinal := 1; END IF;
  INSERT INTO orben_mat.saldo_estoque AS s
         (codigo_material, codigo_almoxarifado, data_saldo, quantidade_entrada, quantidade_saida)
  VALUES (m.codigo_material, m.codigo_almoxarifado, date_trunc('month', m.data),
          CASE WHEN m.tipo = 'E' THEN sinal * m.quantidade ELSE 0 END,
          CASE WHEN m.tipo = 'S' THEN sinal * m.quantidade ELSE 0 END)
  ON CONFLICT (codigo_material, codigo_almoxarifado, data_saldo) DO UPDATE
     SET quantidade_entrada = s.quantidade_entrada + EXCLUDED.quantidade_entrada,
         quantidade_saida   = s.quantidade_saida + EXCLUDED.quantidade_saida;
  RETURN NULL;
END $$;

CREATE TRIGGER tg_movimento_estoque_saldo AFTER INSERT OR DELETE ON orben_mat.movimento_estoque
  FOR EACH ROW EXECUTE FUNCTION orben_mat.tg_movimento_estoque_saldo();

-- Movements are corrected by a reversing movement or by deletion, never rewritten, so
-- that the monthly balances stay equal to the ledger.
CREATE FUNCTION orben_mat.tg_movimento_estoque_imutavel() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION 'ORBEN-20101: Movimento de estoque não pode ser alterado; exclua-o ou lance um estorno.';
END $$;
CREATE TRIGGER tg_movimento_estoque_imutavel BEFORE UPDATE ON orben_mat.movimento_estoque
  FOR EACH ROW EXECUTE FUNCTION orben_mat.tg_movimento_estoque_imutavel();

-- ---------------------------------------------------------------------------------------
-- Goods receipts
-- ---------------------------------------------------------------------------------------

CREATE SEQUENCE orben_mat.sq_nota_entrada;
CREATE TABLE orben_mat.nota_entrada (
  sequencial_nota_entrada  integer PRIMARY KEY DEFAULT nextval('orben_mat.sq_nota_entrada'),
  numero_nota              integer NOT NULL,
  serie                    varchar(3) NOT NULL DEFAULT '1',
  codigo_empresa           integer NOT NULL REFERENCES orben_fis.empresa,
  codigo_fornecedor        integer NOT NULL REFERENCES orben_mat.fornecedor,
  data_emissao             timestamp without time zone NOT NULL,
  data_entrada             timestamp without time zone NOT NULL,
  codigo_indice            integer NOT NULL DEFAULT 1 REFERENCES orben_fin.indice,
  valor_total              numeric(15, 2) NOT NULL DEFAULT 0,
  UNIQUE (codigo_fornecedor, numero_nota, serie)
);
ALTER SEQUENCE orben_mat.sq_nota_entrada OWNED BY orben_mat.nota_entrada.sequencial_nota_entrada;
CREATE INDEX ix_nota_entrada_data ON orben_mat.nota_entrada (data_entrada);

CREATE SEQUENCE orben_mat.sq_item_entrada;
CREATE TABLE orben_mat.item_entrada (
  sequencial_item_entrada  integer PRIMARY KEY DEFAULT nextval('orben_mat.sq_item_entrada'),
  sequencial_nota_entrada  integer NOT NULL REFERENCES orben_mat.nota_entrada ON DELETE CASCADE,
  codigo_material          integer NOT NULL REFERENCES orben_mat.material,
  codigo_almoxarifado      integer NOT NULL REFERENCES orben_mat.almoxarifado,
  codigo_unidade_medida    varchar(6) NOT NULL REFERENCES orben_mat.unidade_medida,
  quantidade               numeric(15, 4) NOT NULL CHECK (quantidade > 0),
  valor_unitario           numeric(18, 6) NOT NULL CHECK (valor_unitario >= 0),
  valor_total              numeric(15, 2) NOT NULL
);
ALTER SEQUENCE orben_mat.sq_item_entrada OWNED BY orben_mat.item_entrada.sequencial_item_entrada;
CREATE INDEX ix_item_entrada_material ON orben_mat.item_entrada (codigo_material);
CREATE INDEX ix_item_entrada_nota ON orben_mat.item_entrada (sequencial_nota_entrada);

-- A receipt line enters the stock on the receipt's date, in the material's stock unit.
CREATE FUNCTION orben_mat.tg_item_entrada_estoque() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE v_data timestamp; v_fator numeric;
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    DELETE FROM orben_mat.movimento_estoque
     WHERE origem = 'NE' AND chave_origem = OLD.sequencial_item_entrada;
  END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    SELECT n.data_entrada INTO v_data
      FROM orben_mat.nota_entrada n WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
    SELECT COALESCE(max(c.fator_conversao), 1) INTO v_fator
      FROM orben_mat.conversao_unidade c
      JOIN orben_mat.material m ON m.codigo_material = c.codigo_material
     WHERE c.codigo_material = NEW.codigo_material
       AND c.unidade_medida_conversao = NEW.codigo_unidade_medida
       AND c.unidade_medida_conversao <> m.codigo_unidade_medida;
    INSERT INTO orben_mat.movimento_estoque
           (codigo_material, codigo_almoxarifado, data, tipo, quantidade, valor_total, origem, chave_origem)
    VALUES (NEW.codigo_material, NEW.codigo_almoxarifado, v_data, 'E', NEW.quantidade * v_fator,
            NEW.valor_total, 'NE', NEW.sequencial_item_entrada);
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER tg_item_entrada_estoque AFTER INSERT OR UPDATE OR DELETE ON orben_mat.item_entrada
  FOR EACH ROW EXECUTE FUNCTION orben_mat.tg_item_entrada_estoque();

-- ---------------------------------------------------------------------------------------
-- Outgoing invoices and returns to suppliers
-- ---------------------------------------------------------------------------------------

CREATE SEQUENCE orben_mat.sq_nota_saida;
CREATE TABLE orben_mat.nota_saida (
  sequencial_nota_saida  integer PRIMARY KEY DEFAULT nextval('orben_mat.sq_nota_saida'),
  numero_nota_saida      integer NOT NULL,
  serie                  varchar(3) NOT NULL DEFAULT '1',
  codigo_empresa         integer NOT NULL REFERENCES orben_fis.empresa,
  codigo_indice          integer NOT NULL DEFAULT 1 REFERENCES orben_fin.indice,
  data_emissao           timestamp without time zone NOT NULL,
  id_entidade            integer REFERENCES orben_ven.entidade,   -- addressee
  valor_total            numeric(15, 2) NOT NULL DEFAULT 0,
  UNIQUE (codigo_empresa, numero_nota_saida, serie)
);
ALTER SEQUENCE orben_mat.sq_nota_saida OWNED BY orben_mat.nota_saida.sequencial_nota_saida;

-- A return of received goods to their supplier, invoiced by an outgoing invoice.
CREATE SEQUENCE orben_mat.sq_nota_devolucao;
CREATE TABLE orben_mat.nota_devolucao (
  id_nota_devolucao        integer PRIMARY KEY DEFAULT nextval('orben_mat.sq_nota_devolucao'),
  sequencial_nota_saida    integer NOT NULL UNIQUE REFERENCES orben_mat.nota_saida,
  numero_nota_saida        integer NOT NULL,
  sequencial_nota_entrada  integer REFERENCES orben_mat.nota_entrada,   -- the receipt returned
  codigo_fornecedor        integer NOT NULL REFERENCES orben_mat.fornecedor,
  data                     timestamp without time zone NOT NULL,
  motivo                   varchar(250)
);
ALTER SEQUENCE orben_mat.sq_nota_devolucao OWNED BY orben_mat.nota_devolucao.id_nota_devolucao;

-- ---------------------------------------------------------------------------------------
-- Maintenance service orders
-- ---------------------------------------------------------------------------------------

CREATE SEQUENCE orben_man.sq_ordem_servico;
CREATE TABLE orben_man.ordem_servico (
  sequencial_ordem_servico  integer PRIMARY KEY DEFAULT nextval('orben_man.sq_ordem_servico'),
  codigo_empresa            integer NOT NULL REFERENCES orben_fis.empresa,
  data_abertura             timestamp without time zone NOT NULL,
  descricao_ordem_servico   varchar(250) NOT NULL,
  data_pre_encerramento     timestamp without time zone,
  data_encerramento         timestamp without time zone
);
ALTER SEQUENCE orben_man.sq_ordem_servico OWNED BY orben_man.ordem_servico.sequencial_ordem_servico;
