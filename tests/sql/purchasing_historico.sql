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

-- The log is written per statement: one statement over several lines logs one row per
-- changed field of each line, with its values before and after, line by line in the
-- fields' order, all with the statement's origin; lines coming in or going out together
-- are logged each with its own typed values.
CREATE TEMP VIEW log_linhas AS
  SELECT l.*, format('%s %s:%s->%s', l.codigo_material, l.nome_campo, l.valor_anterior, l.valor_atual) AS texto
    FROM orben_mat.cotacao_compra_material_log l;
SELECT compras_teste.novo_processo(901, '{9101,9102,9103}', '{10,20,30}') AS id2 \gset
SELECT compras_teste.participa(:id2, 9203) AS p3 \gset
SELECT test.assert_eq((SELECT count(*) FROM orben_mat.cotacao_compra_material_log WHERE id_cotacao_compra = :id2),
                      0::bigint, 'lines coming in with no typed value log nothing');

SELECT COALESCE(max(id_cotacao_compra_material_log), 0) AS desde FROM orben_mat.cotacao_compra_material_log \gset
SELECT set_config('orben.origem_alteracao', 'PLANILHA DO FORNECEDOR', false);
UPDATE orben_mat.cotacao_compra_material
   SET valor_unitario = CASE codigo_material WHEN 9101 THEN 1.50 WHEN 9102 THEN 2 ELSE valor_unitario END,
       codigo_unidade_medida = CASE codigo_material WHEN 9101 THEN 'CX' ELSE codigo_unidade_medida END,
       marca = CASE codigo_material WHEN 9102 THEN 'ACME' END,
       vencedor = CASE codigo_material WHEN 9103 THEN 1 ELSE vencedor END
 WHERE id_cotacao_compra_fornecedor = :p3;
SELECT set_config('orben.origem_alteracao', '', false);
SELECT test.assert_eq((SELECT string_agg(texto, ', ' ORDER BY id_cotacao_compra_material, id_cotacao_compra_material_log)
                         FROM log_linhas WHERE id_cotacao_compra_material_log > :desde),
                      '9101 CODIGO_UNIDADE_MEDIDA:UN->CX, 9101 VALOR_UNITARIO:0->1.50, '
                      || '9102 VALOR_UNITARIO:0->2, 9102 MARCA:->ACME',
                      'one statement over several lines logs each changed field of each line');
SELECT test.assert_eq((SELECT string_agg(texto, ', ' ORDER BY id_cotacao_compra_material_log)
                         FROM log_linhas WHERE id_cotacao_compra_material_log > :desde),
                      (SELECT string_agg(texto, ', ' ORDER BY id_cotacao_compra_material, id_cotacao_compra_material_log)
                         FROM log_linhas WHERE id_cotacao_compra_material_log > :desde),
                      'a statement''s log rows go in line by line');
SELECT test.assert_eq((SELECT string_agg(DISTINCT format('%s %s %s', id_cotacao_compra = :id2,
                                                         id_cotacao_compra_fornecedor = :p3, observacao), ', ')
                         FROM log_linhas WHERE id_cotacao_compra_material_log > :desde),
                      't t PLANILHA DO FORNECEDOR', 'each row names its quotation, participation and origin');

SELECT COALESCE(max(id_cotacao_compra_material_log), 0) AS desde FROM orben_mat.cotacao_compra_material_log \gset
DELETE FROM orben_mat.cotacao_compra_material
 WHERE id_cotacao_compra_fornecedor = :p3 AND codigo_material IN (9101, 9102);
INSERT INTO orben_mat.cotacao_compra_material
  (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade_compra,
   valor_unitario, prazo_entrega, marca)
VALUES (:p3, 9101, 'UN', 5, 3.25, 0, ''),
       (:p3, 9102, 'CX', 0, 0, 4, NULL);
SELECT test.assert_eq((SELECT string_agg(texto, ', ' ORDER BY id_cotacao_compra_material_log)
                         FROM log_linhas WHERE id_cotacao_compra_material_log > :desde),
                      '9101 VALOR_UNITARIO:1.50->, 9102 VALOR_UNITARIO:2->, 9102 MARCA:ACME->, '
                      || '9101 QUANTIDADE_COMPRA:->5, 9101 VALOR_UNITARIO:->3.25, 9102 PRAZO_ENTREGA:->4',
                      'lines going out and coming in together are logged each with its typed values');
SELECT test.assert_eq((SELECT count(*) FROM log_linhas
                        WHERE id_cotacao_compra_material_log > :desde AND observacao IS NOT NULL),
                      0::bigint, 'a write on nobody''s behalf has no origin');

-- The whole quotation going, with its participation and lines, logs nothing.
DELETE FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = :id2;
SELECT test.assert_eq((SELECT count(*) FROM orben_mat.cotacao_compra_material_log WHERE id_cotacao_compra = :id2),
                      0::bigint, 'the whole quotation takes its lines without a log');
