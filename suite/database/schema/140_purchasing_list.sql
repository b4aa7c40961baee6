-- The purchase-process list's rows, for the list screen and its benchmark.

-- One row per process with a quotation, with everything the process list shows: the
-- process's own columns, its status, its orders as text, its extension history count and
-- the count of closed participations.
--
-- How it stays fast on a large history: the filters on company and opening date reach
-- the process table's index; everything counted from the process's orders, lines,
-- deliveries, participations and history, and its quotation's id, is read from its
-- summary row (orben_mat.processo_compra_resumo, kept by triggers), and only the part of the status
-- that depends on the day is worked out here, once per row from two dates (today is read
-- once per statement). The list's statement compares the status with the session's value
-- list 99 read once ("= ANY (ARRAY(SELECT ...))"): a plain condition on the status, checked
-- right where it is computed.
CREATE VIEW orben_mat.v_processo_compra AS
  SELECT p.ano_processo, p.numero_processo, p.data_abertura, p.data_encerramento, p.descricao,
         p.situacao, p.codigo_usuario, p.codigo_empresa, p.sequencial_local_entrega,
         p.pos_for1, p.pos_for2, p.pos_for3, p.pos_for4, p.pos_for5, p.redespacho,
         p.ano_processo || '-' || p.numero_processo AS documento,
         to_char(p.data_abertura, 'MM') AS mes_abertura,
         to_char(p.data_abertura, 'YYYY') AS ano_abertura,
         r.id_cotacao_compra,
         p.ano_processo || '/' || p.numero_processo AS processo_compra,
         l.descricao_local,
         u.username AS nome_usuario,
         substr(r.ordens_compra, 1, 100) AS ordem_compra,
         s.codigo_situacao_compra,
         orben_mat.descricao_situacao_compra(s.codigo_situacao_compra) AS situacao_compra,
         r.qtde_historico AS existe_historico,
         r.qtde_encerrada,
         r.qtde_total,
         r.qtde_encerrada || '/' || r.qtde_total AS qtde_grid,
         CASE WHEN r.qtde_encerrada = 0 THEN 'vermelho'
              WHEN r.qtde_encerrada = r.qtde_total THEN 'verde'
              ELSE 'amarelo' END AS situacao_cor_grid
    FROM orben_mat.processo_compra p
    -- the summary carries the quotation's id: a process without quotation is not listed
    JOIN orben_mat.processo_compra_resumo r
      ON r.ano_processo = p.ano_processo AND r.numero_processo = p.numero_processo
     AND r.id_cotacao_compra IS NOT NULL
    JOIN orben_mat.local_entrega l ON l.sequencial_local_entrega = p.sequencial_local_entrega
    JOIN orben.all_users u ON u.username = p.codigo_usuario
    -- today once per statement, as a column: passed as an expression, it would keep the
    -- rules (which read it twice) from being inlined, and they would run as a call per row
    CROSS JOIN (SELECT date_trunc('day', orben.sysdate()) AS hoje OFFSET 0) h
    CROSS JOIN LATERAL (
      SELECT orben_mat.codigo_situacao_resumo(
               p.situacao, h.hoje, r.qtde_ordens,
               r.qtde_baixada_nao_recebida, r.qtde_aberta_divergente, r.qtde_parcial_entregue,
               r.previsao_pendente_min, r.previsao_pendente_max, r.qtde_nao_reprovada,
               r.qtde_aprovada_nao_enviada, r.qtde_sem_decisao) AS codigo_situacao_compra) s;
