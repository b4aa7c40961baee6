-- The supplier's web quotation: access links and the only routines through which the web
-- quotation service reads and writes an offer.
--
-- A link carries a random token made by the service (256 bits); the database keeps only
-- its SHA-256, so that a copy of the table opens no offer. A token belongs to one
-- participation and lapses after 60 days. The routines run with their owner's rights and
-- take the token's hash, never a participation id: whoever holds a token reaches its own
-- offer and nothing else. They are called under the service's login (orben_web), so the
-- offer logs record the supplier's changes under ORBEN_WEB.

CREATE SCHEMA IF NOT EXISTS web_cotacao AUTHORIZATION orben;

CREATE TABLE web_cotacao.acesso (
  hash_token                    bytea PRIMARY KEY CHECK (octet_length(hash_token) = 32),
  id_cotacao_compra_fornecedor  bigint NOT NULL
                                REFERENCES orben_mat.cotacao_compra_fornecedor ON DELETE CASCADE,
  emitido_em                    timestamp without time zone NOT NULL DEFAULT orben.sysdate(),
  valido_ate                    timestamp without time zone NOT NULL
);
CREATE INDEX ix_web_acesso_participacao ON web_cotacao.acesso (id_cotacao_compra_fornecedor);

-- Why an offer cannot be written now: 'vencedor' (the quotation has winners), 'encerrada'
-- (the buyer closed the offer), 'finalizada' (the supplier finished it), or NULL.
--
-- The small routines below that every call of the service runs (bloqueio, participacao,
-- envio) are PL/pgSQL rather than SQL: with a pinned search_path an SQL routine is never
-- inlined, and its query is then planned again on every call, which cost more than the
-- query itself; PL/pgSQL keeps the plan for the connection's life.
CREATE FUNCTION web_cotacao.bloqueio(p_id bigint) RETURNS text
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  RETURN (SELECT CASE
                   WHEN EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor o
                                  JOIN orben_mat.cotacao_compra_material m
                                    ON m.id_cotacao_compra_fornecedor = o.id_cotacao_compra_fornecedor
                                 WHERE o.id_cotacao_compra = cf.id_cotacao_compra AND m.vencedor = 1)
                     THEN 'vencedor'
                   WHEN cf.encerrada = 1 THEN 'encerrada'
                   WHEN cf.encerrada_web = 1 THEN 'finalizada'
                 END
            FROM orben_mat.cotacao_compra_fornecedor cf
           WHERE cf.id_cotacao_compra_fornecedor = p_id);
END $$;

-- Records a new link for a participation. Refused (false) for an unknown participation,
-- one whose offer the buyer closed, or a quotation with winners.
CREATE FUNCTION web_cotacao.emite_acesso(p_id bigint, p_hash bytea) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_bloqueio text;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor
                  WHERE id_cotacao_compra_fornecedor = p_id) THEN
    RETURN false;
  END IF;
  v_bloqueio := web_cotacao.bloqueio(p_id);
  IF v_bloqueio IN ('vencedor', 'encerrada') THEN
    RETURN false;
  END IF;
  INSERT INTO web_cotacao.acesso (hash_token, id_cotacao_compra_fornecedor, valido_ate)
  VALUES (p_hash, p_id, orben.sysdate() + interval '60 days');
  RETURN true;
END $$;

-- The participation a valid token opens, or NULL.
CREATE FUNCTION web_cotacao.participacao(p_hash bytea) RETURNS bigint
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  RETURN (SELECT id_cotacao_compra_fornecedor FROM web_cotacao.acesso
           WHERE hash_token = p_hash AND valido_ate >= orben.sysdate());
END $$;

-- Everything the page shows, as one document (numbers as exact decimal texts), or NULL
-- for an unknown or lapsed token.
CREATE FUNCTION web_cotacao.oferta(p_hash bytea) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id bigint := web_cotacao.participacao(p_hash);
  v_doc jsonb;
BEGIN
  IF v_id IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT jsonb_build_object(
           'empresa', e.razao_social,
           'processo', c.ano_processo || '/' || c.numero_processo,
           'descricao', p.descricao,
           'fornecedor', COALESCE(NULLIF(f.nome_fantasia, ''), f.razao_social),
           'moeda', i.cifra,
           'prazo_entrega', cf.prazo_entrega,
           'data_validade', to_char(cf.data_validade, 'YYYY-MM-DD'),
           'id_condicao_pagamento_compra', cf.id_condicao_pagamento_compra,
           'tipo_frete', cf.tipo_frete,
           'valor_frete', COALESCE(cf.valor_frete, 0)::text,
           'desconto', COALESCE(cf.desconto, 0)::text,
           'tipo_desconto', CASE WHEN cf.tipo_desconto = 'P' THEN 'P' ELSE 'V' END,
           'acrescimo', COALESCE(cf.acrescimo, 0)::text,
           'tipo_acrescimo', CASE WHEN cf.tipo_acrescimo = 'P' THEN 'P' ELSE 'V' END,
           'observacao_fornecedor', cf.observacao_fornecedor,
           'nome_anexo', NULLIF(cf.nome_anexo, 'Nenhum'),
           'valor_total', COALESCE(cf.valor_total, 0)::text,
           'bloqueio', web_cotacao.bloqueio(cf.id_cotacao_compra_fornecedor),
           'condicoes', COALESCE((SELECT jsonb_agg(jsonb_build_object('id', cp.id_condicao_pagamento_compra,
                                                                      'descricao', cp.descricao)
                                                   ORDER BY cp.descricao)
                                    FROM orben_mat.condicao_pagamento_compra cp
                                   WHERE cp.codigo_fornecedor IS NULL
                                      OR cp.codigo_fornecedor = cf.codigo_fornecedor), '[]'::jsonb),
           'itens', COALESCE((SELECT jsonb_agg(jsonb_build_object(
                                'codigo_material', m.codigo_material,
                                'nome', substr(n.nome, 1, 250),
                                'quantidade_solicitada', trim_scale(COALESCE(q.quantidade, 0))::text,
                                'unidade', m.codigo_unidade_medida,
                                'quantidade_compra', COALESCE(m.quantidade_compra, 0)::text,
                                'valor_unitario', COALESCE(m.valor_unitario, 0)::text,
                                'tipo_imposto', m.tipo_imposto,
                                'percentual_icms', COALESCE(m.percentual_icms, 0)::text,
                                'valor_imposto', COALESCE(m.valor_imposto, 0)::text,
                                'valor_icms_st', COALESCE(m.valor_icms_st, 0)::text,
                                'valor_desconto', COALESCE(m.valor_desconto, 0)::text,
                                'valor_acrescimo', COALESCE(m.valor_acrescimo, 0)::text,
                                'marca', m.marca,
                                'prazo_entrega', COALESCE(m.prazo_entrega, 0),
                                'valor_total', COALESCE(m.valor_total, 0)::text,
                                'contrato', m.id_contrato_fornecedor_item IS NOT NULL)
                              ORDER BY n.nome, m.codigo_material)
                                FROM orben_mat.cotacao_compra_material m
                               CROSS JOIN LATERAL (
                                 SELECT orben_mat.nome_material(m.codigo_material, cf.codigo_fornecedor) AS nome) n
                                -- the requested quantities of all the offer's materials at once
                                LEFT JOIN pkg_cotacao_compra_material.quantidades_solicitadas(cf.id_cotacao_compra) q
                                  ON q.codigo_material = m.codigo_material
                               WHERE m.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor),
                             '[]'::jsonb))
    INTO v_doc
    FROM orben_mat.cotacao_compra_fornecedor cf
    JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
    JOIN orben_mat.processo_compra p
      ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
    JOIN orben_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
    JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor
    LEFT JOIN orben_fin.indice i ON i.codigo_indice = cf.codigo_moeda
   WHERE cf.id_cotacao_compra_fornecedor = v_id;
  RETURN v_doc;
END $$;

-- What a posted form is checked against, and no more: the payment conditions offered to
-- the supplier and the offer's materials with their contract flag (and the contract's
-- price, which a contract line keeps). NULL for an unknown or lapsed token. Saving reads
-- this instead of the whole offer; the page itself is read again only to be shown.
CREATE FUNCTION web_cotacao.envio(p_hash bytea) RETURNS jsonb
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  RETURN (SELECT jsonb_build_object(
             'condicoes', COALESCE((SELECT jsonb_agg(jsonb_build_object('id', cp.id_condicao_pagamento_compra))
                                      FROM orben_mat.condicao_pagamento_compra cp
                                     WHERE cp.codigo_fornecedor IS NULL
                                        OR cp.codigo_fornecedor = cf.codigo_fornecedor), '[]'::jsonb),
             'itens', COALESCE((SELECT jsonb_agg(jsonb_build_object(
                                  'codigo_material', m.codigo_material,
                                  'valor_unitario', COALESCE(m.valor_unitario, 0)::text,
                                  'contrato', m.id_contrato_fornecedor_item IS NOT NULL)
                                ORDER BY m.codigo_material)
                                  FROM orben_mat.cotacao_compra_material m
                                 WHERE m.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor),
                               '[]'::jsonb))
      FROM orben_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra_fornecedor = web_cotacao.participacao(p_hash));
END $$;

-- Stores what the supplier typed: the header terms and the offer lines, every total
-- recomputed here, all in one transaction under the lock the quotation screen takes
-- while it stores a row (shared on the quotation; winners are determined under an
-- exclusive one). p_finaliza also marks the offer finished on the web.
--
-- p_cabecalho: prazo_entrega, data_validade (YYYY-MM-DD or null),
--   id_condicao_pagamento_compra (or null), tipo_frete, valor_frete, observacao_fornecedor.
-- p_linhas: [{codigo_material, quantidade_compra, valor_unitario, tipo_imposto ('P'|'V'),
--   percentual_icms, valor_imposto, valor_icms_st, valor_desconto, valor_acrescimo, marca,
--   prazo_entrega}], values already checked by the service.
-- Returns 'ok', 'token' (unknown or lapsed), a bloqueio() reason, 'validade' (a validity
-- date before today), 'condicao' (a payment condition not offered to this supplier) or
-- 'item' (a material this offer does not hold).
CREATE FUNCTION web_cotacao.grava(p_hash bytea, p_cabecalho jsonb, p_linhas jsonb, p_finaliza boolean)
RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id bigint := web_cotacao.participacao(p_hash);
  v_cotacao bigint;
  v_fornecedor integer;
  v_bloqueio text;
  v_validade date := NULLIF(p_cabecalho ->> 'data_validade', '')::date;
  v_condicao integer := NULLIF(p_cabecalho ->> 'id_condicao_pagamento_compra', '')::integer;
  v_frete text := p_cabecalho ->> 'tipo_frete';
  v_condicao_antes integer;
  v_desconto numeric;
  v_tipo_desconto text;
  v_valor_frete numeric;
  v_linhas integer;
  v_t numeric;
  v_desconto_condicao numeric;
BEGIN
  IF v_id IS NULL THEN
    RETURN 'token';
  END IF;
  SELECT id_cotacao_compra, codigo_fornecedor INTO v_cotacao, v_fornecedor
    FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = v_id;
  PERFORM 1 FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = v_cotacao FOR SHARE;
  SELECT id_condicao_pagamento_compra, desconto, tipo_desconto
    INTO v_condicao_antes, v_desconto, v_tipo_desconto
    FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = v_id FOR UPDATE;
  v_bloqueio := web_cotacao.bloqueio(v_id);
  IF v_bloqueio IS NOT NULL THEN
    RETURN v_bloqueio;
  END IF;
  IF v_validade IS NOT NULL AND v_validade < orben.sysdate()::date THEN
    RETURN 'validade';
  END IF;
  IF v_condicao IS NOT NULL
     AND NOT EXISTS (SELECT 1 FROM orben_mat.condicao_pagamento_compra
                      WHERE id_condicao_pagamento_compra = v_condicao
                        AND (codigo_fornecedor IS NULL OR codigo_fornecedor = v_fornecedor)) THEN
    RETURN 'condicao';
  END IF;
  SELECT desconto INTO v_desconto_condicao FROM orben_mat.condicao_pagamento_compra
   WHERE id_condicao_pagamento_compra = v_condicao;
  -- Choosing another payment condition that grants a discount gives the offer that
  -- discount, as the quotation screen does; the same condition again keeps the discount
  -- the offer has.
  IF v_condicao IS DISTINCT FROM v_condicao_antes AND v_desconto_condicao > 0 THEN
    v_desconto := v_desconto_condicao;
    v_tipo_desconto := 'P';
  END IF;
  IF v_frete NOT IN ('C', 'F', 'R') THEN
    RAISE EXCEPTION 'tipo de frete inválido';
  END IF;

  IF (SELECT count(DISTINCT x.codigo_material) FROM jsonb_to_recordset(p_linhas) x(codigo_material integer))
     <> jsonb_array_length(p_linhas) THEN
    RETURN 'item';
  END IF;
  UPDATE orben_mat.cotacao_compra_material m
     SET quantidade_compra = x.quantidade_compra,
         valor_unitario = CASE WHEN m.id_contrato_fornecedor_item IS NULL THEN x.valor_unitario
                               ELSE m.valor_unitario END,
         tipo_imposto = x.tipo_imposto,
         percentual_icms = x.percentual_icms,
         valor_imposto = x.valor_imposto,
         valor_icms_st = x.valor_icms_st,
         valor_desconto = x.valor_desconto,
         valor_acrescimo = x.valor_acrescimo,
         marca = NULLIF(x.marca, ''),
         prazo_entrega = x.prazo_entrega,
         valor_total = pkg_cotacao_compra.total_linha(
           x.quantidade_compra,
           CASE WHEN m.id_contrato_fornecedor_item IS NULL THEN x.valor_unitario ELSE m.valor_unitario END,
           x.tipo_imposto, x.percentual_icms, x.valor_imposto, x.valor_icms_st, x.valor_desconto,
           x.valor_acrescimo)
    FROM jsonb_to_recordset(p_linhas) x(codigo_material integer, quantidade_compra numeric,
                                        valor_unitario numeric, tipo_imposto text,
                                        percentual_icms numeric, valor_imposto numeric,
                                        valor_icms_st numeric, valor_desconto numeric,
                                        valor_acrescimo numeric, marca text, prazo_entrega integer)
   WHERE m.id_cotacao_compra_fornecedor = v_id AND m.codigo_material = x.codigo_material;
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  IF v_linhas <> jsonb_array_length(p_linhas) THEN
    -- another offer's material: nothing of this call may stay
    RAISE EXCEPTION USING ERRCODE = 'P0W01', MESSAGE = 'item';
  END IF;

  SELECT COALESCE(sum(valor_total), 0) INTO v_t
    FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = v_id;
  v_valor_frete := CASE WHEN v_frete = 'F' THEN (p_cabecalho ->> 'valor_frete')::numeric ELSE 0 END;
  -- The terms and the total in one write: a second update of the row would make another
  -- version of it and check its foreign keys again.
  UPDATE orben_mat.cotacao_compra_fornecedor cf
     SET prazo_entrega = (p_cabecalho ->> 'prazo_entrega')::integer,
         data_validade = v_validade,
         id_condicao_pagamento_compra = v_condicao,
         desconto = v_desconto,
         tipo_desconto = v_tipo_desconto,
         tipo_frete = v_frete,
         valor_frete = v_valor_frete,
         observacao_fornecedor = NULLIF(p_cabecalho ->> 'observacao_fornecedor', ''),
         encerrada_web = CASE WHEN p_finaliza THEN 1 ELSE cf.encerrada_web END,
         valor_total = pkg_cotacao_compra.total_oferta(v_valor_frete, v_t, v_desconto, v_tipo_desconto,
                                                       cf.acrescimo, cf.tipo_acrescimo)
   WHERE cf.id_cotacao_compra_fornecedor = v_id;
  RETURN 'ok';
EXCEPTION WHEN SQLSTATE 'P0W01' THEN
  RETURN 'item';
END $$;

-- Stores or removes (p_nome NULL) the offer's attachment; under the same locks and with
-- the same refusals as grava(), so that an attachment never lands while a buyer
-- determines the winners.
CREATE FUNCTION web_cotacao.grava_anexo(p_hash bytea, p_nome text, p_anexo bytea) RETURNS text
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id bigint := web_cotacao.participacao(p_hash);
  v_bloqueio text;
BEGIN
  IF v_id IS NULL THEN
    RETURN 'token';
  END IF;
  PERFORM 1 FROM orben_mat.cotacao_compra c
    JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra
   WHERE cf.id_cotacao_compra_fornecedor = v_id
     FOR SHARE OF c;
  PERFORM 1 FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = v_id FOR UPDATE;
  v_bloqueio := web_cotacao.bloqueio(v_id);
  IF v_bloqueio IS NOT NULL THEN
    RETURN v_bloqueio;
  END IF;
  UPDATE orben_mat.cotacao_compra_fornecedor
     SET anexo = CASE WHEN p_nome IS NULL THEN NULL ELSE p_anexo END,
         nome_anexo = COALESCE(p_nome, 'Nenhum')
   WHERE id_cotacao_compra_fornecedor = v_id;
  RETURN 'ok';
END $$;
