-- Audit and history rows are appended and kept for every login, the cluster's superuser
-- included: no change, no deletion, no truncation; a quotation's history goes only with
-- the whole quotation. An offer line's log outlives the line, and a line that goes out
-- of the quotation or comes back with values leaves its trace in it.

SELECT compras_teste.novo_processo(901, '{9101,9102}', '{10,10}') AS id \gset
SELECT compras_teste.participa(:id, 9201) AS p1, compras_teste.participa(:id, 9202) AS p2 \gset
SELECT compras_teste.oferta(:id, 9201, 9101, 5);
INSERT INTO orben_mat.hist_alt_cotacao_compra (id_cotacao_compra, nome_campo, valor_anterior, valor_atual)
  VALUES (:id, 'PRAZO_ENTREGA', '5', '10');
SELECT orben.grava_log_orben('F_Teste', 'UPDATE', 'auditado');
INSERT INTO orben_mat.cotacao_compra_justificativa (id_cotacao_compra, codigo_material, tipo, justificativa)
  VALUES (:id, 9101, 'M', 'JUSTIFICATIVA DE TESTE');
INSERT INTO orben_ger.historico_workflow (id_tabela_base, chave, usuario) VALUES (1, 1, 'X');
INSERT INTO orben_mat.historico_bloqueio_material (codigo_material, tipo) VALUES (9101, 'B');

SELECT test.assert_raises(s, 'não podem ser alterados nem excluídos', s)
  FROM (VALUES ('UPDATE orben.log_orben SET observacao = ''apagado'''),
               ('DELETE FROM orben.log_orben'),
               ('TRUNCATE orben.log_orben'),
               ('UPDATE orben_ger.historico_workflow SET usuario = ''Y'''),
               ('DELETE FROM orben_ger.historico_workflow'),
               ('UPDATE orben_mat.historico_bloqueio_material SET tipo = ''D'''),
               ('DELETE FROM orben_mat.historico_bloqueio_material'),
               ('UPDATE orben_mat.hist_alt_cotacao_compra SET valor_atual = ''1'''),
               ('DELETE FROM orben_mat.hist_alt_cotacao_compra'),
               ('UPDATE orben_mat.cotacao_compra_justificativa SET vencedores_anteriores = ''9999'''),
               ('DELETE FROM orben_mat.cotacao_compra_justificativa'),
               ('UPDATE orben_mat.cotacao_compra_material_log SET valor_anterior = ''99'''),
               ('DELETE FROM orben_mat.cotacao_compra_material_log'),
               ('TRUNCATE orben_mat.cotacao_compra_material_log')) v(s);

-- A line taken out keeps its log, with a last row for its removal; put back with other
-- values, it is logged again (a deletion and an insert cannot pass a change by).
SELECT count(*) AS antes FROM orben_mat.cotacao_compra_material_log WHERE id_cotacao_compra = :id \gset
SELECT id_cotacao_compra_material AS linha FROM orben_mat.cotacao_compra_material
 WHERE id_cotacao_compra_fornecedor = :p1 AND codigo_material = 9101 \gset
DELETE FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_material = :linha;
INSERT INTO orben_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida,
                                               quantidade_compra, valor_unitario, valor_total)
  VALUES (:p1, 9101, 'CX', 10, 1, 10);
SELECT test.assert_eq((SELECT string_agg(format('%s %s:%s->%s', CASE WHEN l.id_cotacao_compra_material = :linha
                                                                   THEN 'antiga' ELSE 'nova' END,
                                                nome_campo, valor_anterior, valor_atual), ', '
                                         ORDER BY id_cotacao_compra_material_log)
                         FROM orben_mat.cotacao_compra_material_log l
                        WHERE l.id_cotacao_compra = :id AND l.codigo_material = 9101
                          AND l.id_cotacao_compra_material_log > (SELECT max(id_cotacao_compra_material_log) - 4
                                                                    FROM orben_mat.cotacao_compra_material_log)),
                      'antiga QUANTIDADE_COMPRA:10.0000->, antiga VALOR_UNITARIO:5->, nova QUANTIDADE_COMPRA:->10, nova VALOR_UNITARIO:->1',
                      'removal and return of a line are logged');
SELECT test.assert_true((SELECT count(*) FROM orben_mat.cotacao_compra_material_log
                          WHERE id_cotacao_compra_material = :linha) >= 3, 'the removed line''s log stays');
-- A participant that leaves takes its lines; their log stays with the quotation.
DELETE FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = :p1;
SELECT test.assert_true((SELECT count(*) FROM orben_mat.cotacao_compra_material_log
                          WHERE id_cotacao_compra_fornecedor = :p1) >= 5, 'a removed participant''s log stays');

-- The buyer's remark is the one thing written into a log row, through its routine.
SELECT max(id_cotacao_compra_material_log) AS l FROM orben_mat.cotacao_compra_material_log WHERE id_cotacao_compra = :id \gset
UPDATE orben_mat.cotacao_compra_material_log SET observacao = 'NEGOCIADO' WHERE id_cotacao_compra_material_log = :l;

-- Deleting the process the way the list does takes the whole history of its quotation.
DELETE FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = :id;
DELETE FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = :id;
SELECT test.assert_eq((SELECT count(*) FROM orben_mat.cotacao_compra_material_log WHERE id_cotacao_compra = :id)
                      + (SELECT count(*) FROM orben_mat.hist_alt_cotacao_compra WHERE id_cotacao_compra = :id)
                      + (SELECT count(*) FROM orben_mat.cotacao_compra_justificativa WHERE id_cotacao_compra = :id),
                      0::bigint, 'the history went with the whole quotation');
SELECT test.assert_eq((SELECT count(*) FROM orben.log_orben WHERE observacao = 'auditado'), 1::bigint, 'the audit row stays');
