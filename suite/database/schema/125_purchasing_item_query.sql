-- The offer of one supplier position for one item, as the quotation screen's item query
-- gathers it: one value of this type per position, in an array indexed by position, so
-- that the per-position columns of a row are read from one array instead of one
-- aggregate per column and position.
CREATE TYPE orben_mat.t_oferta_posicao AS (
  unidade_compra          varchar(10),
  quantidade              numeric,
  quantidade_compra       numeric,
  valor_unitario          numeric,
  tipo_imposto            text,        -- '%' or '$' as the grid shows it
  valor_imposto           numeric,
  percentual_icms         numeric,
  valor_acrescimo         numeric,
  valor_desconto          numeric,
  valor_icms_st           numeric,
  valor_total             numeric,
  valor_total_convertido  numeric,
  encerrada               text,        -- the participation's closed flag
  prazo_entrega           integer,
  marca                   varchar(100),
  vencedor                smallint
);
