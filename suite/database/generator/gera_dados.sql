-- Data generator for benchmarks: fills a loaded suite database with purchase processes of a
-- stated size, with their requests, suppliers' participations and offers, and purchase
-- orders in every status of the process list.
--
--   psql -f suite/database/generator/gera_dados.sql
--   SELECT gerador.gera(processos => 100000, solicitacoes => 300000, materiais => 2000,
--                       fornecedores => 500, participantes => 3);
--
-- Everything it creates belongs to one company of its own (code 99 unless told) and uses
-- register codes from 1000000 up, so it can run beside the demo data. Running it again
-- adds further processes for the same company and reuses the registers it made before.
-- Every table is filled by one set-based statement, each row written once (totals are
-- computed before the rows that carry them). Run by a superuser, as the benchmark script
-- does, it also skips the per-row checks of foreign keys, which would cost one query per
-- row and key: the keys are built to match, and the generator's test proves every one of
-- them on what it wrote. 100,000 processes then take well under a minute.

CREATE SCHEMA IF NOT EXISTS gerador;

-- Deterministic pseudo-random integer in 0 .. n-1 from a few integers.
CREATE OR REPLACE FUNCTION gerador.aleatorio(a bigint, b bigint, n bigint) RETURNS bigint
LANGUAGE sql IMMUTABLE AS $$
  SELECT (abs(hashint8(a * 1000003 + b)::bigint) % GREATEST(n, 1))::bigint
$$;

CREATE OR REPLACE FUNCTION gerador.gera(processos integer,
                                        solicitacoes integer,
                                        materiais integer,
                                        fornecedores integer,
                                        participantes integer DEFAULT 3,
                                        empresa integer DEFAULT 99)
RETURNS text
-- The statements below are planned once on tables that are still empty or small; just-in-
-- time compilation of such plans costs more than it gains.
LANGUAGE plpgsql SET jit = off AS $$
DECLARE
  c_base constant integer := 1000000;
  v_hoje timestamp := date_trunc('day', orben.sysdate());
  v_usuario text := orben.usuario_atual();
  v_proc_base bigint;
  v_cot_base bigint;
  v_part_base bigint;
  v_ordem_base bigint;
  v_sol_base bigint;
  v_local integer;
  v_inicio timestamp := clock_timestamp();
BEGIN
  IF processos < 1 OR materiais < 1 OR fornecedores < participantes OR participantes < 1
     OR solicitacoes < processos THEN
    RAISE EXCEPTION 'Tamanho inválido: processos >= 1, solicitacoes >= processos, '
                    'materiais >= 1, fornecedores >= participantes >= 1.';
  END IF;

  IF (SELECT r.rolsuper FROM pg_catalog.pg_roles r WHERE r.rolname = current_user) THEN
    -- per-row foreign-key triggers off for this transaction only (see the header)
    SET LOCAL session_replication_role = replica;
  END IF;

  -- Registers ---------------------------------------------------------------------------
  INSERT INTO orben_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc)
  VALUES (empresa, 'EMPRESA GERADA ' || empresa, 'GERADA ' || empresa, '00000000000191')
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
  VALUES (c_base, 'FAMILIA GERADA') ON CONFLICT DO NOTHING;
  INSERT INTO orben_mat.grupo (codigo_familia, codigo_grupo, nome)
  VALUES (c_base, 1, 'GRUPO GERADO') ON CONFLICT DO NOTHING;
  INSERT INTO orben_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias)
  VALUES (c_base + 1, '30 DIAS GERADO', 30), (c_base + 2, '60 DIAS GERADO', 60)
  ON CONFLICT DO NOTHING;
  INSERT INTO orben_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao)
  VALUES (c_base, '30/60 GERADO') ON CONFLICT DO NOTHING;
  INSERT INTO orben_mat.condicao_pagamento_compra_item
    (id_condicao_pagamento_compra_i, id_condicao_pagamento_compra, codigo_forma_pagamento,
     percentual_pagamento)
  VALUES (c_base + 1, c_base, c_base + 1, 50), (c_base + 2, c_base, c_base + 2, 50)
  ON CONFLICT DO NOTHING;

  SELECT sequencial_local_entrega INTO v_local FROM orben_mat.local_entrega
   WHERE codigo_empresa = empresa ORDER BY local_default DESC, sequencial_local_entrega LIMIT 1;
  IF v_local IS NULL THEN
    INSERT INTO orben_mat.local_entrega (descricao_local, codigo_empresa, local_default)
    VALUES ('ALMOXARIFADO GERADO', empresa, 1)
    RETURNING sequencial_local_entrega INTO v_local;
  END IF;

  INSERT INTO orben_mat.material (codigo_material, nome, codigo_unidade_medida,
                                  codigo_familia, codigo_grupo)
  SELECT c_base + i, 'MATERIAL GERADO ' || i, 'UN', c_base, 1
    FROM generate_series(1, materiais) i
  ON CONFLICT DO NOTHING;

  INSERT INTO orben_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia)
  SELECT c_base + i, 'FORNECEDOR GERADO ' || i || ' LTDA', 'GERADO ' || i
    FROM generate_series(1, fornecedores) i
  ON CONFLICT DO NOTHING;

  -- Processes and quotations: blocks of keys are taken from the sequences at once ------
  v_proc_base := nextval('orben_mat.sq_numero_processo_compra');
  PERFORM setval('orben_mat.sq_numero_processo_compra', v_proc_base + processos);
  v_cot_base := nextval('orben_mat.sq_cotacao_compra');
  PERFORM setval('orben_mat.sq_cotacao_compra', v_cot_base + processos);

  -- Process i opens (i mod 730) days ago; its status kind is i mod 10 (see below).
  CREATE TEMP TABLE gerador_processo ON COMMIT DROP AS
  SELECT i,
         (v_proc_base + i)::integer AS numero,
         extract(year FROM v_hoje - make_interval(days => i % 730))::integer AS ano,
         v_hoje - make_interval(days => i % 730) AS abertura,
         v_cot_base + i AS id_cotacao,
         i % 10 AS tipo
    FROM generate_series(0, processos - 1) i;
  CREATE INDEX ON gerador_processo (i);
  ANALYZE gerador_processo;

  INSERT INTO orben_mat.processo_compra
    (ano_processo, numero_processo, data_abertura, descricao, situacao, codigo_usuario,
     codigo_empresa, sequencial_local_entrega)
  SELECT g.ano, g.numero, g.abertura, 'PROCESSO GERADO ' || g.numero,
         CASE WHEN g.tipo >= 4 THEN 'E' ELSE 'D' END, v_usuario, empresa, v_local
    FROM gerador_processo g;

  INSERT INTO orben_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
  SELECT g.id_cotacao, g.ano, g.numero FROM gerador_processo g;

  -- Requests: request r belongs to process r mod processos; materials drawn at random
  v_sol_base := nextval('orben_mat.sq_solicitacao_compra');
  PERFORM setval('orben_mat.sq_solicitacao_compra', v_sol_base + solicitacoes);
  INSERT INTO orben_mat.solicitacao_compra
    (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material, quantidade,
     codigo_unidade_medida, aprovado, data_aprovacao, ano_processo, numero_processo,
     codigo_usuario)
  SELECT g.ano, (v_sol_base + r)::integer, empresa, g.abertura,
         c_base + 1 + gerador.aleatorio(r, 1, materiais),
         1 + gerador.aleatorio(r, 2, 50), 'UN', 'S', g.abertura, g.ano, g.numero, v_usuario
    FROM generate_series(0, solicitacoes - 1) r
    JOIN gerador_processo g ON g.i = r % processos;

  -- Items of each process (its requests' materials, summed) with a price per material
  CREATE TEMP TABLE gerador_item ON COMMIT DROP AS
  SELECT g.i, g.id_cotacao, g.tipo, s.codigo_material, sum(s.quantidade) AS qtde,
         1 + gerador.aleatorio(s.codigo_material, 3, 10000) / 100.0 AS preco
    FROM orben_mat.solicitacao_compra s
    JOIN gerador_processo g ON g.ano = s.ano_processo AND g.numero = s.numero_processo
   WHERE s.codigo_empresa = empresa
     AND s.numero_processo BETWEEN v_proc_base AND v_proc_base + processos
   GROUP BY g.i, g.id_cotacao, g.tipo, s.codigo_material;

  -- Participations: supplier j of process i at position j + 1, whose prices are 5 % above
  -- the previous position's; each offer's total is the sum of its lines' totals.
  v_part_base := nextval('orben_mat.sq_cotacao_compra_fornecedor');
  PERFORM setval('orben_mat.sq_cotacao_compra_fornecedor',
                 v_part_base + processos::bigint * participantes);
  CREATE TEMP TABLE gerador_oferta ON COMMIT DROP AS
  SELECT v_part_base + it.i::bigint * participantes + j AS id_participacao, j,
         it.codigo_material, it.qtde, it.tipo,
         round(it.preco * (1 + j * 0.05), 5) AS unitario,
         round(it.qtde * round(it.preco * (1 + j * 0.05), 5), 2) AS total
    FROM gerador_item it
    CROSS JOIN generate_series(0, participantes - 1) j;

  INSERT INTO orben_mat.cotacao_compra_fornecedor
    (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda,
     tipo_frete, prazo_entrega, id_condicao_pagamento_compra, data_validade, valor_total,
     encerrada, enviou_proposta, formato_envio)
  SELECT v_part_base + g.i::bigint * participantes + j, g.id_cotacao,
         c_base + 1 + (g.i::bigint * participantes + j) % fornecedores,
         j + 1, 1, 'C', 5 + j * 5, c_base, g.abertura + interval '30 days',
         COALESCE(t.total, 0), CASE WHEN g.tipo = 0 THEN 0 ELSE 1 END, 1, 'E'
    FROM gerador_processo g
    CROSS JOIN generate_series(0, participantes - 1) j
    LEFT JOIN (SELECT o.id_participacao, sum(o.total) AS total
                 FROM gerador_oferta o GROUP BY o.id_participacao) t
      ON t.id_participacao = v_part_base + g.i::bigint * participantes + j;

  -- Offers: one line per participation and material; position 1 is the cheapest and wins
  -- once winners are determined (status kind 2 and up)
  INSERT INTO orben_mat.cotacao_compra_material
    (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade,
     quantidade_compra, valor_unitario, valor_total, prazo_entrega, vencedor)
  SELECT o.id_participacao, o.codigo_material, 'UN', o.qtde, o.qtde, o.unitario, o.total,
         5 + o.j * 5, CASE WHEN o.j = 0 AND o.tipo >= 2 THEN 1 ELSE 0 END
    FROM gerador_oferta o;

  -- Orders of the processes past winner determination (status kind 3 and up), one per
  -- process from its position 1. Kinds:
  --   0 quoting, offers open      1 offers closed          2 winners determined
  --   3 closed, not released      4 released               5 approved
  --   6 rejected                  7 sent, every other one late
  --   8 received (partly for every other one)            9 written off, a line unreceived
  v_ordem_base := nextval('orben_mat.sq_numero_ordem_compra');
  PERFORM setval('orben_mat.sq_numero_ordem_compra', v_ordem_base + processos);
  INSERT INTO orben_mat.ordem_compra
    (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo, codigo_fornecedor,
     codigo_empresa, codigo_indice, id_cotacao_compra_fornecedor, id_condicao_pagamento_compra,
     data_emissao, aprovado, data_aprovado, enviada, data_envio, prazo_entrega,
     previsao_entrega, data_baixa, tipo_frete, frete, valor_total, sequencial_local_entrega,
     usuario_criacao)
  SELECT g.ano, (v_ordem_base + g.i)::integer, g.ano, g.numero, cf.codigo_fornecedor, empresa, 1,
         cf.id_cotacao_compra_fornecedor, cf.id_condicao_pagamento_compra, g.abertura,
         CASE WHEN g.tipo IN (3, 4) THEN NULL WHEN g.tipo = 6 THEN 'N' ELSE 'S' END,
         CASE WHEN g.tipo >= 5 THEN g.abertura + interval '1 day' END,
         CASE WHEN g.tipo >= 7 THEN 1 ELSE 0 END,
         CASE WHEN g.tipo >= 7 THEN g.abertura + interval '2 days' END,
         cf.prazo_entrega,
         CASE WHEN g.tipo = 7 AND (g.i / 10) % 2 = 0
              THEN v_hoje + make_interval(days => 1 + (g.i / 20) % 10)
              WHEN g.tipo = 7 THEN v_hoje - make_interval(days => 1 + (g.i / 20) % 10)
              ELSE g.abertura + make_interval(days => cf.prazo_entrega) END,
         CASE WHEN g.tipo = 9 THEN g.abertura + interval '60 days' END,
         'C', 0, cf.valor_total, v_local, v_usuario
    FROM gerador_processo g
    JOIN orben_mat.cotacao_compra_fornecedor cf
      ON cf.id_cotacao_compra = g.id_cotacao AND cf.ordem = 1
   WHERE g.tipo >= 3;

  INSERT INTO orben_mat.item_compra
    (ano_ordem_compra, numero_ordem_compra, codigo_material, codigo_unidade_medida, quantidade,
     quantidade_recebida, valor_unitario, valor_total, aprovado, id_cotacao_compra_material)
  SELECT o.ano_ordem_compra, o.numero_ordem_compra, cm.codigo_material, 'UN', cm.quantidade,
         CASE WHEN g.tipo = 8 AND (g.i / 10) % 2 = 1 THEN floor(cm.quantidade / 2)
              WHEN g.tipo = 8 THEN cm.quantidade
              ELSE 0 END,
         cm.valor_unitario, cm.valor_total, 1, cm.id_cotacao_compra_material
    FROM gerador_processo g
    JOIN orben_mat.ordem_compra o ON o.ano_processo = g.ano AND o.numero_processo = g.numero
    JOIN orben_mat.cotacao_compra_material cm
      ON cm.id_cotacao_compra_fornecedor = o.id_cotacao_compra_fornecedor AND cm.vencedor = 1
   WHERE g.tipo >= 3;

  INSERT INTO orben_mat.pagamento_compra
    (ano_processo, numero_processo, codigo_fornecedor, codigo_forma_pagamento,
     data_vencimento, valor_parcela)
  SELECT o.ano_processo, o.numero_processo, o.codigo_fornecedor, f.forma,
         o.previsao_entrega + make_interval(days => f.dias),
         CASE WHEN f.forma = c_base + 1 THEN round(o.valor_total / 2, 2)
              ELSE o.valor_total - round(o.valor_total / 2, 2) END
    FROM orben_mat.ordem_compra o
    CROSS JOIN (VALUES (c_base + 1, 30), (c_base + 2, 60)) f(forma, dias)
   WHERE o.numero_ordem_compra > v_ordem_base AND o.codigo_empresa = empresa;

  -- Deliveries of the received orders: one receipt each, numbered as its order
  WITH notas AS (
    INSERT INTO orben_mat.nota_entrada
      (numero_nota, serie, codigo_empresa, codigo_fornecedor, data_emissao, data_entrada,
       valor_total)
    SELECT o.numero_ordem_compra, 'G', empresa, o.codigo_fornecedor,
           o.previsao_entrega, o.previsao_entrega, o.valor_total
      FROM gerador_processo g
      JOIN orben_mat.ordem_compra o ON o.ano_processo = g.ano AND o.numero_processo = g.numero
     WHERE g.tipo = 8
    RETURNING sequencial_nota_entrada, numero_nota
  )
  INSERT INTO orben_mat.ordem_compra_entregue
    (ano_ordem_compra, numero_ordem_compra, sequencial_nota_entrada)
  SELECT g.ano, n.numero_nota, n.sequencial_nota_entrada
    FROM notas n
    JOIN gerador_processo g ON g.i = n.numero_nota - v_ordem_base;

  -- The processes' summaries (orders, participations counted), which the triggers would
  -- have kept had they run: with them off above, counted here once, set-based.
  PERFORM orben_mat.recalcula_resumo_processo(array_agg(g.ano), array_agg(g.numero))
     FROM gerador_processo g;

  ANALYZE orben_mat.processo_compra, orben_mat.cotacao_compra, orben_mat.solicitacao_compra,
          orben_mat.cotacao_compra_fornecedor, orben_mat.cotacao_compra_material,
          orben_mat.ordem_compra, orben_mat.item_compra, orben_mat.ordem_compra_entregue,
          orben_mat.pagamento_compra, orben_mat.processo_compra_resumo;

  RETURN format('%s processos, %s solicitações, %s materiais, %s fornecedores, %s participantes '
                'por processo, empresa %s, em %s',
                processos, solicitacoes, materiais, fornecedores, participantes, empresa,
                clock_timestamp() - v_inicio);
END $$;
