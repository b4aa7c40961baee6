-- Purchase orders of a process: generation from the winning offer lines, their
-- instalments from the supplier's payment condition, release for approval, deletion, and
-- the carrying of changed terms into existing orders.
--
-- How an order's money columns relate (the closing and dispatch screens add them up the
-- same way, and the instalments must sum to the order's total):
--   item_compra.valor_total    = round(quantity x unit price, 2)
--   ordem_compra.ipi           = sum of round(quantity x unit price x IPI % / 100, 2)
--   ICMS of the order          = sum of round(quantity x unit price x ICMS % / 100, 2)
--   ordem_compra.valor_total   = round(sum of line totals + ipi + ICMS + sum of ICMS-ST
--                                      + frete - valor_descontos + valor_acrescimos, 2)

-- The process's orders as "year/number" texts joined by "; ", in number order.
CREATE FUNCTION pkg_cotacao_compra.concatena_ordem_compra(p_ano_processo integer,
                                                          p_numero_processo integer)
RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT string_agg(o.ano_ordem_compra || '/' || o.numero_ordem_compra, '; '
                    ORDER BY o.numero_ordem_compra)
    FROM orben_mat.ordem_compra o
   WHERE o.ano_processo = p_ano_processo
     AND o.numero_processo = p_numero_processo
$$;

-- Description of an order's payment condition.
CREATE FUNCTION orben_mat.f_condicao_pagamento(p_ano_ordem_compra integer,
                                               p_numero_ordem_compra integer)
RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT c.descricao::text
    FROM orben_mat.ordem_compra o
    JOIN orben_mat.condicao_pagamento_compra c
      ON c.id_condicao_pagamento_compra = o.id_condicao_pagamento_compra
   WHERE o.ano_ordem_compra = p_ano_ordem_compra
     AND o.numero_ordem_compra = p_numero_ordem_compra
$$;

-- Expected delivery date of an order: the delivery term counted from the date the
-- company's parameters name (emission by default; approval or sending once they happen).
CREATE FUNCTION pkg_cotacao_compra.previsao_entrega(p_metodo text, p_prazo integer,
                                                    p_emissao timestamp without time zone,
                                                    p_aprovado timestamp without time zone,
                                                    p_envio timestamp without time zone)
RETURNS timestamp without time zone
LANGUAGE sql IMMUTABLE AS $$
  SELECT date_trunc('day', CASE COALESCE(p_metodo, 'E')
                             WHEN 'A' THEN COALESCE(p_aprovado, p_emissao)
                             WHEN 'V' THEN COALESCE(p_envio, p_emissao)
                             ELSE p_emissao END)
         + make_interval(days => COALESCE(p_prazo, 0))
$$;

-- (Re)writes the instalments of one order's supplier in its process from the order's
-- payment condition: one instalment per payment form, its share of the order's total by
-- the condition's percentages (the last one takes the rounding rest, so that they always
-- add up to the total), due on the form's fixed date or, otherwise, its days after the
-- expected delivery, moved to the company's next valid due date.
CREATE PROCEDURE pkg_cotacao_compra.gera_parcelas(p_ano_ordem_compra integer,
                                                  p_numero_ordem_compra integer)
LANGUAGE plpgsql AS $$
DECLARE
  o orben_mat.ordem_compra%ROWTYPE;
BEGIN
  SELECT * INTO o FROM orben_mat.ordem_compra
   WHERE ano_ordem_compra = p_ano_ordem_compra AND numero_ordem_compra = p_numero_ordem_compra;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra %/% não encontrada.', p_ano_ordem_compra, p_numero_ordem_compra;
  END IF;

  DELETE FROM orben_mat.pagamento_compra
   WHERE ano_processo = o.ano_processo AND numero_processo = o.numero_processo
     AND codigo_fornecedor = o.codigo_fornecedor;

  INSERT INTO orben_mat.pagamento_compra
    (ano_processo, numero_processo, codigo_fornecedor, codigo_forma_pagamento,
     data_vencimento, valor_parcela)
  SELECT o.ano_processo, o.numero_processo, o.codigo_fornecedor, p.codigo_forma_pagamento,
         p.vencimento,
         CASE WHEN p.ultima = 1
              THEN o.valor_total - (sum(p.valor) OVER () - p.valor)
              ELSE p.valor END
    FROM (SELECT f.codigo_forma_pagamento, f.vencimento,
                 round(o.valor_total * f.percentual / sum(f.percentual) OVER (), 2) AS valor,
                 row_number() OVER (ORDER BY f.vencimento DESC, f.codigo_forma_pagamento DESC)
                   AS ultima
            FROM (SELECT i.codigo_forma_pagamento,
                         sum(i.percentual_pagamento) AS percentual,
                         CASE WHEN max(fp.data) = 1 AND max(i.data) IS NOT NULL
                              THEN date_trunc('day', max(i.data))
                              ELSE pkg_financeiro.vencimento_prorrogado(
                                     o.codigo_empresa,
                                     date_trunc('day', COALESCE(o.previsao_entrega, o.data_emissao))
                                     + make_interval(days => max(fp.dias)))
                         END AS vencimento
                    FROM orben_mat.condicao_pagamento_compra_item i
                    JOIN orben_mat.forma_pagamento fp
                      ON fp.codigo_forma_pagamento = i.codigo_forma_pagamento
                   WHERE i.id_condicao_pagamento_compra = o.id_condicao_pagamento_compra
                   GROUP BY i.codigo_forma_pagamento) f
           WHERE f.percentual > 0) p;
END $$;

-- Creates one purchase order per supplier that wins at least one item of the process,
-- with one line per won item (the quantity the winner buys, at its offered price and
-- taxes) and the instalments of the supplier's payment condition. Requests of a won
-- material are linked to the line that buys them.
CREATE PROCEDURE pkg_cotacao_compra.gerar_ordem_compra(p_ano_processo integer,
                                                       p_numero_processo integer)
LANGUAGE plpgsql AS $$
DECLARE
  v_processo orben_mat.processo_compra%ROWTYPE;
  v_id_cotacao bigint;
  v_metodo text;
  v_emissao timestamp without time zone := date_trunc('day', orben.sysdate());
  v_ano integer := extract(year FROM orben.sysdate())::integer;
  v_numero integer;
  f record;
BEGIN
  SELECT * INTO v_processo FROM orben_mat.processo_compra
   WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.', p_ano_processo, p_numero_processo;
  END IF;
  IF EXISTS (SELECT 1 FROM orben_mat.ordem_compra
              WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo) THEN
    RAISE EXCEPTION 'O processo de compra %/% já possui ordens de compra.',
      p_ano_processo, p_numero_processo;
  END IF;

  SELECT id_cotacao_compra INTO v_id_cotacao FROM orben_mat.cotacao_compra
   WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo;
  -- Under the lock the changes of winners take: the winners read below are final.
  IF v_id_cotacao IS NOT NULL THEN
    PERFORM pkg_cotacao_compra.trava_cotacao(v_id_cotacao);
  END IF;
  SELECT metodo_calc_prazo_entrega_oc INTO v_metodo FROM orben_mat.parametro_materiais
   WHERE codigo_empresa = v_processo.codigo_empresa;

  FOR f IN
    SELECT cf.*
      FROM orben_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra = v_id_cotacao
       AND EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_material cm
                    WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
                      AND cm.vencedor = 1)
     ORDER BY cf.ordem
  LOOP
    v_numero := nextval('orben_mat.sq_numero_ordem_compra');

    INSERT INTO orben_mat.ordem_compra
      (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
       codigo_fornecedor, codigo_empresa, codigo_indice, id_cotacao_compra_fornecedor,
       id_condicao_pagamento_compra, data_emissao, enviada, prazo_entrega, previsao_entrega,
       tipo_frete, frete, desconto, acrescimos, sequencial_local_entrega)
    VALUES
      (v_ano, v_numero, p_ano_processo, p_numero_processo,
       f.codigo_fornecedor, v_processo.codigo_empresa, f.codigo_moeda,
       f.id_cotacao_compra_fornecedor, f.id_condicao_pagamento_compra, v_emissao, 0,
       f.prazo_entrega,
       pkg_cotacao_compra.previsao_entrega(v_metodo, f.prazo_entrega, v_emissao, NULL, NULL),
       f.tipo_frete,
       CASE WHEN f.tipo_frete = 'F' THEN COALESCE(f.valor_frete, 0) ELSE 0 END,
       CASE WHEN f.tipo_desconto = 'P' THEN COALESCE(f.desconto, 0) ELSE 0 END,
       CASE WHEN f.tipo_acrescimo = 'P' THEN COALESCE(f.acrescimo, 0) ELSE 0 END,
       COALESCE(f.sequencial_local_entrega, v_processo.sequencial_local_entrega));

    -- A line's amounts given as values (tax type 'V', ICMS-ST, line discount and
    -- surcharge) were offered for the offered quantity; they follow the share of it
    -- bought. Taxes given as values become the percentages they represent.
    INSERT INTO orben_mat.item_compra
      (ano_ordem_compra, numero_ordem_compra, codigo_material, codigo_unidade_medida,
       quantidade, valor_unitario, percentual_ipi, percentual_icms, valor_icms_st,
       valor_total, marca, aprovado, id_cotacao_compra_material)
    SELECT v_ano, v_numero, l.codigo_material, l.codigo_unidade_medida, l.qtde,
           l.valor_unitario,
           CASE WHEN l.tipo_imposto = 'P' THEN l.valor_imposto
                WHEN l.base <> 0 THEN l.valor_imposto * 100 / l.base ELSE 0 END,
           CASE WHEN l.tipo_imposto = 'P' THEN l.percentual_icms
                WHEN l.base <> 0 THEN l.percentual_icms * 100 / l.base ELSE 0 END,
           round(l.valor_icms_st * l.fator, 2),
           round(l.qtde * l.valor_unitario, 2),
           l.marca, 1, l.id_cotacao_compra_material
      FROM (SELECT cm.id_cotacao_compra_material, cm.codigo_material, cm.codigo_unidade_medida,
                   cm.marca, cm.tipo_imposto,
                   COALESCE(cm.valor_unitario, 0) AS valor_unitario,
                   COALESCE(cm.valor_imposto, 0) AS valor_imposto,
                   COALESCE(cm.percentual_icms, 0) AS percentual_icms,
                   COALESCE(cm.valor_icms_st, 0) AS valor_icms_st,
                   q.qtde,
                   COALESCE(cm.quantidade_compra, 0) * COALESCE(cm.valor_unitario, 0) AS base,
                   CASE WHEN cm.quantidade_compra > 0 THEN q.qtde / cm.quantidade_compra
                        ELSE 1 END AS fator
              FROM orben_mat.cotacao_compra_material cm
              CROSS JOIN LATERAL (SELECT CASE WHEN cm.quantidade > 0 THEN cm.quantidade
                                              ELSE COALESCE(cm.quantidade_compra, 0) END AS qtde) q
             WHERE cm.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor
               AND cm.vencedor = 1) l
     ORDER BY l.codigo_material;

    -- The offer's own discount and surcharge apply to the part of the offer bought: in
    -- full as percentages, in proportion to the bought lines' totals as values.
    UPDATE orben_mat.ordem_compra o
       SET ipi = t.ipi,
           valor_descontos = t.descontos,
           valor_acrescimos = t.acrescimos,
           valor_total = round(t.itens + t.ipi + t.icms + t.st + o.frete
                               - t.descontos + t.acrescimos, 2)
      FROM (SELECT sum(i.valor_total) AS itens,
                   sum(round(i.quantidade * i.valor_unitario * i.percentual_ipi / 100, 2)) AS ipi,
                   sum(round(i.quantidade * i.valor_unitario * i.percentual_icms / 100, 2)) AS icms,
                   sum(i.valor_icms_st) AS st,
                   round(sum(COALESCE(cm.valor_desconto, 0) * a.fator)
                         + pkg_cotacao_compra.parte_oferta(f.desconto, f.tipo_desconto,
                                                           sum(COALESCE(cm.valor_total, 0) * a.fator),
                                                           max(tot.total)), 2) AS descontos,
                   round(sum(COALESCE(cm.valor_acrescimo, 0) * a.fator)
                         + pkg_cotacao_compra.parte_oferta(f.acrescimo, f.tipo_acrescimo,
                                                           sum(COALESCE(cm.valor_total, 0) * a.fator),
                                                           max(tot.total)), 2) AS acrescimos
              FROM orben_mat.item_compra i
              JOIN orben_mat.cotacao_compra_material cm
                ON cm.id_cotacao_compra_material = i.id_cotacao_compra_material
              CROSS JOIN LATERAL (SELECT CASE WHEN cm.quantidade_compra > 0
                                              THEN i.quantidade / cm.quantidade_compra
                                              ELSE 1 END AS fator) a
              CROSS JOIN (SELECT COALESCE(sum(x.valor_total), 0) AS total
                            FROM orben_mat.cotacao_compra_material x
                           WHERE x.id_cotacao_compra_fornecedor = f.id_cotacao_compra_fornecedor) tot
             WHERE i.ano_ordem_compra = v_ano AND i.numero_ordem_compra = v_numero) t
     WHERE o.ano_ordem_compra = v_ano AND o.numero_ordem_compra = v_numero;

    CALL pkg_cotacao_compra.gera_parcelas(v_ano, v_numero);
  END LOOP;

  UPDATE orben_mat.solicitacao_compra s
     SET id_item_compra = i.id_item_compra
    FROM (SELECT DISTINCT ON (i.codigo_material) i.codigo_material, i.id_item_compra
            FROM orben_mat.ordem_compra o
            JOIN orben_mat.item_compra i
              ON i.ano_ordem_compra = o.ano_ordem_compra
             AND i.numero_ordem_compra = o.numero_ordem_compra
           WHERE o.ano_processo = p_ano_processo AND o.numero_processo = p_numero_processo
           ORDER BY i.codigo_material, i.id_item_compra) i
   WHERE s.ano_processo = p_ano_processo AND s.numero_processo = p_numero_processo
     AND s.codigo_material = i.codigo_material;
END $$;

-- The part of an offer-wide discount or surcharge that falls on the bought lines: a
-- percentage ('P') of their totals, or a value in proportion to their share of the offer.
CREATE FUNCTION pkg_cotacao_compra.parte_oferta(p_valor numeric, p_tipo text,
                                                p_total_comprado numeric, p_total_oferta numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
           WHEN p_tipo = 'P' OR COALESCE(p_total_oferta, 0) = 0
             THEN pkg_cotacao_compra.valor_ajuste(p_valor, p_tipo, p_total_comprado)
           ELSE pkg_cotacao_compra.valor_ajuste(p_valor, p_tipo, p_total_oferta)
                * COALESCE(p_total_comprado, 0) / p_total_oferta
         END
$$;

-- Releases the process's orders for approval: they wait, undecided, for the approvers,
-- and the process is marked as released.
CREATE PROCEDURE pkg_cotacao_compra.liberar_ordem_compra(p_ano_processo integer,
                                                         p_numero_processo integer)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE orben_mat.processo_compra
     SET situacao = 'E'
   WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.', p_ano_processo, p_numero_processo;
  END IF;
END $$;

-- Deletes the process's orders with their lines and instalments (the closing is undone).
-- The process goes back to being quoted, so that closing it again does not pass the new
-- orders off as released. Orders with registered deliveries cannot be deleted.
CREATE PROCEDURE pkg_cotacao_compra.excluir_ordem_compra(p_ano_processo integer,
                                                         p_numero_processo integer)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM 1 FROM orben_mat.processo_compra
   WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.', p_ano_processo, p_numero_processo;
  END IF;
  DELETE FROM orben_mat.pagamento_compra
   WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo;
  DELETE FROM orben_mat.ordem_compra
   WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo;
  UPDATE orben_mat.processo_compra
     SET situacao = 'D'
   WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo
     AND situacao <> 'D';
END $$;

-- Carries the delivery term and payment condition of each winning participation into its
-- existing order: the expected delivery follows the new term and the instalments are
-- written anew from the condition.
CREATE PROCEDURE pkg_cotacao_compra.alterar_ordem_compra(p_ano_processo integer,
                                                         p_numero_processo integer)
LANGUAGE plpgsql AS $$
DECLARE
  r record;
BEGIN
  FOR r IN
    UPDATE orben_mat.ordem_compra o
       SET prazo_entrega = cf.prazo_entrega,
           id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra,
           previsao_entrega = pkg_cotacao_compra.previsao_entrega(
                                pm.metodo_calc_prazo_entrega_oc, cf.prazo_entrega,
                                o.data_emissao, o.data_aprovado, o.data_envio)
      FROM orben_mat.cotacao_compra c
      JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra
      JOIN orben_mat.processo_compra p
        ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
      LEFT JOIN orben_mat.parametro_materiais pm ON pm.codigo_empresa = p.codigo_empresa
     WHERE c.ano_processo = p_ano_processo AND c.numero_processo = p_numero_processo
       AND o.ano_processo = p_ano_processo AND o.numero_processo = p_numero_processo
       AND o.codigo_fornecedor = cf.codigo_fornecedor
       AND (o.prazo_entrega IS DISTINCT FROM cf.prazo_entrega
            OR o.id_condicao_pagamento_compra IS DISTINCT FROM cf.id_condicao_pagamento_compra)
    RETURNING o.ano_ordem_compra, o.numero_ordem_compra
  LOOP
    CALL pkg_cotacao_compra.gera_parcelas(r.ano_ordem_compra, r.numero_ordem_compra);
  END LOOP;
END $$;

-- The expected delivery of orders counted from approval or sending follows those dates as
-- the approval and dispatch screens record them.
CREATE FUNCTION orben_mat.tg_ordem_compra_previsao() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_metodo text;
BEGIN
  SELECT pm.metodo_calc_prazo_entrega_oc INTO v_metodo
    FROM orben_mat.parametro_materiais pm WHERE pm.codigo_empresa = NEW.codigo_empresa;
  IF v_metodo IN ('A', 'V') THEN
    NEW.previsao_entrega := pkg_cotacao_compra.previsao_entrega(
                              v_metodo, NEW.prazo_entrega, NEW.data_emissao,
                              NEW.data_aprovado, NEW.data_envio);
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER tg_ordem_compra_previsao
  BEFORE UPDATE OF data_aprovado, data_envio ON orben_mat.ordem_compra
  FOR EACH ROW
  WHEN (OLD.data_aprovado IS DISTINCT FROM NEW.data_aprovado
        OR OLD.data_envio IS DISTINCT FROM NEW.data_envio)
  EXECUTE FUNCTION orben_mat.tg_ordem_compra_previsao();
