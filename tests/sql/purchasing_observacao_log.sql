-- The buyer's remark on a logged offer change: written by the working role only through
-- its routine, only while the offer is open; the log itself stays read-only. Settling a
-- title with a credit works in the working role's session too.
SELECT compras_teste.novo_processo(1, ARRAY[1003], ARRAY[10]) AS id \gset
SELECT compras_teste.participa(:id, 101) AS p \gset
INSERT INTO orben_mat.cotacao_compra_material_log (id_cotacao_compra_material, nome_campo, valor_anterior, valor_atual)
SELECT id_cotacao_compra_material, 'VALOR_UNITARIO', '1', '2' FROM orben_mat.cotacao_compra_material
 WHERE id_cotacao_compra_fornecedor = :p
RETURNING id_cotacao_compra_material_log AS l \gset

SET ROLE orben_user;
SELECT pkg_cotacao_compra_material.grava_observacao_log(:l, 'NEGOCIADO') AS gravou \gset
RESET ROLE;
SELECT test.assert_eq(:gravou, 1, 'remark written');
SELECT test.assert_eq((SELECT observacao FROM orben_mat.cotacao_compra_material_log
                        WHERE id_cotacao_compra_material_log = :l)::text, 'NEGOCIADO', 'stored');
SELECT test.assert_raises($$SET LOCAL ROLE orben_user; UPDATE orben_mat.cotacao_compra_material_log SET observacao = 'x'$$,
                          'permission denied', 'the log itself stays read-only');
UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = :p;
SELECT test.assert_raises(format($$SET LOCAL ROLE orben_user; SELECT pkg_cotacao_compra_material.grava_observacao_log(%s, 'y')$$, :l),
                          'encerrada', 'not on a closed offer');
SELECT test.assert_raises($$SET LOCAL ROLE orben_user; SELECT pkg_cotacao_compra_material.grava_observacao_log(-1, 'y')$$,
                          'não existe', 'an unknown log row');

-- A settlement as the working role: the figures, the payment, the link and the mark.
SELECT creditos_teste.credito(101, 250) AS c \gset
SELECT creditos_teste.titulo('OBS-1', 101, 250) AS t \gset
SET ROLE orben_user;
SELECT valor_aberto FROM pkg_financeiro.figuras_titulo(:t, orben.sysdate()) \gset
WITH p AS (INSERT INTO orben_fin.pagamento_fatura (sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto,
                                                   valor_liquido)
           VALUES (:t, 1, orben.sysdate(), 250, 250) RETURNING id_pagamento_fatura)
INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura)
SELECT :c, id_pagamento_fatura FROM p;
RESET ROLE;
SELECT test.assert_eq(:valor_aberto, 250.00::numeric, 'figures readable');
SELECT test.assert_eq((SELECT usuario_identificacao FROM orben_fin.credito_pagar WHERE id_credito_pagar = :c)::text,
                      orben.usuario_atual(), 'identified in the working session');
