-- Purchase requests: the figures the request screens show (pending requests and orders,
-- consumption, last purchase price), the requests' remarks for purchase documents, the
-- block state of a material, and the views the request list and the history report read.
--
-- Purchase orders live in the purchasing tables, which load after this file; routines
-- reach them only when called, and answer "no order" while those tables do not exist.

-- Whether a material is blocked: the newest entry of its block history is a block.
CREATE FUNCTION pkg_solicitacao_compra.material_bloqueado(p_codigo_material numeric)
RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT CASE WHEN h.tipo = 'B' THEN 1 ELSE 0 END
                     FROM orben_mat.historico_bloqueio_material h
                    WHERE h.codigo_material = p_codigo_material::integer
                    ORDER BY h.data DESC, h.id_historico_bloqueio DESC
                    LIMIT 1), 0)
$$;

-- Number of purchase orders that bought a request: 1 when the request points at its
-- order line, else the orders of its process holding a line of its material.
CREATE FUNCTION pkg_solicitacao_compra.ordem_compra(p_ano_processo numeric, p_numero_processo numeric,
                                                    p_codigo_material numeric, p_id_item_compra numeric)
RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE n integer;
BEGIN
  IF p_id_item_compra IS NOT NULL THEN
    RETURN 1;
  END IF;
  IF COALESCE(p_numero_processo, 0) = 0 OR to_regclass('orben_mat.item_compra') IS NULL THEN
    RETURN 0;
  END IF;
  SELECT count(DISTINCT (o.ano_ordem_compra, o.numero_ordem_compra)) INTO n
    FROM orben_mat.ordem_compra o
    JOIN orben_mat.item_compra i ON i.ano_ordem_compra = o.ano_ordem_compra
                                AND i.numero_ordem_compra = o.numero_ordem_compra
   WHERE o.ano_processo = p_ano_processo::integer
     AND o.numero_processo = p_numero_processo::integer
     AND i.codigo_material = p_codigo_material::integer;
  RETURN n;
END $$;

-- The remarks of the requests of a process for one material, in request order, for the
-- quotation and order documents.
CREATE FUNCTION pkg_solicitacao_compra.observacao(p_ano_processo numeric, p_numero_processo numeric,
                                                  p_codigo_material numeric)
RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT string_agg(x.obs, ' / ' ORDER BY x.primeira)
    FROM (SELECT btrim(s.observacao) AS obs,
                 min(s.ano_solicitacao * 1000000000::bigint + s.numero_solicitacao) AS primeira
            FROM orben_mat.solicitacao_compra s
           WHERE s.ano_processo = p_ano_processo::integer
             AND s.numero_processo = p_numero_processo::integer
             AND s.codigo_material = p_codigo_material::integer
             AND btrim(COALESCE(s.observacao, '')) <> ''
           GROUP BY btrim(s.observacao)) x
$$;

-- Average monthly outflow of a material from a company's warehouses over the three whole
-- months before the month of the date.
CREATE FUNCTION pkg_solicitacao_compra.consumo_medio_trimestre(p_codigo_material numeric,
                                                               p_data timestamp without time zone,
                                                               p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(orben_mat.saidas(p_codigo_material,
                                date_trunc('month', p_data) - interval '3 months',
                                date_trunc('month', p_data) - interval '1 second',
                                p_codigo_empresa) / 3, 4)
$$;

-- Quantity still asked for a material by other requests: approved or awaiting approval,
-- not bought, dated up to the date, of the company and warehouse (0 = any), less what was
-- written off by the date. The request being edited (year, number) is left out.
CREATE FUNCTION pkg_solicitacao_compra.quantidade_solicitacao(p_codigo_material numeric,
                                                              p_codigo_almoxarifado numeric,
                                                              p_codigo_empresa numeric,
                                                              p_data timestamp without time zone,
                                                              p_ano_solicitacao numeric,
                                                              p_numero_solicitacao numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(s.quantidade), 0)
    FROM orben_mat.solicitacao_compra s
   WHERE s.codigo_material = p_codigo_material::integer
     AND s.codigo_empresa = p_codigo_empresa::integer
     AND (COALESCE(p_codigo_almoxarifado, 0) = 0
          OR s.codigo_almoxarifado = p_codigo_almoxarifado::integer)
     AND s.aprovado IN ('S', 'P')
     AND s.id_item_compra IS NULL
     AND s.data < date_trunc('day', p_data) + interval '1 day'
     AND (s.data_baixa IS NULL OR s.data_baixa >= date_trunc('day', p_data) + interval '1 day')
     AND NOT (s.ano_solicitacao = COALESCE(p_ano_solicitacao, -1)
              AND s.numero_solicitacao = COALESCE(p_numero_solicitacao, -1))
     AND pkg_solicitacao_compra.ordem_compra(s.ano_processo, s.numero_processo,
                                             s.codigo_material, s.id_item_compra) = 0
$$;

-- Unit price of the latest receipt of a material by a company on or before the date;
-- null when it was never received.
CREATE FUNCTION pkg_solicitacao_compra.valor_ultima_compra(p_codigo_material numeric,
                                                           p_data timestamp without time zone,
                                                           p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT i.valor_unitario
    FROM orben_mat.item_entrada i
    JOIN orben_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.codigo_material = p_codigo_material::integer
     AND n.codigo_empresa = p_codigo_empresa::integer
     AND n.data_entrada < date_trunc('day', p_data) + interval '1 day'
   ORDER BY n.data_entrada DESC, i.sequencial_item_entrada DESC
   LIMIT 1
$$;

-- Quantity of a material ordered by a company and not yet received, in stock units:
-- lines of orders neither rejected nor written off.
CREATE FUNCTION pkg_ordem_compra.quantidade_pendente(p_codigo_material numeric, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE q numeric;
BEGIN
  IF to_regclass('orben_mat.item_compra') IS NULL THEN
    RETURN 0;
  END IF;
  SELECT COALESCE(sum(greatest(i.quantidade - i.quantidade_recebida, 0)
                      * orben_mat.f_fator_conversao_compra(i.codigo_material, i.codigo_unidade_medida)), 0)
    INTO q
    FROM orben_mat.item_compra i
    JOIN orben_mat.ordem_compra o ON o.ano_ordem_compra = i.ano_ordem_compra
                                 AND o.numero_ordem_compra = i.numero_ordem_compra
   WHERE i.codigo_material = p_codigo_material::integer
     AND o.codigo_empresa = p_codigo_empresa::integer
     AND o.data_baixa IS NULL
     AND o.aprovado IS DISTINCT FROM 'N'
     AND i.aprovado = 1;
  RETURN q;
END $$;

-- The requests as the request list shows them.
CREATE VIEW orben_mat.v_solicitacao_compra_aberto AS
  SELECT s.ano_solicitacao, s.numero_solicitacao, s.id_solicitacao_compra, s.codigo_empresa, s.data,
         s.tipo, s.forma, s.codigo_material, s.quantidade, s.codigo_unidade_medida, s.marca,
         s.previsao_entrega, s.observacao, s.uso_interno, s.codigo_funcionario, s.codigo_almoxarifado,
         s.codigo_objeto_custo_orcamento, s.codigo_objeto_custo, s.codigo_empenho,
         s.sequencial_ordem_servico, s.prioridade, s.aprovado, s.data_aprovacao, s.autorizante,
         s.codigo_usuario, s.ano_processo, s.numero_processo, s.data_baixa, s.usuario_baixa,
         s.id_item_compra,
         m.nome AS material,
         u.descricao AS unidade_medida,
         f.nome AS familia,
         g.nome AS grupo,
         pkg_solicitacao_compra.ordem_compra(s.ano_processo, s.numero_processo,
                                             s.codigo_material, s.id_item_compra) AS ordem_compra,
         os.descricao_ordem_servico
    FROM orben_mat.solicitacao_compra s
    JOIN orben_mat.material m ON m.codigo_material = s.codigo_material
    JOIN orben_mat.familia f ON f.codigo_familia = m.codigo_familia
    JOIN orben_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
    LEFT JOIN orben_mat.unidade_medida u ON u.codigo_unidade_medida = s.codigo_unidade_medida
    LEFT JOIN orben_man.ordem_servico os ON os.sequencial_ordem_servico = s.sequencial_ordem_servico;

-- The requests as the consumption and purchase history report prints them.
-- sequencial_solicitacao is the year's digits followed by the number's (2024, 57: 202457).
CREATE VIEW orben_mat.v_historico_consumo_compra AS
  SELECT s.ano_solicitacao, s.numero_solicitacao,
         (s.ano_solicitacao::text || s.numero_solicitacao::text)::bigint AS sequencial_solicitacao,
         s.codigo_empresa,
         fu.nome AS solicitante,
         s.codigo_material,
         m.nome AS material,
         f.nome AS familia,
         g.nome AS grupo,
         s.data, s.previsao_entrega, s.quantidade, s.codigo_unidade_medida,
         m.icms_entrada, m.ipi_entrada, m.icms_saida, m.ipi_saida,
         s.observacao
    FROM orben_mat.solicitacao_compra s
    JOIN orben_mat.material m ON m.codigo_material = s.codigo_material
    JOIN orben_mat.familia f ON f.codigo_familia = m.codigo_familia
    JOIN orben_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
    LEFT JOIN orben_rh.funcionario fu ON fu.codigo_funcionario = s.codigo_funcionario;
