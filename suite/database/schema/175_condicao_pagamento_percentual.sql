-- The instalments of a purchase payment condition never add up to more than 100%. The
-- register checks it before storing an instalment; this trigger keeps it true when two
-- people store instalments of one condition at once: the condition's row is locked
-- first, so the second waits for the first and then counts its instalment.
CREATE FUNCTION orben_mat.tg_condicao_pagamento_item_percentual() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_outros numeric;
BEGIN
  PERFORM 1 FROM orben_mat.condicao_pagamento_compra
   WHERE id_condicao_pagamento_compra = NEW.id_condicao_pagamento_compra
     FOR UPDATE;
  SELECT COALESCE(sum(percentual_pagamento), 0) INTO v_outros
    FROM orben_mat.condicao_pagamento_compra_item
   WHERE id_condicao_pagamento_compra = NEW.id_condicao_pagamento_compra
     AND id_condicao_pagamento_compra_i <> NEW.id_condicao_pagamento_compra_i;
  IF v_outros + COALESCE(NEW.percentual_pagamento, 0) > 100 THEN
    RAISE EXCEPTION 'Soma do percentual não deve ultrapassar 100%%'
      USING ERRCODE = 'check_violation';
  END IF;
  RETURN NEW;
END $$;

CREATE TRIGGER tg_condicao_pagamento_item_percentual
  BEFORE INSERT OR UPDATE OF percentual_pagamento, id_condicao_pagamento_compra
  ON orben_mat.condicao_pagamento_compra_item
  FOR EACH ROW EXECUTE FUNCTION orben_mat.tg_condicao_pagamento_item_percentual();
