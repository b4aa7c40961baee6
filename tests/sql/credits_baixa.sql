-- Settling titles with a credit: the identification mark and the write-off follow the
-- payments by themselves, to the cent; over-settling a title or a credit is refused, also
-- when a second session settles the same title or credit at the same time.

INSERT INTO orben_mat.nota_saida (sequencial_nota_saida, numero_nota_saida, codigo_empresa, data_emissao, valor_total)
  VALUES (1, 700, 1, '2026-01-10', 1000), (2, 701, 1, '2026-01-10', 300);
INSERT INTO orben_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, numero_nota_saida, codigo_fornecedor, data)
  VALUES (1, 1, 700, 101, '2026-01-10'), (2, 2, 701, 101, '2026-01-10');
INSERT INTO orben_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, codigo_tipo_baixa, id_nota_devolucao, data, valor)
  VALUES (1, 101, 1, 1, '2026-01-10', 1000), (2, 101, 1, 2, '2026-01-10', 300);
INSERT INTO orben_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,
                                    codigo_fornecedor, codigo_indice, sequencial_especie_titulo, valor,
                                    data_emissao, data_vencimento, data_vencimento_original) VALUES
  (1, '5001/1', 1, 1, 101, 1, 1, 600, '2025-12-15', '2026-01-15', '2026-01-15'),
  (2, '5001/2', 1, 1, 101, 1, 1, 400.01, '2025-12-15', '2026-02-15', '2026-02-15'),
  (3, '5001/3', 1, 1, 101, 1, 1, 250, '2025-12-15', '2026-02-15', '2026-02-15');

-- One statement settles two titles: the credit is identified when the net values reach
-- its value exactly, and each fully paid title is written off.
INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
                                        valor_bruto, valor_liquido, desconto1) VALUES
  (1, 1, 1, '2026-01-10', 600, 600, 0), (2, 2, 1, '2026-01-10', 400.01, 399.99, 0.02);
INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura) VALUES (1, 1), (1, 2);
SELECT test.assert_eq((SELECT data_identificacao IS NULL FROM orben_fin.credito_pagar WHERE id_credito_pagar = 1),
                      true, 'one cent short is still pending');
SELECT test.assert_eq((SELECT count(*) FROM orben_fin.titulo_pagar WHERE data_baixa IS NOT NULL), 2::bigint,
                      'fully paid titles are written off');
UPDATE orben_fin.pagamento_fatura SET valor_liquido = 400.00, desconto1 = 0.01 WHERE id_pagamento_fatura = 2;
SELECT test.assert_eq((SELECT data_identificacao::text || ' ' || usuario_identificacao FROM orben_fin.credito_pagar
                        WHERE id_credito_pagar = 1),
                      date_trunc('day', orben.sysdate())::text || ' ' || orben.usuario_atual(), 'identified to the cent');

-- Undoing one payment clears the mark and reopens its title.
DELETE FROM orben_fin.credito_pagar_identificado WHERE id_pagamento_fatura = 2;
DELETE FROM orben_fin.pagamento_fatura WHERE id_pagamento_fatura = 2;
SELECT test.assert_eq((SELECT count(*) FROM orben_fin.credito_pagar
                        WHERE id_credito_pagar = 1 AND data_identificacao IS NULL AND usuario_identificacao IS NULL),
                      1::bigint, 'a removed payment clears the mark');
SELECT test.assert_eq((SELECT data_baixa IS NULL FROM orben_fin.titulo_pagar WHERE sequencial_titulo_pagar = 2), true,
                      'its title is open again');

-- Beyond a title's value or a credit's value: refused, nothing written.
SELECT test.assert_raises($$INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa,
                              data, valor_bruto, valor_liquido) VALUES (30, 1, 1, '2026-01-11', 0.01, 0.01)$$,
                          'sem saldo em aberto', 'a written-off title takes no more');
SELECT test.assert_raises($$WITH p AS (INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar,
                              codigo_tipo_baixa, data, valor_bruto, valor_liquido, acrescimo1)
                              VALUES (3, 3, 1, '2026-01-11', 250, 300.01, 50.01) RETURNING id_pagamento_fatura)
                            INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura)
                            SELECT 2, id_pagamento_fatura FROM p$$,
                          'ultrapassa o valor do crédito', 'one cent beyond the credit');
SELECT test.assert_eq((SELECT count(*) FROM orben_fin.pagamento_fatura WHERE sequencial_titulo_pagar = 3), 0::bigint,
                      'nothing is kept of a refused settlement');
INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
                                        valor_bruto, valor_liquido) VALUES (3, 3, 1, '2026-01-11', 250, 250);
INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura) VALUES (2, 3);
SELECT test.assert_raises($$UPDATE orben_fin.pagamento_fatura SET valor_liquido = 300.01, acrescimo1 = 50.01
                             WHERE id_pagamento_fatura = 3$$,
                          'ultrapassa o valor do crédito', 'a changed payment beyond the credit');
SELECT test.assert_raises($$INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa,
                              data, valor_bruto, valor_liquido) VALUES (31, 2, 1, '2026-01-11', 400.02, 400.02)$$,
                          'sem saldo em aberto', 'more than the open value');

-- Two sessions settle the last 400,01 of title 2 at once: the second waits for the
-- first one's lock, then sees its payment and is refused.
SELECT dblink_connect('outra', test.conninfo());
BEGIN;
INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
                                        valor_bruto, valor_liquido) VALUES (10, 2, 1, '2026-01-12', 400.01, 400.01);
SELECT dblink_send_query('outra', $$
  INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
                                          valor_bruto, valor_liquido) VALUES (11, 2, 1, '2026-01-12', 400.01, 400.01)$$);
SELECT pg_sleep(0.3);
SELECT test.assert_eq(dblink_is_busy('outra'), 1, 'the second session waits for the title');
COMMIT;
SELECT test.assert_raises($$SELECT * FROM dblink_get_result('outra') AS r(x text)$$, 'sem saldo em aberto',
                          'the second session is refused once the first committed');
SELECT * FROM dblink_get_result('outra') AS r(x text);
SELECT test.assert_eq((SELECT sum(valor_bruto) FROM orben_fin.pagamento_fatura WHERE sequencial_titulo_pagar = 2),
                      400.01, 'the title is paid once');

-- The same when both sessions reach the title together: one already holds the key-share
-- lock a payment's foreign key takes (as between its key check and its own check) when
-- the other inserts. The second still waits and is refused (OR301), never a deadlock.
INSERT INTO orben_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,
                                    codigo_fornecedor, codigo_indice, sequencial_especie_titulo, valor,
                                    data_emissao, data_vencimento, data_vencimento_original) VALUES
  (6, '5003/1', 1, 1, 101, 1, 1, 300, '2025-12-20', '2026-02-20', '2026-02-20');
BEGIN;
SELECT 1 FROM orben_fin.titulo_pagar WHERE sequencial_titulo_pagar = 6 FOR KEY SHARE;
SELECT dblink_send_query('outra', $$
  INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
                                          valor_bruto, valor_liquido) VALUES (13, 6, 1, '2026-01-12', 300, 300)$$);
SELECT pg_sleep(0.3);
INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
                                        valor_bruto, valor_liquido) VALUES (12, 6, 1, '2026-01-12', 300, 300);
SELECT test.assert_eq(dblink_is_busy('outra'), 1, 'the second session waits for the title');
COMMIT;
SELECT test.assert_raises($$SELECT * FROM dblink_get_result('outra') AS r(x text)$$, 'sem saldo em aberto',
                          'the second session is refused, not deadlocked');
SELECT * FROM dblink_get_result('outra') AS r(x text);
SELECT test.assert_eq((SELECT string_agg(id_pagamento_fatura::text, ',') FROM orben_fin.pagamento_fatura
                        WHERE sequencial_titulo_pagar = 6), '12', 'the title is paid once, by the first session');

-- The same for one credit settled against two different titles at once: 1000 - 600 leaves
-- 400 of credit 1; each session settles 400 of another title.
INSERT INTO orben_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local,
                                    codigo_fornecedor, codigo_indice, sequencial_especie_titulo, valor,
                                    data_emissao, data_vencimento, data_vencimento_original) VALUES
  (4, '5002/1', 1, 1, 101, 1, 1, 400, '2025-12-20', '2026-02-20', '2026-02-20'),
  (5, '5002/2', 1, 1, 101, 1, 1, 400, '2025-12-20', '2026-02-20', '2026-02-20');
BEGIN;
INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
                                        valor_bruto, valor_liquido) VALUES (20, 4, 1, '2026-01-12', 400, 400);
INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura) VALUES (1, 20);
SELECT dblink_exec('outra', 'BEGIN');
SELECT dblink_exec('outra', $$
  INSERT INTO orben_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data,
                                          valor_bruto, valor_liquido) VALUES (21, 5, 1, '2026-01-12', 400, 400)$$);
SELECT dblink_send_query('outra', $$
  INSERT INTO orben_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura) VALUES (1, 21)$$);
SELECT pg_sleep(0.3);
SELECT test.assert_eq(dblink_is_busy('outra'), 1, 'the second session waits for the credit');
COMMIT;
SELECT test.assert_raises($$SELECT * FROM dblink_get_result('outra') AS r(x text)$$, 'ultrapassa o valor do crédito',
                          'the second settlement of the credit is refused');
SELECT * FROM dblink_get_result('outra') AS r(x text);
SELECT test.assert_eq(dblink_exec('outra', 'ROLLBACK'), 'ROLLBACK', 'the refused session ends its transaction');
SELECT test.assert_eq((SELECT count(*) FROM orben_fin.pagamento_fatura WHERE id_pagamento_fatura = 21), 0::bigint,
                      'nothing of the refused settlement is kept');
SELECT test.assert_eq((SELECT data_identificacao IS NOT NULL FROM orben_fin.credito_pagar WHERE id_credito_pagar = 1),
                      true, 'the credit is identified by the first session');
SELECT dblink_disconnect('outra');

-- The figures of a title for settling: overdue days counted from the Monday for a due
-- date on a weekend, interest for them, amounts converted to the base date's rate.
INSERT INTO orben.relogio_servidor (deslocamento) VALUES (timestamp '2026-01-19 10:00' - localtimestamp);
UPDATE orben_fin.titulo_pagar SET data_vencimento_original = '2026-01-17', mora_diaria = 1.5, multa = 12, despesas = 3
 WHERE sequencial_titulo_pagar = 4;
SELECT test.assert_eq((SELECT dias_atraso || ' ' || valor_mora || ' ' || multa || ' ' || despesas
                         FROM pkg_financeiro.figuras_titulo(4, '2026-01-10')), '0 0.00 12.00 3.00',
                      'a Saturday due date is not overdue on the Monday after');
UPDATE orben_fin.titulo_pagar SET data_vencimento_original = '2026-01-15' WHERE sequencial_titulo_pagar = 4;
SELECT test.assert_eq((SELECT dias_atraso || ' ' || valor_mora FROM pkg_financeiro.figuras_titulo(4, '2026-01-10')),
                      '4 6.00', 'overdue days and interest');
SELECT test.assert_eq((SELECT valor_aberto || ' ' || valor_aberto_dia FROM pkg_financeiro.figuras_titulo(5, '2026-01-10')),
                      '400.00 400.00', 'open values');
