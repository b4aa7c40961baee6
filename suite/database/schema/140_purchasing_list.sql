-- The purchase-process list's rows, for the list screen and its benchmark.

-- One row per process with a quotation, with everything the process list shows: the
-- process's own columns, its status, its orders as text, its extension history count and
-- the count of closed participations.
--
-- How it stays fast on a large history: the filters on company and opening date reach
-- the process table's index; one lateral pass over the process's orders gives both the
-- status and the order list (orben_mat.situacao_ordens_compra, inlined); the counts come
-- from indexes alone (the participations' unique index carries ENCERRADA). The list's
-- statement compares the status with the session's value list 99 read once
-- ("= ANY (ARRAY(SELECT ...))"): a plain condition on the status, which the server checks
-- where the status is computed, so a process that is not listed is dropped before
-- anything is counted for it (written as IN (SELECT ...), a semi-join, it would be
-- checked last).
CREATE VIEW orben_mat.v_processo_compra AS
  SELECT p.ano_processo, p.numero_processo, p.data_abertura, p.data_encerramento, p.descricao,
         p.situacao, p.codigo_usuario, p.codigo_empresa, p.sequencial_local_entrega,
         p.pos_for1, p.pos_for2, p.pos_for3, p.pos_for4, p.pos_for5, p.redespacho,
         p.ano_processo || '-' || p.numero_processo AS documento,
         to_char(p.data_abertura, 'MM') AS mes_abertura,
         to_char(p.data_abertura, 'YYYY') AS ano_abertura,
         c.id_cotacao_compra,
         p.ano_processo || '/' || p.numero_processo AS processo_compra,
         l.descricao_local,
         u.username AS nome_usuario,
         substr(s.ordens_compra, 1, 100) AS ordem_compra,
         s.codigo_situacao_compra,
         orben_mat.descricao_situacao_compra(s.codigo_situacao_compra) AS situacao_compra,
         (SELECT count(*) FROM orben_mat.hist_alt_cotacao_compra h
           WHERE h.id_cotacao_compra = c.id_cotacao_compra) AS existe_historico,
         q.qtde_encerrada,
         q.qtde_total,
         q.qtde_encerrada || '/' || q.qtde_total AS qtde_grid,
         CASE WHEN q.qtde_encerrada = 0 THEN 'vermelho'
              WHEN q.qtde_encerrada = q.qtde_total THEN 'verde'
              ELSE 'amarelo' END AS situacao_cor_grid
    FROM orben_mat.processo_compra p
    JOIN orben_mat.cotacao_compra c
      ON c.ano_processo = p.ano_processo AND c.numero_processo = p.numero_processo
    JOIN orben_mat.local_entrega l ON l.sequencial_local_entrega = p.sequencial_local_entrega
    JOIN orben.all_users u ON u.username = p.codigo_usuario
    CROSS JOIN LATERAL orben_mat.situacao_ordens_compra(p.ano_processo, p.numero_processo,
                                                        p.situacao) s
    CROSS JOIN LATERAL (
      SELECT count(*) FILTER (WHERE cf.encerrada = 1) AS qtde_encerrada,
             count(*) AS qtde_total
        FROM orben_mat.cotacao_compra_fornecedor cf
       WHERE cf.id_cotacao_compra = c.id_cotacao_compra) q;
