-- Quotation routines: offer lines of a quotation and their units and quantities, supplier
-- positions, BRC homologation, winner determination and the buyer's changes of winners,
-- plus the change logs the database keeps of offers and of closed offers' terms.
--
-- The screens run these inside their own transaction; none of them commits.

-- ---------------------------------------------------------------------------------------
-- Links to tables defined before the purchasing tables
-- ---------------------------------------------------------------------------------------

ALTER TABLE orben_mat.contrato_fornecedor
  ADD CONSTRAINT fk_contrato_fornecedor_condicao FOREIGN KEY (id_condicao_pagamento_compra)
    REFERENCES orben_mat.condicao_pagamento_compra ON DELETE SET NULL;

ALTER TABLE orben_mat.solicitacao_compra
  ADD CONSTRAINT fk_solicitacao_compra_item_compra FOREIGN KEY (id_item_compra)
    REFERENCES orben_mat.item_compra ON DELETE SET NULL;
CREATE INDEX IF NOT EXISTS ix_solicitacao_compra_item_compra
  ON orben_mat.solicitacao_compra (id_item_compra);

INSERT INTO orben.mensagem_restricao (nome_restricao, mensagem) VALUES
  ('uk_cot_fornecedor_fornecedor', 'Este fornecedor já participa da cotação.'),
  ('uk_cot_material_fornecedor_material', 'Este material já consta na cotação do fornecedor.'),
  ('fk_ordem_entregue_ordem',
   'A ordem de compra possui entregas registradas e não pode ser excluída.'),
  ('fk_cotacao_compra_processo',
   'O processo de compra possui cotação e não pode ser excluído sem ela.'),
  ('fk_ordem_compra_processo',
   'O processo de compra possui ordens de compra e não pode ser excluído.');

-- ---------------------------------------------------------------------------------------
-- Units and quantities
-- ---------------------------------------------------------------------------------------

-- The unit a material is quoted in within one quotation: the unit its offer lines already
-- carry; for a material new to the quotation, the material's default purchase unit, else
-- the unit of its requests, else its stock unit.
CREATE FUNCTION pkg_cotacao_compra_material.retorna_unidade_cotacao(
  p_id_cotacao_compra bigint, p_codigo_material integer, p_unidade text)
RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
    (SELECT cm.codigo_unidade_medida
       FROM orben_mat.cotacao_compra_fornecedor cf
       JOIN orben_mat.cotacao_compra_material cm
         ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
      WHERE cf.id_cotacao_compra = p_id_cotacao_compra
        AND cm.codigo_material = p_codigo_material
        AND cm.codigo_unidade_medida IS NOT NULL
      ORDER BY cf.ordem
      LIMIT 1),
    (SELECT c.unidade_medida_conversao
       FROM orben_mat.conversao_unidade c
      WHERE c.codigo_material = p_codigo_material
        AND c.unidade_default = 1),
    p_unidade,
    (SELECT m.codigo_unidade_medida
       FROM orben_mat.material m
      WHERE m.codigo_material = p_codigo_material))::text
$$;

-- Quantity of each material requested in the quotation's process, in the quotation unit.
-- A set, so that a statement over many materials (the web page's offer) joins it once
-- instead of calling the single-material form per line; as one plain SELECT it is inlined
-- into the caller, and a caller's condition on the material reaches the requests.
CREATE FUNCTION pkg_cotacao_compra_material.quantidades_solicitadas(p_id_cotacao_compra bigint)
RETURNS TABLE (codigo_material integer, quantidade numeric)
LANGUAGE sql STABLE AS $$
  SELECT s.codigo_material,
         sum(pkg_cotacao_compra_material.converte_quantidade(
               s.codigo_material, s.quantidade, s.codigo_unidade_medida, u.unidade))
    FROM orben_mat.cotacao_compra c
    JOIN orben_mat.solicitacao_compra s
      ON s.ano_processo = c.ano_processo AND s.numero_processo = c.numero_processo
    -- The unit as a column of its own (OFFSET 0 keeps it one): written inside the
    -- conversion's arguments it would be an expensive argument used twice, which stops
    -- the conversion from being inlined, and each request would then run it as a
    -- separate function call.
    CROSS JOIN LATERAL (
      SELECT pkg_cotacao_compra_material.retorna_unidade_cotacao(
               c.id_cotacao_compra, s.codigo_material, s.codigo_unidade_medida) AS unidade
      OFFSET 0) u
   WHERE c.id_cotacao_compra = p_id_cotacao_compra
   GROUP BY s.codigo_material
$$;

-- Quantity of a material requested in the quotation's process, in the quotation unit
-- (0 when none).
CREATE FUNCTION pkg_cotacao_compra_material.quantidade_solicitada(
  p_id_cotacao_compra bigint, p_codigo_material integer)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT q.quantidade
                     FROM pkg_cotacao_compra_material.quantidades_solicitadas(p_id_cotacao_compra) q
                    WHERE q.codigo_material = p_codigo_material), 0)
$$;

-- ---------------------------------------------------------------------------------------
-- Offer lines
-- ---------------------------------------------------------------------------------------

-- Creates missing offer lines. tipo 'F' (chave = a participation): one line per material
-- of the process's requests. tipo 'M' (chave = a material): one line of the material in
-- every participation. A new line starts empty: no quantity, no price, not winning; the
-- quotation screen fills the offered quantity of open offers itself. Lines that exist
-- are left alone.
CREATE PROCEDURE pkg_cotacao_compra_material.gera_cotacao_material(
  p_id_cotacao_compra bigint, p_tipo text, p_chave bigint)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orben_mat.cotacao_compra
                  WHERE id_cotacao_compra = p_id_cotacao_compra) THEN
    RAISE EXCEPTION 'Cotação de compra % não encontrada.', p_id_cotacao_compra;
  END IF;

  IF p_tipo = 'F' THEN
    IF NOT EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor
                    WHERE id_cotacao_compra_fornecedor = p_chave
                      AND id_cotacao_compra = p_id_cotacao_compra) THEN
      RAISE EXCEPTION 'Participante % não pertence à cotação de compra %.',
        p_chave, p_id_cotacao_compra;
    END IF;
    INSERT INTO orben_mat.cotacao_compra_material
      (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida,
       quantidade, quantidade_compra)
    SELECT p_chave, m.codigo_material, m.unidade, 0, 0
      FROM (SELECT s.codigo_material,
                   pkg_cotacao_compra_material.retorna_unidade_cotacao(
                     p_id_cotacao_compra, s.codigo_material, max(s.codigo_unidade_medida))
                     AS unidade
              FROM orben_mat.cotacao_compra c
              JOIN orben_mat.solicitacao_compra s
                ON s.ano_processo = c.ano_processo AND s.numero_processo = c.numero_processo
             WHERE c.id_cotacao_compra = p_id_cotacao_compra
             GROUP BY s.codigo_material) m
     ORDER BY m.codigo_material
    ON CONFLICT (id_cotacao_compra_fornecedor, codigo_material) DO NOTHING;

  ELSIF p_tipo = 'M' THEN
    INSERT INTO orben_mat.cotacao_compra_material
      (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida,
       quantidade, quantidade_compra)
    SELECT cf.id_cotacao_compra_fornecedor, p_chave, u.unidade, 0, 0
      FROM orben_mat.cotacao_compra_fornecedor cf,
           (SELECT pkg_cotacao_compra_material.retorna_unidade_cotacao(
                     p_id_cotacao_compra, p_chave::integer,
                     (SELECT max(s.codigo_unidade_medida)
                        FROM orben_mat.cotacao_compra c
                        JOIN orben_mat.solicitacao_compra s
                          ON s.ano_processo = c.ano_processo
                         AND s.numero_processo = c.numero_processo
                       WHERE c.id_cotacao_compra = p_id_cotacao_compra
                         AND s.codigo_material = p_chave)) AS unidade) u
     WHERE cf.id_cotacao_compra = p_id_cotacao_compra
     ORDER BY cf.ordem
    ON CONFLICT (id_cotacao_compra_fornecedor, codigo_material) DO NOTHING;

  ELSE
    RAISE EXCEPTION 'Tipo de geração da cotação inválido: "%" (use "F" ou "M").', p_tipo;
  END IF;
END $$;

-- ---------------------------------------------------------------------------------------
-- Supplier positions and BRC homologation
-- ---------------------------------------------------------------------------------------

-- Renumbers the participations 1..N in their present order, closing the gaps removals
-- leave behind.
CREATE PROCEDURE pkg_cotacao_compra_fornecedor.reorganiza_ordem(p_id_cotacao_compra bigint)
LANGUAGE sql AS $$
  UPDATE orben_mat.cotacao_compra_fornecedor cf
     SET ordem = n.nova_ordem
    FROM (SELECT id_cotacao_compra_fornecedor,
                 row_number() OVER (ORDER BY ordem, id_cotacao_compra_fornecedor) AS nova_ordem
            FROM orben_mat.cotacao_compra_fornecedor
           WHERE id_cotacao_compra = p_id_cotacao_compra) n
   WHERE cf.id_cotacao_compra_fornecedor = n.id_cotacao_compra_fornecedor
     AND cf.ordem <> n.nova_ordem;
$$;

-- A supplier's current BRC homologation: -1 for no supplier, 0 when its latest
-- homologation (by end date) is missing or not in force, else that homologation's id.
CREATE FUNCTION pkg_cotacao_compra_fornecedor.homologacao_brc_vigente(p_codigo_fornecedor integer)
RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN COALESCE(p_codigo_fornecedor, 0) <= 0 THEN -1
           ELSE COALESCE(
             (SELECT CASE WHEN upper(h.descricao_situacao) = 'VIGENTE'
                          THEN h.id_homolog_fornecedor ELSE 0 END
                FROM orben_mat.v_brc_homolog_forncedor h
               WHERE h.codigo_fornecedor = p_codigo_fornecedor
               ORDER BY h.data_final DESC, h.id_homolog_fornecedor DESC
               LIMIT 1), 0)
         END
$$;

-- Whether a supplier may win a material under the BRC normative: always for an untraced
-- material; for a traced one only when the supplier's current homologation covers the
-- material's type.
CREATE FUNCTION pkg_cotacao_compra_fornecedor.homologado_brc(p_codigo_fornecedor integer,
                                                             p_codigo_material integer)
RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(m.id_tipo_material_brc, 0) <= 0
         OR EXISTS (SELECT 1 FROM orben_mat.brc_homolog_fornec_material hm
                     WHERE hm.id_homolog_fornecedor =
                             pkg_cotacao_compra_fornecedor.homologacao_brc_vigente(p_codigo_fornecedor)
                       AND hm.id_tipo_material_brc = m.id_tipo_material_brc)
    FROM orben_mat.material m
   WHERE m.codigo_material = p_codigo_material
$$;

-- ---------------------------------------------------------------------------------------
-- Winners
-- ---------------------------------------------------------------------------------------

-- Whether the BRC normative applies to the quotation's company.
CREATE FUNCTION pkg_cotacao_compra.utiliza_normativa_brc(p_id_cotacao_compra bigint)
RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT pm.utiliza_normativa_brc = 1
                     FROM orben_mat.cotacao_compra c
                     JOIN orben_mat.processo_compra p
                       ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
                     JOIN orben_mat.parametro_materiais pm ON pm.codigo_empresa = p.codigo_empresa
                    WHERE c.id_cotacao_compra = p_id_cotacao_compra), false)
$$;

-- Locks the quotation's row so that two buyers cannot change its winners at once.
CREATE FUNCTION pkg_cotacao_compra.trava_cotacao(p_id_cotacao_compra bigint)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM 1 FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = p_id_cotacao_compra
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Cotação de compra % não encontrada.', p_id_cotacao_compra;
  END IF;
END $$;

-- Locks the quotation (as trava_cotacao) for a change of its winners, and refuses it once
-- the purchase was closed into orders: the orders' lines belong to the winners, so a
-- stale screen or a bare call must not change them underneath. Closing takes the same
-- lock (gerar_ordem_compra), so the check cannot pass while orders are being made.
CREATE FUNCTION pkg_cotacao_compra.trava_cotacao_sem_ordens(p_id_cotacao_compra bigint)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_cotacao_compra.trava_cotacao(p_id_cotacao_compra);
  IF EXISTS (SELECT 1 FROM orben_mat.cotacao_compra c
               JOIN orben_mat.ordem_compra o
                 ON o.ano_processo = c.ano_processo AND o.numero_processo = c.numero_processo
              WHERE c.id_cotacao_compra = p_id_cotacao_compra) THEN
    RAISE EXCEPTION 'ORBEN-20330: Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING HINT = 'orben:compra_fechada';
  END IF;
END $$;

-- Determines the winner of every item: the offer line with the lowest non-zero converted
-- total (the grid's "Valor Ideal"), the lower position on a tie. Offers of zero or less
-- never win. Under the BRC normative only suppliers homologated for a traced item's type
-- can win it; an item nobody may win is left without winner (the screen then refuses the
-- determination). A winner buys the quantity it offered.
CREATE PROCEDURE pkg_cotacao_compra.apurar_vencedor(p_id_cotacao_compra bigint,
                                                    p_data_base timestamp without time zone,
                                                    p_converter text)
LANGUAGE plpgsql AS $$
DECLARE
  v_brc boolean;
BEGIN
  PERFORM pkg_cotacao_compra.trava_cotacao_sem_ordens(p_id_cotacao_compra);
  v_brc := pkg_cotacao_compra.utiliza_normativa_brc(p_id_cotacao_compra);

  UPDATE orben_mat.cotacao_compra_material cm
     SET vencedor = 0
    FROM orben_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
     AND cf.id_cotacao_compra = p_id_cotacao_compra
     AND cm.vencedor <> 0;

  UPDATE orben_mat.cotacao_compra_material cm
     SET vencedor = 1,
         quantidade = CASE WHEN cm.quantidade_compra > 0 THEN cm.quantidade_compra
                           ELSE cm.quantidade END
    FROM (SELECT o.id_cotacao_compra_material,
                 row_number() OVER (PARTITION BY o.codigo_material
                                    ORDER BY o.convertido, o.ordem,
                                             o.id_cotacao_compra_material) AS posicao
            FROM (SELECT cm2.id_cotacao_compra_material, cm2.codigo_material, cf.ordem,
                         cf.codigo_fornecedor,
                         pkg_cotacao_compra.valor_convertido(cm2.valor_total, cf.codigo_moeda,
                                                             p_data_base, p_converter)
                           AS convertido
                    FROM orben_mat.cotacao_compra_fornecedor cf
                    JOIN orben_mat.cotacao_compra_material cm2
                      ON cm2.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
                   WHERE cf.id_cotacao_compra = p_id_cotacao_compra) o
           WHERE o.convertido > 0
             AND (NOT v_brc
                  OR pkg_cotacao_compra_fornecedor.homologado_brc(o.codigo_fornecedor,
                                                                  o.codigo_material))) w
   WHERE cm.id_cotacao_compra_material = w.id_cotacao_compra_material
     AND w.posicao = 1;
END $$;

-- Undoes a determination: no offer line of the quotation wins any more.
CREATE PROCEDURE pkg_cotacao_compra.cancelar_apuracao_vencedor(p_id_cotacao_compra bigint)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_cotacao_compra.trava_cotacao_sem_ordens(p_id_cotacao_compra);
  UPDATE orben_mat.cotacao_compra_material cm
     SET vencedor = 0
    FROM orben_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
     AND cf.id_cotacao_compra = p_id_cotacao_compra
     AND cm.vencedor <> 0;
END $$;

-- The item's winners as supplier codes joined by ", ", in position order.
CREATE FUNCTION pkg_cotacao_compra_material.vencedores(p_id_cotacao_compra bigint,
                                                       p_codigo_material integer)
RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT string_agg(cf.codigo_fornecedor::text, ', ' ORDER BY cf.ordem)
    FROM orben_mat.cotacao_compra_fornecedor cf
    JOIN orben_mat.cotacao_compra_material cm
      ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
   WHERE cf.id_cotacao_compra = p_id_cotacao_compra
     AND cm.codigo_material = p_codigo_material
     AND cm.vencedor = 1
$$;

-- Appends the justification of a change of an item's winners: the winners it names now
-- are read here, and who and when are the server's. Only the two routines that change
-- winners call it (they read the previous winners themselves, before the change); the
-- working role cannot call it, nor write the justifications otherwise, nor change or
-- delete them.
CREATE FUNCTION pkg_cotacao_compra_material.grava_justificativa(
  p_id_cotacao_compra bigint, p_codigo_material integer, p_tipo text,
  p_vencedores_anteriores text, p_justificativa text)
RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  INSERT INTO orben_mat.cotacao_compra_justificativa
    (id_cotacao_compra, codigo_material, tipo, vencedores_anteriores, vencedores_atuais,
     justificativa, usuario, data)
  VALUES (p_id_cotacao_compra, p_codigo_material, p_tipo, p_vencedores_anteriores,
          pkg_cotacao_compra_material.vencedores(p_id_cotacao_compra, p_codigo_material),
          p_justificativa, orben.usuario_atual(), orben.sysdate());
$$;
REVOKE EXECUTE ON FUNCTION pkg_cotacao_compra_material.grava_justificativa(bigint, integer, text, text, text)
  FROM PUBLIC, orben_user;

-- Makes one participation the only winner of an item, keeping the buyer's justification.
-- With its owner's rights: the justification it appends names the winners it found.
CREATE PROCEDURE pkg_cotacao_compra_material.mudar_vencedor(
  p_id_cotacao_compra bigint, p_id_cotacao_compra_fornecedor bigint,
  p_codigo_material integer, p_justificativa text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_anteriores text;
  v_total numeric;
BEGIN
  PERFORM pkg_cotacao_compra.trava_cotacao_sem_ordens(p_id_cotacao_compra);
  SELECT cm.valor_total INTO v_total
    FROM orben_mat.cotacao_compra_fornecedor cf
    JOIN orben_mat.cotacao_compra_material cm
      ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
   WHERE cf.id_cotacao_compra = p_id_cotacao_compra
     AND cf.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
     AND cm.codigo_material = p_codigo_material;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O participante % não cotou o material % nesta cotação.',
      p_id_cotacao_compra_fornecedor, p_codigo_material;
  END IF;
  IF COALESCE(v_total, 0) <= 0 THEN
    RAISE EXCEPTION 'Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !';
  END IF;

  v_anteriores := pkg_cotacao_compra_material.vencedores(p_id_cotacao_compra, p_codigo_material);

  UPDATE orben_mat.cotacao_compra_material cm
     SET vencedor = CASE WHEN cf.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
                         THEN 1 ELSE 0 END,
         quantidade = CASE WHEN cf.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
                            AND cm.quantidade_compra > 0
                           THEN cm.quantidade_compra ELSE cm.quantidade END
    FROM orben_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
     AND cf.id_cotacao_compra = p_id_cotacao_compra
     AND cm.codigo_material = p_codigo_material
     AND (cm.vencedor = 1 OR cf.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor);

  PERFORM pkg_cotacao_compra_material.grava_justificativa(
            p_id_cotacao_compra, p_codigo_material, 'M', v_anteriores, p_justificativa);
END $$;

-- Sets the winners of an item from the session's value lists: the participations in list
-- 0 win it, those in list 2 do not; the others keep their flag. The quantities each winner
-- buys were stored by the winners dialog before. With its owner's rights, as mudar_vencedor.
CREATE PROCEDURE pkg_cotacao_compra_material.adicionar_vencedor(
  p_id_cotacao_compra bigint, p_codigo_material integer, p_justificativa text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_anteriores text;
BEGIN
  PERFORM pkg_cotacao_compra.trava_cotacao_sem_ordens(p_id_cotacao_compra);
  v_anteriores := pkg_cotacao_compra_material.vencedores(p_id_cotacao_compra, p_codigo_material);

  UPDATE orben_mat.cotacao_compra_material cm
     SET vencedor = CASE WHEN EXISTS (SELECT 1 FROM orben.clausula_in k
                                       WHERE k.chave = 0
                                         AND k.numero = cm.id_cotacao_compra_fornecedor)
                         THEN 1 ELSE 0 END
    FROM orben_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
     AND cf.id_cotacao_compra = p_id_cotacao_compra
     AND cm.codigo_material = p_codigo_material
     AND EXISTS (SELECT 1 FROM orben.clausula_in k
                  WHERE k.chave IN (0, 2)
                    AND k.numero = cm.id_cotacao_compra_fornecedor);

  PERFORM pkg_cotacao_compra_material.grava_justificativa(
            p_id_cotacao_compra, p_codigo_material, 'A', v_anteriores, p_justificativa);
END $$;

-- ---------------------------------------------------------------------------------------
-- Change logs kept by the database
-- ---------------------------------------------------------------------------------------

-- Every change of a typed offer value is logged with who made it; the suppliers' web
-- portal writes under its own user (ORBEN_WEB), so its changes are told apart. A line
-- that comes in with values, or goes out of the quotation while it holds some, is logged
-- too (from nothing, or to nothing), so that deleting and inserting a line again cannot
-- pass a change by. While the whole quotation goes, nothing is logged: its log goes with it.
-- The triggers fire once per statement and write its log rows in one insert, from the
-- lines it touched (an offer of fifty lines saved at once is one pass, not fifty): the
-- lines coming in or going out are `linhas`, an update pairs its lines before and after
-- by their id. The rows go in line by line, each line's fields in the order below.
-- The triggers run with their owner's rights: the working role may read the log, not write it.
CREATE FUNCTION orben_mat.tg_cotacao_compra_material_log() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  -- A write on someone else's behalf (the supplier's own sheet, taken in by the buyer)
  -- says so in the session setting orben.origem_alteracao, for its transaction.
  v_observacao text := NULLIF(current_setting('orben.origem_alteracao', true), '');
  -- The time and user the log's defaults would give each row, read once.
  v_agora timestamp without time zone := orben.sysdate();
  v_usuario text := orben.usuario_atual();
BEGIN
  IF TG_OP = 'UPDATE' THEN
    INSERT INTO orben_mat.cotacao_compra_material_log
      (id_cotacao_compra_material, id_cotacao_compra, id_cotacao_compra_fornecedor,
       codigo_material, nome_campo, valor_anterior, valor_atual, observacao,
       data_alteracao, usuario)
    SELECT p.id_cotacao_compra_material, p.id_cotacao_compra, p.id_cotacao_compra_fornecedor,
           p.codigo_material, upper(f.campo), p.antes ->> f.campo, p.depois ->> f.campo,
           v_observacao, v_agora, v_usuario
      FROM (SELECT n.id_cotacao_compra_material, cf.id_cotacao_compra,
                   n.id_cotacao_compra_fornecedor, n.codigo_material,
                   to_jsonb(o) AS antes, to_jsonb(n) AS depois
              FROM novas n
              JOIN antigas o ON o.id_cotacao_compra_material = n.id_cotacao_compra_material
              JOIN orben_mat.cotacao_compra_fornecedor cf
                ON cf.id_cotacao_compra_fornecedor = n.id_cotacao_compra_fornecedor
              JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
             -- Only the lines whose logged values changed (a change of the winner alone
             -- writes nothing).
             WHERE (o.quantidade_compra, o.codigo_unidade_medida, o.valor_unitario,
                    o.tipo_imposto, o.valor_imposto, o.percentual_icms, o.valor_icms_st,
                    o.valor_acrescimo, o.valor_desconto, o.prazo_entrega, o.marca)
                   IS DISTINCT FROM
                   (n.quantidade_compra, n.codigo_unidade_medida, n.valor_unitario,
                    n.tipo_imposto, n.valor_imposto, n.percentual_icms, n.valor_icms_st,
                    n.valor_acrescimo, n.valor_desconto, n.prazo_entrega, n.marca)
            OFFSET 0) p
     CROSS JOIN unnest(ARRAY['quantidade_compra', 'codigo_unidade_medida', 'valor_unitario',
                             'tipo_imposto', 'valor_imposto', 'percentual_icms',
                             'valor_icms_st', 'valor_acrescimo', 'valor_desconto',
                             'prazo_entrega', 'marca']) WITH ORDINALITY f(campo, ordem)
     WHERE p.antes -> f.campo IS DISTINCT FROM p.depois -> f.campo
     ORDER BY p.id_cotacao_compra_material, f.ordem;
  ELSE
    INSERT INTO orben_mat.cotacao_compra_material_log
      (id_cotacao_compra_material, id_cotacao_compra, id_cotacao_compra_fornecedor,
       codigo_material, nome_campo, valor_anterior, valor_atual, observacao,
       data_alteracao, usuario)
    SELECT p.id_cotacao_compra_material, p.id_cotacao_compra, p.id_cotacao_compra_fornecedor,
           p.codigo_material, upper(f.campo),
           CASE WHEN TG_OP = 'DELETE' THEN p.linha ->> f.campo END,
           CASE WHEN TG_OP = 'INSERT' THEN p.linha ->> f.campo END,
           v_observacao, v_agora, v_usuario
      FROM (SELECT l.id_cotacao_compra_material, cf.id_cotacao_compra,
                   l.id_cotacao_compra_fornecedor, l.codigo_material, to_jsonb(l) AS linha
              FROM linhas l
              JOIN orben_mat.cotacao_compra_fornecedor cf
                ON cf.id_cotacao_compra_fornecedor = l.id_cotacao_compra_fornecedor
              JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
            OFFSET 0) p
     CROSS JOIN unnest(ARRAY['quantidade_compra', 'codigo_unidade_medida', 'valor_unitario',
                             'tipo_imposto', 'valor_imposto', 'percentual_icms',
                             'valor_icms_st', 'valor_acrescimo', 'valor_desconto',
                             'prazo_entrega', 'marca']) WITH ORDINALITY f(campo, ordem)
     -- A line coming in or going out counts only with the values a person types: its unit
     -- and tax kind are set with every new line, and an empty or zero value is no value.
     WHERE f.campo NOT IN ('codigo_unidade_medida', 'tipo_imposto')
       AND CASE WHEN jsonb_typeof(p.linha -> f.campo) = 'number'
                THEN (p.linha ->> f.campo)::numeric <> 0
                ELSE COALESCE(p.linha ->> f.campo, '') <> '' END
     ORDER BY p.id_cotacao_compra_material, f.ordem;
  END IF;
  RETURN NULL;
END $$;

-- One trigger per event: a trigger that sees the statement's lines serves one event only.
CREATE TRIGGER tg_cotacao_compra_material_log
  AFTER UPDATE ON orben_mat.cotacao_compra_material
  REFERENCING OLD TABLE AS antigas NEW TABLE AS novas
  FOR EACH STATEMENT EXECUTE FUNCTION orben_mat.tg_cotacao_compra_material_log();
CREATE TRIGGER tg_cotacao_compra_material_log_entra
  AFTER INSERT ON orben_mat.cotacao_compra_material
  REFERENCING NEW TABLE AS linhas
  FOR EACH STATEMENT EXECUTE FUNCTION orben_mat.tg_cotacao_compra_material_log();
CREATE TRIGGER tg_cotacao_compra_material_log_sai
  AFTER DELETE ON orben_mat.cotacao_compra_material
  REFERENCING OLD TABLE AS linhas
  FOR EACH STATEMENT EXECUTE FUNCTION orben_mat.tg_cotacao_compra_material_log();

-- A participation that leaves the quotation takes its lines out first, while it still
-- names its quotation, so that their removal is logged (the foreign key's cascade would
-- remove them after the participation, when the quotation can no longer be told).
CREATE FUNCTION orben_mat.tg_cotacao_compra_fornecedor_sai() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = OLD.id_cotacao_compra_fornecedor;
  RETURN OLD;
END $$;
CREATE TRIGGER tg_cotacao_compra_fornecedor_sai
  BEFORE DELETE ON orben_mat.cotacao_compra_fornecedor
  FOR EACH ROW EXECUTE FUNCTION orben_mat.tg_cotacao_compra_fornecedor_sai();

-- A log row written by hand (a fixture, an import) names its quotation, participation and
-- material from its line, as the trigger above does.
CREATE FUNCTION orben_mat.tg_cotacao_compra_material_log_origem() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.id_cotacao_compra IS NULL OR NEW.id_cotacao_compra_fornecedor IS NULL OR NEW.codigo_material IS NULL THEN
    SELECT COALESCE(NEW.id_cotacao_compra, cf.id_cotacao_compra),
           COALESCE(NEW.id_cotacao_compra_fornecedor, cm.id_cotacao_compra_fornecedor),
           COALESCE(NEW.codigo_material, cm.codigo_material)
      INTO NEW.id_cotacao_compra, NEW.id_cotacao_compra_fornecedor, NEW.codigo_material
      FROM orben_mat.cotacao_compra_material cm
      JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
     WHERE cm.id_cotacao_compra_material = NEW.id_cotacao_compra_material;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER tg_cotacao_compra_material_log_origem
  BEFORE INSERT ON orben_mat.cotacao_compra_material_log
  FOR EACH ROW EXECUTE FUNCTION orben_mat.tg_cotacao_compra_material_log_origem();

-- Terms of an offer changed after it was closed (extensions of the delivery term or of the
-- payment condition) go to the quotation's history, as numbers in text; so do the terms the
-- supplier itself types on the web quotation page (the portal's user, ORBEN_WEB), open
-- offer or not.
-- With its owner's rights, as the offer log above.
CREATE FUNCTION orben_mat.tg_hist_alt_cotacao_compra() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF OLD.prazo_entrega IS DISTINCT FROM NEW.prazo_entrega THEN
    INSERT INTO orben_mat.hist_alt_cotacao_compra
      (id_cotacao_compra, id_cotacao_compra_fornecedor, nome_campo, valor_anterior, valor_atual)
    VALUES (NEW.id_cotacao_compra, NEW.id_cotacao_compra_fornecedor, 'PRAZO_ENTREGA',
            OLD.prazo_entrega::text, NEW.prazo_entrega::text);
  END IF;
  IF OLD.id_condicao_pagamento_compra IS DISTINCT FROM NEW.id_condicao_pagamento_compra THEN
    INSERT INTO orben_mat.hist_alt_cotacao_compra
      (id_cotacao_compra, id_cotacao_compra_fornecedor, nome_campo, valor_anterior, valor_atual)
    VALUES (NEW.id_cotacao_compra, NEW.id_cotacao_compra_fornecedor,
            'ID_CONDICAO_PAGAMENTO_COMPRA',
            OLD.id_condicao_pagamento_compra::text, NEW.id_condicao_pagamento_compra::text);
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER tg_hist_alt_cotacao_compra
  AFTER UPDATE OF prazo_entrega, id_condicao_pagamento_compra
  ON orben_mat.cotacao_compra_fornecedor
  FOR EACH ROW
  WHEN ((OLD.prazo_entrega IS DISTINCT FROM NEW.prazo_entrega
         OR OLD.id_condicao_pagamento_compra IS DISTINCT FROM NEW.id_condicao_pagamento_compra)
        AND ((OLD.encerrada = 1 AND NEW.encerrada = 1) OR orben.usuario_atual() = 'ORBEN_WEB'))
  EXECUTE FUNCTION orben_mat.tg_hist_alt_cotacao_compra();
