-- The purchase request record: codes, keys, write-off pairs, attachments, block state and
-- the views of the request list and history report.

-- Coded columns refuse codes outside their sets.
SELECT test.assert_raises(format('UPDATE orben_mat.solicitacao_compra SET %s WHERE numero_solicitacao = 1', s), c, s)
  FROM (VALUES ('tipo = 3', 'solicitacao_compra_tipo_check'),
               ('aprovado = ''X''', 'solicitacao_compra_aprovado_check'),
               ('quantidade = 0', 'solicitacao_compra_quantidade_check'),
               ('quantidade = -1', 'solicitacao_compra_quantidade_check'),
               ('prioridade = 2', 'solicitacao_compra_prioridade_check'),
               ('data_baixa = now()', 'ck_solicitacao_compra_baixa'),
               ('usuario_baixa = ''X''', 'ck_solicitacao_compra_baixa'),
               ('sequencial_ordem_servico = 5', 'ck_solicitacao_compra_os'),
               ('numero_solicitacao = 2', 'solicitacao_compra_pkey'),
               ('codigo_material = 9999', 'solicitacao_compra_codigo_material_fkey')) v(s, c);

-- A request number is unique over all years.
SELECT test.assert_raises($$INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa,
                              data, codigo_material, quantidade, codigo_unidade_medida) VALUES (2025, 2, 1, now(), 1001, 1, 'CX')$$,
                          'uk_solicitacao_compra_numero', 'number reused in another year');

-- A new request takes its number from the sequence, its surrogate key, and the user who
-- wrote it; written off in one statement by bound numbers.
INSERT INTO orben_mat.solicitacao_compra (ano_solicitacao, codigo_empresa, data, codigo_material, quantidade,
                                          codigo_unidade_medida, tipo, sequencial_ordem_servico)
  VALUES (2026, 1, '2026-01-10 10:00', 1002, 3, 'CX', 2, NULL);
SELECT test.assert_eq((SELECT numero_solicitacao || '/' || aprovado || '/' || codigo_usuario || '/' || (id_solicitacao_compra IS NOT NULL)
                         FROM orben_mat.solicitacao_compra WHERE numero_solicitacao = 101),
                      '101/P/' || orben.usuario_atual() || '/true', 'defaults of a new request');
UPDATE orben_mat.solicitacao_compra SET data_baixa = orben.sysdate(), usuario_baixa = orben.usuario_atual()
 WHERE numero_solicitacao = ANY (ARRAY[1, 101]::integer[]);
SELECT test.assert_eq((SELECT count(*) FROM orben_mat.solicitacao_compra WHERE data_baixa IS NOT NULL), 2::bigint, 'write-off');

-- Attachments: bare file names, defaults, gone with their request.
INSERT INTO orben_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo, anexo)
  VALUES (2026, 2, 'orcamento.pdf', '\x25504446'::bytea);
SELECT test.assert_eq((SELECT id_solicitacao_compra_anexos || '/' || enviar_fornecedor || '/' || usuario || '/' || data
                         FROM orben_mat.solicitacao_compra_anexos),
                      '1/1/' || orben.usuario_atual() || '/' || date_trunc('day', orben.sysdate()), 'attachment defaults');
SELECT test.assert_raises(format($$INSERT INTO orben_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo)
                                   VALUES (2026, 2, %L)$$, n), 'solicitacao_compra_anexos_nome_arquivo_check', 'file name ' || n)
  FROM (VALUES ('C:\temp\a.pdf'), ('/tmp/a.pdf'), ('   ')) v(n);
DELETE FROM orben_mat.solicitacao_compra WHERE numero_solicitacao = 2;
SELECT test.assert_eq((SELECT count(*) FROM orben_mat.solicitacao_compra_anexos), 0::bigint, 'attachments deleted with the request');

-- Block state: the newest entry decides; a tie on the date goes to the later entry; other
-- materials' entries do not count.
SELECT test.assert_eq(pkg_solicitacao_compra.material_bloqueado(1002), 0, 'no history, not blocked');
INSERT INTO orben_mat.historico_bloqueio_material (codigo_material, data, tipo) VALUES
  (1002, '2026-01-01 10:00', 'B'), (1003, '2026-01-02 10:00', 'D');
SELECT test.assert_eq(pkg_solicitacao_compra.material_bloqueado(1002), 1, 'blocked');
INSERT INTO orben_mat.historico_bloqueio_material (codigo_material, data, tipo) VALUES (1002, '2026-01-03 10:00', 'D');
SELECT test.assert_eq(pkg_solicitacao_compra.material_bloqueado(1002), 0, 'released');
INSERT INTO orben_mat.historico_bloqueio_material (codigo_material, data, tipo) VALUES (1003, '2026-01-03 10:00', 'B');
SELECT test.assert_eq(pkg_solicitacao_compra.material_bloqueado(1002), 0, 'another material blocked on the same date');
INSERT INTO orben_mat.historico_bloqueio_material (codigo_material, data, tipo) VALUES (1002, '2026-01-03 10:00', 'B');
SELECT test.assert_eq(pkg_solicitacao_compra.material_bloqueado(1002), 1, 'the later entry of a tie wins');

-- The list view and the history view.
SELECT test.assert_eq((SELECT concat_ws('|', material, unidade_medida, familia, grupo, ordem_compra, descricao_ordem_servico)
                         FROM orben_mat.v_solicitacao_compra_aberto WHERE numero_solicitacao = 3),
                      'ROLAMENTO 6205 2RS|PACOTE|MANUTENÇÃO|ROLAMENTOS|0', 'list view');
INSERT INTO orben_man.ordem_servico (sequencial_ordem_servico, codigo_empresa, data_abertura, descricao_ordem_servico)
  VALUES (7, 1, '2026-01-02', 'TROCA DO ROLAMENTO DA ESTEIRA 3');
UPDATE orben_mat.solicitacao_compra SET tipo = 2, sequencial_ordem_servico = 7 WHERE numero_solicitacao = 3;
SELECT test.assert_eq((SELECT descricao_ordem_servico FROM orben_mat.v_solicitacao_compra_aberto WHERE numero_solicitacao = 3),
                      'TROCA DO ROLAMENTO DA ESTEIRA 3', 'service order in the list view');
SELECT test.assert_eq((SELECT count(*) FROM orben_mat.v_solicitacao_compra_aberto), 
                      (SELECT count(*) FROM orben_mat.solicitacao_compra), 'every request listed');
SELECT test.assert_eq((SELECT concat_ws('|', sequencial_solicitacao, solicitante, material, familia, grupo, quantidade)
                         FROM orben_mat.v_historico_consumo_compra WHERE numero_solicitacao = 4),
                      '20264|ANA PAULA RIBEIRO|PAPEL A4 75G 500 FOLHAS|ESCRITÓRIO|PAPELARIA|3.0000', 'history view');
SELECT test.assert_eq((SELECT sequencial_solicitacao FROM orben_mat.v_historico_consumo_compra WHERE numero_solicitacao = 101),
                      2026101::bigint, 'sequential number joins the digits');
