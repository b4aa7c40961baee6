-- Once the purchase is closed into orders, its winners stay: determining, undoing and
-- changing them are refused by the database (a stale screen or a bare call), under the
-- quotation's lock, so that a closing in progress decides. Run by a buyer's login that
-- holds only the working role. The previous winners of a justification are the
-- routine's own reading.

SELECT compras_teste.novo_processo(901, '{9101,9102}', '{10,10}') AS id \gset
SELECT compras_teste.participa(:id, 9201) AS p1, compras_teste.participa(:id, 9202) AS p2 \gset
SELECT compras_teste.oferta(:id, 9201, 9101, 5), compras_teste.oferta(:id, 9202, 9101, 6),
       compras_teste.oferta(:id, 9201, 9102, 7), compras_teste.oferta(:id, 9202, 9102, 3);
UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra = :id;
SELECT (compras_teste.processo(:id)).ano AS ano, (compras_teste.processo(:id)).numero AS numero \gset

SELECT dblink_connect('comprador', test.conninfo_de('comprador_teste'));
SELECT dblink_connect('outro', test.conninfo_de('comprador_teste2'));
SELECT dblink_exec('comprador', format('CALL pkg_cotacao_compra.apurar_vencedor(%s, orben.sysdate(), ''N'')', :id));
SELECT test.assert_eq(compras_teste.vencedores(:id), '9101:9201 9102:9202', 'determined by the buyer');

-- The justification's previous winners are read by the routine; the buyer cannot write
-- one of its own.
SELECT dblink_exec('comprador', format('CALL pkg_cotacao_compra_material.mudar_vencedor(%s, %s, 9101, %L)',
                                       :id, :p2, 'MELHOR PRAZO DE ENTREGA'));
SELECT test.assert_eq((SELECT vencedores_anteriores || ' -> ' || vencedores_atuais || ' ' || usuario
                         FROM orben_mat.cotacao_compra_justificativa WHERE id_cotacao_compra = :id),
                      '9201 -> 9202 COMPRADOR_TESTE', 'justification with the winners the routine read');
SELECT test.assert_raises(
  format($$SELECT * FROM dblink('comprador', 'SELECT pkg_cotacao_compra_material.grava_justificativa(%s, 9101, ''M'', ''9999'', ''INVENTADO PELO COMPRADOR'')') AS t(x text)$$, :id),
  'permission denied', 'a justification cannot be written by the buyer');

-- Closing in one session while the other undoes the winners: the second waits for the
-- first one's lock and is refused once the orders exist.
BEGIN;
CALL pkg_cotacao_compra.gerar_ordem_compra(:ano, :numero);
SELECT dblink_send_query('comprador', format('CALL pkg_cotacao_compra.cancelar_apuracao_vencedor(%s)', :id));
SELECT pg_sleep(0.3);
SELECT test.assert_eq(dblink_is_busy('comprador'), 1, 'the undoing waits for the closing');
COMMIT;
SELECT test.assert_raises($$SELECT * FROM dblink_get_result('comprador') AS r(x text)$$,
                          'Esta Compra já foi fechada por outro usuário', 'the undoing is refused once orders exist');
SELECT * FROM dblink_get_result('comprador') AS r(x text);

-- Every change of winners is refused while the orders exist, with the same message.
SELECT test.assert_raises(format('SELECT dblink_exec(%L, %L)', c, s), 'Esta Compra já foi fechada por outro usuário', s)
  FROM (VALUES ('comprador', format('CALL pkg_cotacao_compra.apurar_vencedor(%s, orben.sysdate(), ''N'')', :id)),
               ('outro', format('CALL pkg_cotacao_compra.cancelar_apuracao_vencedor(%s)', :id)),
               ('comprador', format('CALL pkg_cotacao_compra_material.mudar_vencedor(%s, %s, 9102, %L)',
                                    :id, :p1, 'VOLTAR PARA O PRIMEIRO')),
               ('comprador', format('CALL pkg_cotacao_compra_material.adicionar_vencedor(%s, 9102, %L)',
                                    :id, 'DIVIDIR ENTRE OS DOIS'))) v(c, s);
SELECT test.assert_eq(compras_teste.vencedores(:id), '9101:9202 9102:9202', 'the winners of the orders stay');

-- Reopening the purchase (the orders deleted) lets the winners change again.
CALL pkg_cotacao_compra.excluir_ordem_compra(:ano, :numero);
SELECT dblink_exec('comprador', format('CALL pkg_cotacao_compra.cancelar_apuracao_vencedor(%s)', :id));
SELECT test.assert_eq(compras_teste.vencedores(:id), '', 'undone after reopening');

-- Determining while another buyer determines and closes: refused once that one committed.
BEGIN;
CALL pkg_cotacao_compra.apurar_vencedor(:id, orben.sysdate(), 'N');
CALL pkg_cotacao_compra.gerar_ordem_compra(:ano, :numero);
SELECT dblink_send_query('outro', format('CALL pkg_cotacao_compra.apurar_vencedor(%s, orben.sysdate(), ''N'')', :id));
SELECT pg_sleep(0.3);
SELECT test.assert_eq(dblink_is_busy('outro'), 1, 'the second determination waits');
COMMIT;
SELECT test.assert_raises($$SELECT * FROM dblink_get_result('outro') AS r(x text)$$,
                          'Esta Compra já foi fechada por outro usuário', 'and is refused once orders exist');
SELECT * FROM dblink_get_result('outro') AS r(x text);
SELECT dblink_disconnect('comprador');
SELECT dblink_disconnect('outro');
