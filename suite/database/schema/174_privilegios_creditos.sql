-- What the working role orben_user may run of the credit settlement: the title figures
-- it reads while settling. The guard and mark routines run inside the triggers of the
-- payments and their links, under the session's own rights on those tables.
GRANT EXECUTE ON FUNCTION pkg_financeiro.figuras_titulo(numeric, timestamp without time zone) TO orben_user;
GRANT EXECUTE ON FUNCTION pkg_financeiro.confere_titulos(integer[], boolean),
                          pkg_financeiro.confere_creditos(integer[], boolean),
                          pkg_financeiro.tg_pagamento_fatura(),
                          pkg_financeiro.tg_credito_pagar_identificado(),
                          pkg_financeiro.tg_credito_pagar_valor()
  TO orben_user;
