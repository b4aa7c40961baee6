-- Settling payable titles with supplier credits, kept sound by the database itself:
--
--   * a title never receives more gross payments than its value, and a credit never
--     settles more net value than it holds, even when two sessions settle the same
--     title or credit at once: the rows are locked (titles before credits, always in
--     key order) and the sums read after the lock, so the second session sees the first
--     one's committed payment and is refused with its own SQLSTATE;
--   * a title is written off (data_baixa) exactly while its payments cover its value;
--   * a credit is identified (date and user) exactly while the net value of its linked
--     payments equals its value to the cent, and cleared when they no longer do.
--
-- All of it runs in statement-level triggers over the changed rows, so a statement
-- touching many payments does the work once.
--
-- SQLSTATEs raised here (screens tell the person what they mean):
--   OR301  a title would be settled beyond its value
--   OR302  a credit would settle more than its value

-- A payment or a link locks its title or credit before its foreign key takes its
-- key-share lock on it: two sessions settling the same title would otherwise both hold
-- that share and then wait for each other's (a deadlock) in the checks below, instead of
-- the second one waiting and being refused with OR301 / OR302.
CREATE FUNCTION pkg_financeiro.tg_trava_titulo_pagamento() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM 1 FROM orben_fin.titulo_pagar WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar FOR UPDATE;
  RETURN NEW;
END $$;
CREATE TRIGGER tg_pagamento_fatura_trava BEFORE INSERT OR UPDATE OF sequencial_titulo_pagar
  ON orben_fin.pagamento_fatura
  FOR EACH ROW EXECUTE FUNCTION pkg_financeiro.tg_trava_titulo_pagamento();

-- Titles before credits: the link's payment already locked its title.
CREATE FUNCTION pkg_financeiro.tg_trava_credito_vinculo() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM 1 FROM orben_fin.titulo_pagar t
    JOIN orben_fin.pagamento_fatura p ON p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   WHERE p.id_pagamento_fatura = NEW.id_pagamento_fatura
     FOR UPDATE OF t;
  PERFORM 1 FROM orben_fin.credito_pagar WHERE id_credito_pagar = NEW.id_credito_pagar FOR UPDATE;
  RETURN NEW;
END $$;
CREATE TRIGGER tg_credito_pagar_identificado_trava BEFORE INSERT OR UPDATE OF id_credito_pagar, id_pagamento_fatura
  ON orben_fin.credito_pagar_identificado
  FOR EACH ROW EXECUTE FUNCTION pkg_financeiro.tg_trava_credito_vinculo();

-- Locks the titles, refuses payments beyond a title's value (when p_confere) and keeps
-- the write-off date in step with the payments.
CREATE FUNCTION pkg_financeiro.confere_titulos(p_titulos integer[], p_confere boolean)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE r record;
BEGIN
  PERFORM 1 FROM orben_fin.titulo_pagar
    WHERE sequencial_titulo_pagar = ANY(p_titulos)
    ORDER BY sequencial_titulo_pagar FOR UPDATE;
  -- A new statement: its snapshot holds what a session that held the lock committed.
  IF p_confere THEN
    SELECT t.sequencial_titulo_pagar, t.numero_titulo, t.valor, s.pago INTO r
      FROM orben_fin.titulo_pagar t
      CROSS JOIN LATERAL (SELECT COALESCE(sum(p.valor_bruto), 0) AS pago FROM orben_fin.pagamento_fatura p
                           WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar) s
     WHERE t.sequencial_titulo_pagar = ANY(p_titulos) AND s.pago > t.valor
     ORDER BY t.sequencial_titulo_pagar
     LIMIT 1;
    IF FOUND THEN
      RAISE EXCEPTION 'ORBEN-20311: Título % (chave %) sem saldo em aberto para esta baixa: valor %, pagamentos %.',
        r.numero_titulo, r.sequencial_titulo_pagar, r.valor, r.pago
        USING ERRCODE = 'OR301';
    END IF;
  END IF;
  UPDATE orben_fin.titulo_pagar t
     SET data_baixa = CASE WHEN s.pago >= t.valor THEN COALESCE(t.data_baixa, s.ultima) END
    FROM (SELECT t2.sequencial_titulo_pagar, COALESCE(sum(p.valor_bruto), 0) AS pago, max(p.data) AS ultima
            FROM orben_fin.titulo_pagar t2
            LEFT JOIN orben_fin.pagamento_fatura p ON p.sequencial_titulo_pagar = t2.sequencial_titulo_pagar
           WHERE t2.sequencial_titulo_pagar = ANY(p_titulos)
           GROUP BY t2.sequencial_titulo_pagar) s
   WHERE t.sequencial_titulo_pagar = s.sequencial_titulo_pagar
     AND (t.data_baixa IS NULL) <> (s.pago < t.valor);
END $$;

-- Locks the credits, refuses settling beyond a credit's value (when p_confere) and sets
-- or clears the identification mark.
CREATE FUNCTION pkg_financeiro.confere_creditos(p_creditos integer[], p_confere boolean)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE r record;
BEGIN
  PERFORM 1 FROM orben_fin.credito_pagar
    WHERE id_credito_pagar = ANY(p_creditos)
    ORDER BY id_credito_pagar FOR UPDATE;
  IF p_confere THEN
    SELECT c.id_credito_pagar, c.valor, s.total INTO r
      FROM orben_fin.credito_pagar c
      CROSS JOIN LATERAL (SELECT COALESCE(sum(p.valor_liquido), 0) AS total
                            FROM orben_fin.credito_pagar_identificado ci
                            JOIN orben_fin.pagamento_fatura p ON p.id_pagamento_fatura = ci.id_pagamento_fatura
                           WHERE ci.id_credito_pagar = c.id_credito_pagar) s
     WHERE c.id_credito_pagar = ANY(p_creditos) AND s.total > c.valor
     ORDER BY c.id_credito_pagar
     LIMIT 1;
    IF FOUND THEN
      RAISE EXCEPTION 'ORBEN-20312: O total líquido dos títulos (%) ultrapassa o valor do crédito % (%).',
        r.total, r.id_credito_pagar, r.valor
        USING ERRCODE = 'OR302';
    END IF;
  END IF;
  UPDATE orben_fin.credito_pagar c
     SET data_identificacao = CASE WHEN s.total = c.valor
                                   THEN COALESCE(c.data_identificacao, date_trunc('day', orben.sysdate())) END,
         usuario_identificacao = CASE WHEN s.total = c.valor
                                      THEN COALESCE(c.usuario_identificacao, orben.usuario_atual()) END
    FROM (SELECT c2.id_credito_pagar, COALESCE(sum(p.valor_liquido), 0) AS total
            FROM orben_fin.credito_pagar c2
            LEFT JOIN orben_fin.credito_pagar_identificado ci ON ci.id_credito_pagar = c2.id_credito_pagar
            LEFT JOIN orben_fin.pagamento_fatura p ON p.id_pagamento_fatura = ci.id_pagamento_fatura
           WHERE c2.id_credito_pagar = ANY(p_creditos)
           GROUP BY c2.id_credito_pagar) s
   WHERE c.id_credito_pagar = s.id_credito_pagar
     AND (c.data_identificacao IS NULL) = (s.total = c.valor);
END $$;

-- Payments: new and changed ones are checked against their titles and the credits they
-- are linked to; removed ones only move the marks.
CREATE FUNCTION pkg_financeiro.tg_pagamento_fatura()
RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE titulos integer[]; creditos integer[];
BEGIN
  IF TG_OP = 'INSERT' THEN
    SELECT array_agg(DISTINCT n.sequencial_titulo_pagar) INTO titulos FROM novos n;
  ELSIF TG_OP = 'UPDATE' THEN
    SELECT array_agg(DISTINCT x.t) INTO titulos
      FROM (SELECT sequencial_titulo_pagar AS t FROM novos UNION SELECT sequencial_titulo_pagar FROM antigos) x;
  ELSE
    SELECT array_agg(DISTINCT a.sequencial_titulo_pagar) INTO titulos FROM antigos a;
  END IF;
  IF titulos IS NOT NULL THEN
    PERFORM pkg_financeiro.confere_titulos(titulos, TG_OP <> 'DELETE');
  END IF;
  IF TG_OP = 'UPDATE' THEN
    SELECT array_agg(DISTINCT ci.id_credito_pagar) INTO creditos
      FROM orben_fin.credito_pagar_identificado ci JOIN novos n ON n.id_pagamento_fatura = ci.id_pagamento_fatura;
    IF creditos IS NOT NULL THEN
      PERFORM pkg_financeiro.confere_creditos(creditos, true);
    END IF;
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER tg_pagamento_fatura_ins AFTER INSERT ON orben_fin.pagamento_fatura
  REFERENCING NEW TABLE AS novos FOR EACH STATEMENT EXECUTE FUNCTION pkg_financeiro.tg_pagamento_fatura();
CREATE TRIGGER tg_pagamento_fatura_upd AFTER UPDATE ON orben_fin.pagamento_fatura
  REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
  EXECUTE FUNCTION pkg_financeiro.tg_pagamento_fatura();
CREATE TRIGGER tg_pagamento_fatura_del AFTER DELETE ON orben_fin.pagamento_fatura
  REFERENCING OLD TABLE AS antigos FOR EACH STATEMENT EXECUTE FUNCTION pkg_financeiro.tg_pagamento_fatura();

-- Links of payments to credits: a new link is checked against its credit's value; a
-- removed one only clears the mark.
CREATE FUNCTION pkg_financeiro.tg_credito_pagar_identificado()
RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE creditos integer[];
BEGIN
  IF TG_OP = 'INSERT' THEN
    SELECT array_agg(DISTINCT id_credito_pagar) INTO creditos FROM novos;
  ELSIF TG_OP = 'UPDATE' THEN
    SELECT array_agg(DISTINCT x.c) INTO creditos
      FROM (SELECT id_credito_pagar AS c FROM novos UNION SELECT id_credito_pagar FROM antigos) x;
  ELSE
    SELECT array_agg(DISTINCT id_credito_pagar) INTO creditos FROM antigos;
  END IF;
  IF creditos IS NOT NULL THEN
    PERFORM pkg_financeiro.confere_creditos(creditos, TG_OP <> 'DELETE');
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER tg_credito_pagar_identificado_ins AFTER INSERT ON orben_fin.credito_pagar_identificado
  REFERENCING NEW TABLE AS novos FOR EACH STATEMENT
  EXECUTE FUNCTION pkg_financeiro.tg_credito_pagar_identificado();
CREATE TRIGGER tg_credito_pagar_identificado_upd AFTER UPDATE ON orben_fin.credito_pagar_identificado
  REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
  EXECUTE FUNCTION pkg_financeiro.tg_credito_pagar_identificado();
CREATE TRIGGER tg_credito_pagar_identificado_del AFTER DELETE ON orben_fin.credito_pagar_identificado
  REFERENCING OLD TABLE AS antigos FOR EACH STATEMENT
  EXECUTE FUNCTION pkg_financeiro.tg_credito_pagar_identificado();

-- A credit's value changed by the suite moves its mark as well.
CREATE FUNCTION pkg_financeiro.tg_credito_pagar_valor()
RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE creditos integer[];
BEGIN
  SELECT array_agg(n.id_credito_pagar) INTO creditos
    FROM novos n JOIN antigos a ON a.id_credito_pagar = n.id_credito_pagar
   WHERE n.valor <> a.valor;
  IF creditos IS NOT NULL THEN
    PERFORM pkg_financeiro.confere_creditos(creditos, false);
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER tg_credito_pagar_valor AFTER UPDATE ON orben_fin.credito_pagar
  REFERENCING OLD TABLE AS antigos NEW TABLE AS novos FOR EACH STATEMENT
  EXECUTE FUNCTION pkg_financeiro.tg_credito_pagar_valor();

-- The figures of a payable title for settling it on a base date: its amounts converted
-- by the rate R (1 for the national and first foreign currency, else the currency's
-- value on the base date), the open value on the base date and today, the days overdue
-- (a due date on a Saturday or Sunday counts from the Monday when today is a Monday)
-- and the interest for them.
CREATE FUNCTION pkg_financeiro.figuras_titulo(p_sequencial_titulo_pagar numeric,
                                              p_data_base timestamp without time zone)
RETURNS TABLE (sequencial_titulo_pagar integer, data_desconto timestamp without time zone, valor numeric,
               codigo_especie varchar, numero_titulo varchar, data_vencimento timestamp without time zone,
               data_vencimento_original timestamp without time zone, data_base timestamp without time zone,
               data_dia timestamp without time zone, valor_aberto numeric, valor_aberto_dia numeric,
               despesas numeric, valor_juros numeric, multa numeric, abatimento numeric, desconto_diario numeric,
               desconto numeric, tipo_desconto char(1), dias_atraso integer, valor_mora numeric)
LANGUAGE sql STABLE AS $$
  WITH t AS (
    SELECT t.*, e.codigo_especie,
           CASE WHEN t.codigo_indice IN (cfg.moeda_nacional, cfg.moeda_estrangeira1) THEN 1::numeric
                ELSE orben_fin.valor_indice(t.codigo_indice, p_data_base) END AS r,
           orben.sysdate() AS agora,
           CASE WHEN COALESCE(cfg.moeda_estrangeira1, 0) = 0 THEN 1 ELSE 0 END AS converte
      FROM orben_fin.titulo_pagar t
      JOIN orben_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
      LEFT JOIN orben.config_orben cfg ON true
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar::integer
  ), d AS (
    SELECT t.*,
           (t.agora::date - t.data_vencimento_original::date
             - CASE WHEN extract(isodow FROM t.agora) = 1 AND extract(isodow FROM t.data_vencimento_original) = 6 THEN 2
                    WHEN extract(isodow FROM t.agora) = 1 AND extract(isodow FROM t.data_vencimento_original) = 7 THEN 1
                    ELSE 0 END)::integer AS atraso
      FROM t
  )
  SELECT d.sequencial_titulo_pagar, d.data_desconto, d.valor, d.codigo_especie, d.numero_titulo, d.data_vencimento,
         d.data_vencimento_original, p_data_base, date_trunc('day', d.agora),
         pkg_titulo_pagar.valor_aberto(d.sequencial_titulo_pagar, p_data_base, d.converte),
         pkg_titulo_pagar.valor_aberto(d.sequencial_titulo_pagar, d.agora, d.converte),
         round(COALESCE(d.despesas, 0) * d.r, 2), round(COALESCE(d.valor_juros, 0) * d.r, 2),
         round(COALESCE(d.multa, 0) * d.r, 2), round(COALESCE(d.abatimento, 0) * d.r, 2),
         COALESCE(d.desconto_diario, 0) * d.r, d.desconto, d.tipo_desconto, d.atraso,
         round(d.atraso * COALESCE(d.mora_diaria, 0) * d.r, 2)
    FROM d
$$;
