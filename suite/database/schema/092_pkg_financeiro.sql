-- Finance routines: due dates moved to business days, and the open value of a payable
-- title.

-- Whether a day is a business day for a company: not a Saturday or Sunday, and not a
-- holiday of the company or of every company.
CREATE FUNCTION pkg_financeiro.dia_util(p_codigo_empresa numeric, p_data date)
RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT extract(isodow FROM p_data) < 6
     AND NOT EXISTS (SELECT 1 FROM orben_fin.feriado f
                      WHERE f.data = p_data
                        AND (f.codigo_empresa IS NULL OR f.codigo_empresa = p_codigo_empresa::integer))
$$;

-- A due date moved to the company's next business day (itself when it is one); the time
-- of day is dropped.
CREATE FUNCTION pkg_financeiro.vencimento_prorrogado(p_codigo_empresa numeric,
                                                     p_data timestamp without time zone)
RETURNS timestamp without time zone
LANGUAGE plpgsql STABLE AS $$
DECLARE d date := p_data::date; i integer := 0;
BEGIN
  IF p_data IS NULL THEN
    RETURN NULL;
  END IF;
  WHILE NOT pkg_financeiro.dia_util(p_codigo_empresa, d) LOOP
    d := d + 1;
    i := i + 1;
    IF i > 366 THEN
      RAISE EXCEPTION 'ORBEN-20301: Não há dia útil no ano seguinte a % para a empresa %.',
        to_char(p_data, 'DD/MM/YYYY'), p_codigo_empresa;
    END IF;
  END LOOP;
  RETURN d::timestamp;
END $$;

-- Open value of a payable title: its value less the gross value of its payments (those
-- dated up to p_data when a date is given). In the title's currency; with p_converte = 1
-- a title in another currency than the national one is converted by the currency's value
-- on the date (today's when no date is given).
CREATE FUNCTION pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar numeric,
                                              p_data timestamp without time zone,
                                              p_converte numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  t orben_fin.titulo_pagar%ROWTYPE;
  pago numeric;
  aberto numeric;
BEGIN
  SELECT * INTO t FROM orben_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar::integer;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  SELECT COALESCE(sum(p.valor_bruto), 0) INTO pago
    FROM orben_fin.pagamento_fatura p
   WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
     AND (p_data IS NULL OR p.data < date_trunc('day', p_data) + interval '1 day');
  aberto := greatest(t.valor - pago, 0);
  IF COALESCE(p_converte, 0) = 1 THEN
    aberto := round(aberto * orben_fin.valor_indice(t.codigo_indice, COALESCE(p_data, orben.sysdate())), 2);
  END IF;
  RETURN aberto;
END $$;

CREATE FUNCTION pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar, NULL, 0) $$;

-- Pending value of a supplier credit: its value less the net value of the payments it
-- settled.
CREATE FUNCTION pkg_financeiro.valor_pendente_credito(p_id_credito_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT c.valor - COALESCE((SELECT sum(p.valor_liquido)
                               FROM orben_fin.credito_pagar_identificado ci
                               JOIN orben_fin.pagamento_fatura p ON p.id_pagamento_fatura = ci.id_pagamento_fatura
                              WHERE ci.id_credito_pagar = c.id_credito_pagar), 0)
    FROM orben_fin.credito_pagar c
   WHERE c.id_credito_pagar = p_id_credito_pagar::integer
$$;

-- Marks a credit identified (server date, session user) exactly while its settled
-- payments add up to its value to the cent, and clears the mark otherwise. Returns 1 when
-- identified.
CREATE FUNCTION pkg_financeiro.atualiza_identificacao_credito(p_id_credito_pagar numeric)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE pendente numeric;
BEGIN
  pendente := pkg_financeiro.valor_pendente_credito(p_id_credito_pagar);
  IF pendente IS NULL THEN
    RAISE EXCEPTION 'ORBEN-20302: Crédito % não cadastrado.', p_id_credito_pagar;
  END IF;
  IF round(pendente, 2) = 0 THEN
    UPDATE orben_fin.credito_pagar
       SET data_identificacao = COALESCE(data_identificacao, date_trunc('day', orben.sysdate())),
           usuario_identificacao = COALESCE(usuario_identificacao, orben.usuario_atual())
     WHERE id_credito_pagar = p_id_credito_pagar::integer;
    RETURN 1;
  END IF;
  UPDATE orben_fin.credito_pagar
     SET data_identificacao = NULL, usuario_identificacao = NULL
   WHERE id_credito_pagar = p_id_credito_pagar::integer;
  RETURN 0;
END $$;
