-- Data generator for the quotation screen's benchmarks: one open purchase process whose
-- quotation holds `itens` materials offered by `fornecedores` suppliers, every offer line
-- priced, about a third of the materials with a goods receipt from a participating
-- supplier (the "last purchase" of the item grid) and a few BRC-traced materials.
--
--   SELECT * FROM gerador.gera_cotacao(itens => 2000, fornecedores => 30);
--
-- Registers use codes from 2000000 up and company 98 unless told, so it runs beside the
-- demo data and beside gerador.gera. Each call adds one more process and reuses the
-- registers made before. Set-based: a few statements whatever the size.

CREATE SCHEMA IF NOT EXISTS gerador;

CREATE OR REPLACE FUNCTION gerador.gera_cotacao(itens integer, fornecedores integer,
                                                empresa integer DEFAULT 98,
                                                OUT ano_processo integer,
                                                OUT numero_processo integer,
                                                OUT id_cotacao_compra bigint)
LANGUAGE plpgsql AS $$
DECLARE
  c_base constant integer := 2000000;
  v_hoje timestamp := date_trunc('day', orben.sysdate());
  v_local integer;
  v_almox integer;
  v_part_base bigint;
BEGIN
  IF itens < 1 OR fornecedores < 0 THEN
    RAISE EXCEPTION 'Tamanho inválido: itens >= 1, fornecedores >= 0.';
  END IF;

  INSERT INTO orben_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc)
  VALUES (empresa, 'EMPRESA COTACAO GERADA ' || empresa, 'COTACAO ' || empresa, '00000000000191')
  ON CONFLICT DO NOTHING;
  INSERT INTO orben_mat.parametro_materiais (codigo_empresa, metodo_calc_prazo_entrega_oc,
                                             tipo_tolerancia_prazo_pagto,
                                             valor_tolerancia_prazo_pagto)
  VALUES (empresa, 'E', 'D', 5)
  ON CONFLICT DO NOTHING;
  INSERT INTO orben_mat.unidade_medida (codigo_unidade_medida, descricao)
  VALUES ('UN', 'UNIDADE') ON CONFLICT DO NOTHING;
  INSERT INTO orben_fin.indice (codigo_indice, descricao, cifra)
  VALUES (1, 'REAL', 'R$') ON CONFLICT DO NOTHING;
  INSERT INTO orben_mat.familia (codigo_familia, nome)
  VALUES (c_base, 'FAMILIA COTACAO GERADA') ON CONFLICT DO NOTHING;
  INSERT INTO orben_mat.grupo (codigo_familia, codigo_grupo, nome)
  VALUES (c_base, 1, 'GRUPO COTACAO GERADO') ON CONFLICT DO NOTHING;
  INSERT INTO orben_mat.brc_tipo_material (id_tipo_material_brc, descricao)
  VALUES (c_base, 'TIPO BRC GERADO') ON CONFLICT DO NOTHING;

  SELECT l.sequencial_local_entrega INTO v_local FROM orben_mat.local_entrega l
   WHERE l.codigo_empresa = empresa ORDER BY l.local_default DESC, l.sequencial_local_entrega LIMIT 1;
  IF v_local IS NULL THEN
    INSERT INTO orben_mat.local_entrega (descricao_local, codigo_empresa, local_default)
    VALUES ('ALMOXARIFADO COTACAO GERADA', empresa, 1)
    RETURNING sequencial_local_entrega INTO v_local;
  END IF;
  SELECT a.codigo_almoxarifado INTO v_almox FROM orben_mat.almoxarifado a
   WHERE a.codigo_empresa = empresa ORDER BY a.codigo_almoxarifado LIMIT 1;
  IF v_almox IS NULL THEN
    INSERT INTO orben_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa)
    VALUES (c_base, 'ALMOXARIFADO COTACAO GERADA', empresa)
    RETURNING codigo_almoxarifado INTO v_almox;
  END IF;

  -- Every 50th material is BRC-traced.
  INSERT INTO orben_mat.material (codigo_material, nome, codigo_unidade_medida,
                                  codigo_familia, codigo_grupo, id_tipo_material_brc)
  SELECT c_base + i, 'MATERIAL COTACAO ' || lpad(i::text, 6, '0'), 'UN', c_base, 1,
         CASE WHEN i % 50 = 0 THEN c_base END
    FROM generate_series(1, itens) i
  ON CONFLICT DO NOTHING;
  INSERT INTO orben_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia)
  SELECT c_base + j, 'FORNECEDOR COTACAO ' || j || ' LTDA', 'COTACAO ' || j
    FROM generate_series(1, GREATEST(fornecedores, 1)) j
  ON CONFLICT DO NOTHING;

  ano_processo := extract(year FROM v_hoje)::integer;
  numero_processo := nextval('orben_mat.sq_numero_processo_compra');
  INSERT INTO orben_mat.processo_compra
    (ano_processo, numero_processo, data_abertura, descricao, codigo_empresa,
     sequencial_local_entrega)
  VALUES (ano_processo, numero_processo, v_hoje, 'COTACAO GERADA ' || itens || ' X ' || fornecedores,
          empresa, v_local);
  INSERT INTO orben_mat.cotacao_compra (ano_processo, numero_processo)
  VALUES (ano_processo, numero_processo)
  RETURNING cotacao_compra.id_cotacao_compra INTO id_cotacao_compra;

  -- One request per material, a second one for every tenth.
  INSERT INTO orben_mat.solicitacao_compra
    (ano_solicitacao, codigo_empresa, data, codigo_material, quantidade,
     codigo_unidade_medida, aprovado, data_aprovacao, ano_processo, numero_processo)
  SELECT ano_processo, empresa, v_hoje, c_base + i, 1 + gerador.aleatorio(i, r, 50), 'UN',
         'S', v_hoje, ano_processo, numero_processo
    FROM generate_series(1, itens) i
    CROSS JOIN generate_series(1, 2) r
   WHERE r = 1 OR i % 10 = 0;

  v_part_base := nextval('orben_mat.sq_cotacao_compra_fornecedor');
  PERFORM setval('orben_mat.sq_cotacao_compra_fornecedor', v_part_base + fornecedores);
  INSERT INTO orben_mat.cotacao_compra_fornecedor
    (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda,
     tipo_frete, prazo_entrega, data_validade, valor_total, encerrada, enviou_proposta,
     formato_envio)
  SELECT v_part_base + j - 1, gera_cotacao.id_cotacao_compra, c_base + j, j, 1, 'C', 5 + j,
         v_hoje + interval '30 days', 0, 0, 1, 'E'
    FROM generate_series(1, fornecedores) j;

  -- Offer lines: each supplier prices every material a few percent apart; one in seven
  -- lines is left unpriced. Totals are stored as the quotation screen computes and stores
  -- them (the database's rule), so that a row the screen stores again changes nothing
  -- else.
  INSERT INTO orben_mat.cotacao_compra_material
    (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade,
     quantidade_compra, valor_unitario, tipo_imposto, valor_imposto, percentual_icms,
     valor_total, prazo_entrega)
  SELECT cf.id_cotacao_compra_fornecedor, s.codigo_material, 'UN', 0, s.qtde, p.preco, 'P', 5, 18,
         pkg_cotacao_compra.total_linha(s.qtde, p.preco, 'P', 18, 5, 0, 0, 0), cf.prazo_entrega
    FROM orben_mat.cotacao_compra_fornecedor cf
    JOIN (SELECT so.codigo_material, sum(so.quantidade) AS qtde
            FROM orben_mat.solicitacao_compra so
           WHERE so.ano_processo = gera_cotacao.ano_processo
             AND so.numero_processo = gera_cotacao.numero_processo
           GROUP BY so.codigo_material) s ON true
    CROSS JOIN LATERAL (
      SELECT CASE WHEN gerador.aleatorio(s.codigo_material, cf.ordem, 7) = 0 THEN 0
                  ELSE round(1 + gerador.aleatorio(s.codigo_material, cf.ordem, 100000) / 1000.0, 5)
             END AS preco) p
   WHERE cf.id_cotacao_compra = gera_cotacao.id_cotacao_compra;

  UPDATE orben_mat.cotacao_compra_fornecedor cf
     SET valor_total = pkg_cotacao_compra.total_oferta(cf.valor_frete, t.total, cf.desconto,
                                                       cf.tipo_desconto, cf.acrescimo,
                                                       cf.tipo_acrescimo)
    FROM (SELECT cm.id_cotacao_compra_fornecedor, sum(cm.valor_total) AS total
            FROM orben_mat.cotacao_compra_material cm
            JOIN orben_mat.cotacao_compra_fornecedor f
              ON f.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
           WHERE f.id_cotacao_compra = gera_cotacao.id_cotacao_compra
           GROUP BY cm.id_cotacao_compra_fornecedor) t
   WHERE cf.id_cotacao_compra_fornecedor = t.id_cotacao_compra_fornecedor;

  -- Goods receipts: a third of the materials were bought before from a participant.
  IF fornecedores > 0 THEN
    INSERT INTO orben_mat.nota_entrada (numero_nota, serie, codigo_empresa, codigo_fornecedor,
                                        data_emissao, data_entrada)
    SELECT numero_processo * 10 + j, 'G', empresa, c_base + j, v_hoje - interval '40 days',
           v_hoje - interval '39 days'
      FROM generate_series(1, LEAST(fornecedores, 3)) j
    ON CONFLICT DO NOTHING;
    INSERT INTO orben_mat.item_entrada (sequencial_nota_entrada, codigo_material,
                                        codigo_almoxarifado, codigo_unidade_medida, quantidade,
                                        valor_unitario, valor_total)
    SELECT n.sequencial_nota_entrada, c_base + i, v_almox, 'UN', 10, 2.5, 25
      FROM generate_series(1, itens) i
      JOIN orben_mat.nota_entrada n
        ON n.codigo_fornecedor = c_base + 1 + i % LEAST(fornecedores, 3)
       AND n.numero_nota = numero_processo * 10 + 1 + i % LEAST(fornecedores, 3)
       AND n.serie = 'G'
     WHERE i % 3 = 0;
  END IF;
END $$;
