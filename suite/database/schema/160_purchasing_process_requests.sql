-- The requests of a purchase process: adding approved requests that no process holds and
-- taking one back out. Each routine is one round trip of set-based statements; the
-- caller runs it inside its own transaction, so a refusal or failure anywhere leaves the
-- requests, the offer lines and the participations exactly as they were.
--
-- Two buyers adding the same request at once: the requests are locked in key order and
-- linked only while they are still pending, so the second buyer waits for the first and
-- is then refused with the requests named; a request is never linked twice.
--
-- The working role reaches these through the default rights of the pkg_ schemas (000):
-- they run with the caller's rights, on tables it may already change.

-- Whether a request may still join a process: approved, of form 1, not written off, in
-- no process, and of a company the session may see.
CREATE FUNCTION pkg_cotacao_compra_material.solicitacao_pendente(s orben_mat.solicitacao_compra)
RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(s.ano_processo, 0) = 0 AND COALESCE(s.numero_processo, 0) = 0
         AND s.forma = 1 AND s.aprovado = 'S'
         AND s.data_baixa IS NULL AND s.usuario_baixa IS NULL
         AND EXISTS (SELECT 1 FROM orben.empresas_permitidas ep WHERE ep.codigo_empresa = s.codigo_empresa)
$$;

-- The offer total of every participation of a quotation from its lines, with freight,
-- surcharge and discount (pkg_cotacao_compra.total_participacao); a total that is already
-- right is not rewritten.
CREATE PROCEDURE pkg_cotacao_compra_fornecedor.recalcula_totais(p_id_cotacao_compra bigint)
LANGUAGE sql AS $$
  UPDATE orben_mat.cotacao_compra_fornecedor cf
     SET valor_total = t.total
    FROM (SELECT f.id_cotacao_compra_fornecedor AS id,
                 pkg_cotacao_compra.total_participacao(f.id_cotacao_compra_fornecedor) AS total
            FROM orben_mat.cotacao_compra_fornecedor f
           WHERE f.id_cotacao_compra = p_id_cotacao_compra) t
   WHERE cf.id_cotacao_compra_fornecedor = t.id
     AND cf.valor_total IS DISTINCT FROM t.total;
$$;

-- The quotation locked for a change of its requests, with its process; refused once a
-- winner is determined or an order generated (the screen's buttons are off then, but
-- another buyer may have got there first).
CREATE FUNCTION pkg_cotacao_compra_material.trava_para_solicitacoes(
  p_id_cotacao_compra bigint, OUT ano_processo integer, OUT numero_processo integer)
LANGUAGE plpgsql AS $$
BEGIN
  SELECT c.ano_processo, c.numero_processo INTO ano_processo, numero_processo
    FROM orben_mat.cotacao_compra c
   WHERE c.id_cotacao_compra = p_id_cotacao_compra
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Cotação de compra % não encontrada.', p_id_cotacao_compra;
  END IF;
  IF EXISTS (SELECT 1 FROM orben_mat.ordem_compra o
              WHERE o.ano_processo = trava_para_solicitacoes.ano_processo
                AND o.numero_processo = trava_para_solicitacoes.numero_processo) THEN
    RAISE EXCEPTION 'O processo %/% já possui ordem de compra; suas solicitações não podem mais ser alteradas.',
      ano_processo, numero_processo;
  END IF;
  IF EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor cf
               JOIN orben_mat.cotacao_compra_material cm
                 ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
              WHERE cf.id_cotacao_compra = p_id_cotacao_compra AND cm.vencedor = 1) THEN
    RAISE EXCEPTION 'A cotação do processo %/% já possui vencedor; limpe o vencedor antes de alterar suas solicitações.',
      ano_processo, numero_processo;
  END IF;
END $$;

-- Adds requests (parallel arrays of years and numbers, in the buyer's order) to the
-- quotation's process:
--   1. every request is linked, or none: one that is no longer pending (another buyer's
--      process took it, it was written off, unapproved or deleted) refuses the whole call;
--   2. every participation gets an empty offer line of each new material;
--   3. the suppliers with a supply contract valid today for a new material, of the
--      process's company, who do not take part yet, join the quotation, material by
--      material in the buyer's order, while the five positions hold them all; a material
--      whose contract suppliers do not all fit adds none of them;
--   4. the participations' totals are recomputed.
-- Returns one row per material whose contract suppliers were looked at: the supplier,
-- and 'I' when it joined or 'L' when it did not fit.
CREATE FUNCTION pkg_cotacao_compra_material.inclui_solicitacoes(
  p_id_cotacao_compra bigint, p_anos integer[], p_numeros integer[])
RETURNS TABLE (codigo_material integer, codigo_fornecedor integer, situacao text)
LANGUAGE plpgsql AS $$
#variable_conflict use_column
DECLARE
  v_processo record;
  v_empresa integer;
  v_hoje timestamp := date_trunc('day', orben.sysdate());
  v_pedidos integer;
  v_ligados integer;
  v_recusadas text;
  v_chaves text;
  v_material record;
  v_livres integer;
  v_contratos integer[];
  v_fornecedor integer;
  v_anos integer[];
  v_numeros integer[];
BEGIN
  IF COALESCE(array_length(p_anos, 1), 0) <> COALESCE(array_length(p_numeros, 1), 0) THEN
    RAISE EXCEPTION 'Listas de anos e números de solicitação de tamanhos diferentes.';
  END IF;
  SELECT * INTO v_processo FROM pkg_cotacao_compra_material.trava_para_solicitacoes(p_id_cotacao_compra);
  SELECT p.codigo_empresa INTO v_empresa
    FROM orben_mat.processo_compra p
   WHERE p.ano_processo = v_processo.ano_processo AND p.numero_processo = v_processo.numero_processo;

  -- Each request once, at its first place in the buyer's order.
  SELECT array_agg(x.ano ORDER BY x.ordem), array_agg(x.numero ORDER BY x.ordem), count(*)
    INTO v_anos, v_numeros, v_pedidos
    FROM (SELECT k.ano, k.numero, min(k.ordem) AS ordem
            FROM unnest(p_anos, p_numeros) WITH ORDINALITY AS k(ano, numero, ordem)
           WHERE k.ano IS NOT NULL AND k.numero IS NOT NULL
           GROUP BY k.ano, k.numero) x;
  IF v_pedidos = 0 THEN
    RETURN;
  END IF;

  -- Locked in key order, so that two buyers with crossing selections queue instead of
  -- deadlocking; a request already taken is read as the taker committed it.
  PERFORM 1
     FROM orben_mat.solicitacao_compra s
     JOIN unnest(v_anos, v_numeros) WITH ORDINALITY AS k(ano_solicitacao, numero_solicitacao, ordem)
       ON k.ano_solicitacao = s.ano_solicitacao AND k.numero_solicitacao = s.numero_solicitacao
    ORDER BY s.ano_solicitacao, s.numero_solicitacao
      FOR UPDATE OF s;

  UPDATE orben_mat.solicitacao_compra s
     SET ano_processo = v_processo.ano_processo, numero_processo = v_processo.numero_processo
    FROM unnest(v_anos, v_numeros) WITH ORDINALITY AS k(ano_solicitacao, numero_solicitacao, ordem)
   WHERE k.ano_solicitacao = s.ano_solicitacao AND k.numero_solicitacao = s.numero_solicitacao
     AND pkg_cotacao_compra_material.solicitacao_pendente(s);
  GET DIAGNOSTICS v_ligados = ROW_COUNT;

  IF v_ligados <> v_pedidos THEN
    SELECT string_agg(k.ano_solicitacao || '/' || k.numero_solicitacao
                        || CASE WHEN s.numero_solicitacao IS NULL THEN ' (excluída)'
                                WHEN COALESCE(s.numero_processo, 0) <> 0
                                  THEN ' (processo ' || s.ano_processo || '/' || s.numero_processo || ')'
                                ELSE ' (não está mais pendente)' END,
                      ', ' ORDER BY k.ordem),
           string_agg(k.ano_solicitacao || '/' || k.numero_solicitacao, ', ' ORDER BY k.ordem)
      INTO v_recusadas, v_chaves
      FROM unnest(v_anos, v_numeros) WITH ORDINALITY AS k(ano_solicitacao, numero_solicitacao, ordem)
      LEFT JOIN orben_mat.solicitacao_compra s
        ON s.ano_solicitacao = k.ano_solicitacao AND s.numero_solicitacao = k.numero_solicitacao
     WHERE s.numero_solicitacao IS NULL
        OR s.ano_processo IS DISTINCT FROM v_processo.ano_processo
        OR s.numero_processo IS DISTINCT FROM v_processo.numero_processo;
    RAISE EXCEPTION 'Solicitação(ões) não adicionada(s): % já foi(ram) incluída(s) em outro processo ou alterada(s) por outro usuário. Nenhuma solicitação foi adicionada; atualize a lista e tente novamente.',
      v_recusadas
      USING ERRCODE = 'P0001', HINT = 'orben:solicitacao_indisponivel', DETAIL = v_chaves;
  END IF;

  -- The new materials' offer lines, in the unit the quotation already uses for them.
  INSERT INTO orben_mat.cotacao_compra_material
    (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade, quantidade_compra)
  SELECT cf.id_cotacao_compra_fornecedor, m.codigo_material, m.unidade, 0, 0
    FROM (SELECT s.codigo_material,
                 pkg_cotacao_compra_material.retorna_unidade_cotacao(
                   p_id_cotacao_compra, s.codigo_material, max(s.codigo_unidade_medida)) AS unidade
            FROM orben_mat.solicitacao_compra s
           WHERE s.ano_processo = v_processo.ano_processo
             AND s.numero_processo = v_processo.numero_processo
             AND s.codigo_material IN (SELECT s2.codigo_material
                                         FROM orben_mat.solicitacao_compra s2
                                         JOIN unnest(v_anos, v_numeros) WITH ORDINALITY AS k(ano_solicitacao, numero_solicitacao, ordem)
                                           ON k.ano_solicitacao = s2.ano_solicitacao
                                          AND k.numero_solicitacao = s2.numero_solicitacao)
           GROUP BY s.codigo_material) m
   CROSS JOIN orben_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra = p_id_cotacao_compra
   ORDER BY cf.ordem, m.codigo_material
  ON CONFLICT (id_cotacao_compra_fornecedor, codigo_material) DO NOTHING;

  -- Contract suppliers: only materials with a contract supplier outside the quotation
  -- are visited, in the buyer's order.
  FOR v_material IN
    SELECT s.codigo_material, min(k.ordem) AS ordem
      FROM unnest(v_anos, v_numeros) WITH ORDINALITY AS k(ano_solicitacao, numero_solicitacao, ordem)
      JOIN orben_mat.solicitacao_compra s
        ON s.ano_solicitacao = k.ano_solicitacao AND s.numero_solicitacao = k.numero_solicitacao
     WHERE EXISTS (SELECT 1
                     FROM orben_mat.contrato_fornecedor c
                     JOIN orben_mat.contrato_fornecedor_item ci
                       ON ci.id_contrato_fornecedor = c.id_contrato_fornecedor
                    WHERE ci.codigo_material = s.codigo_material
                      AND c.codigo_empresa = v_empresa
                      AND c.data_validade >= v_hoje)
     GROUP BY s.codigo_material
     ORDER BY min(k.ordem)
  LOOP
    SELECT array_agg(DISTINCT c.codigo_fornecedor ORDER BY c.codigo_fornecedor) INTO v_contratos
      FROM orben_mat.contrato_fornecedor c
      JOIN orben_mat.contrato_fornecedor_item ci ON ci.id_contrato_fornecedor = c.id_contrato_fornecedor
     WHERE ci.codigo_material = v_material.codigo_material
       AND c.codigo_empresa = v_empresa
       AND c.data_validade >= v_hoje
       AND NOT EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor cf
                        WHERE cf.id_cotacao_compra = p_id_cotacao_compra
                          AND cf.codigo_fornecedor = c.codigo_fornecedor);
    CONTINUE WHEN v_contratos IS NULL;
    SELECT 5 - COALESCE(max(cf.ordem), 0) INTO v_livres
      FROM orben_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra = p_id_cotacao_compra;
    IF array_length(v_contratos, 1) > v_livres THEN
      RETURN QUERY SELECT v_material.codigo_material, f, 'L'::text FROM unnest(v_contratos) AS f;
    ELSE
      FOREACH v_fornecedor IN ARRAY v_contratos LOOP
        PERFORM pkg_cotacao_compra_fornecedor.insere_fornecedor(
          p_id_cotacao_compra, v_fornecedor, v_material.codigo_material);
      END LOOP;
      RETURN QUERY SELECT v_material.codigo_material, f, 'I'::text FROM unnest(v_contratos) AS f;
    END IF;
  END LOOP;

  CALL pkg_cotacao_compra_fornecedor.recalcula_totais(p_id_cotacao_compra);
END $$;

-- Takes a request of a material out of the quotation's process; with no request given,
-- every request of the material. When no request of the material is left, its offer
-- lines go too; otherwise the open offers (participation not closed) offer the remaining
-- requested quantity, in the quotation unit, and their line totals follow. The
-- participations' totals are recomputed either way. Returns the number of requests
-- taken out; a request that is no longer in the process refuses the call.
CREATE FUNCTION pkg_cotacao_compra_material.exclui_solicitacao(
  p_id_cotacao_compra bigint, p_codigo_material integer,
  p_ano_solicitacao integer DEFAULT NULL, p_numero_solicitacao integer DEFAULT NULL)
RETURNS integer
LANGUAGE plpgsql AS $$
#variable_conflict use_column
DECLARE
  v_processo record;
  v_retiradas integer;
BEGIN
  SELECT * INTO v_processo FROM pkg_cotacao_compra_material.trava_para_solicitacoes(p_id_cotacao_compra);

  UPDATE orben_mat.solicitacao_compra s
     SET ano_processo = NULL, numero_processo = NULL
   WHERE s.ano_processo = v_processo.ano_processo
     AND s.numero_processo = v_processo.numero_processo
     AND s.codigo_material = p_codigo_material
     AND (p_numero_solicitacao IS NULL
          OR (s.ano_solicitacao = p_ano_solicitacao AND s.numero_solicitacao = p_numero_solicitacao));
  GET DIAGNOSTICS v_retiradas = ROW_COUNT;
  IF v_retiradas = 0 THEN
    RAISE EXCEPTION 'A solicitação não pertence mais a este processo; outro usuário pode tê-la retirado. Atualize a tela.'
      USING HINT = 'orben:solicitacao_indisponivel';
  END IF;

  IF NOT EXISTS (SELECT 1 FROM orben_mat.solicitacao_compra s
                  WHERE s.ano_processo = v_processo.ano_processo
                    AND s.numero_processo = v_processo.numero_processo
                    AND s.codigo_material = p_codigo_material) THEN
    DELETE FROM orben_mat.cotacao_compra_material cm
     USING orben_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
       AND cf.id_cotacao_compra = p_id_cotacao_compra
       AND cm.codigo_material = p_codigo_material;
  ELSE
    -- The line total as the screen computes it: quantity x price, taxes (a percentage of
    -- that or a value), ICMS-ST, less discount, plus surcharge.
    UPDATE orben_mat.cotacao_compra_material cm
       SET quantidade_compra = n.qtde,
           valor_total = n.qtde * COALESCE(cm.valor_unitario, 0)
             + CASE WHEN cm.tipo_imposto = 'P'
                    THEN (COALESCE(cm.percentual_icms, 0) + COALESCE(cm.valor_imposto, 0))
                         * (n.qtde * COALESCE(cm.valor_unitario, 0)) / 100
                    ELSE COALESCE(cm.percentual_icms, 0) + COALESCE(cm.valor_imposto, 0) END
             + COALESCE(cm.valor_icms_st, 0) - COALESCE(cm.valor_desconto, 0) + COALESCE(cm.valor_acrescimo, 0)
      FROM orben_mat.cotacao_compra_fornecedor cf,
           (SELECT sum(pkg_cotacao_compra_material.converte_quantidade(
                         s.codigo_material, s.quantidade, s.codigo_unidade_medida, u.unidade)) AS qtde
              FROM orben_mat.solicitacao_compra s,
                   (SELECT pkg_cotacao_compra_material.retorna_unidade_cotacao(
                             p_id_cotacao_compra, p_codigo_material, NULL) AS unidade) u
             WHERE s.ano_processo = v_processo.ano_processo
               AND s.numero_processo = v_processo.numero_processo
               AND s.codigo_material = p_codigo_material) n
     WHERE cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
       AND cf.id_cotacao_compra = p_id_cotacao_compra
       AND cf.encerrada <> 1
       AND cm.codigo_material = p_codigo_material;
  END IF;

  CALL pkg_cotacao_compra_fornecedor.recalcula_totais(p_id_cotacao_compra);
  RETURN v_retiradas;
END $$;
