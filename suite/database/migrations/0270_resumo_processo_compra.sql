-- The process list's status inputs and counts kept per process (orben_mat.processo_compra_resumo)
-- by triggers in the same transaction as the orders, lines, deliveries, participations
-- and history rows they are counted from, instead of being worked out for every process
-- each time the list opens. The list's view and orben_mat.situacao_processo_compra read
-- the summaries; the function that walked the orders at read time goes. Existing
-- processes get their summaries counted here.

-- What the status and the list need of a process's orders, participations and history,
-- as counts of the orders each rule looks for. One row per process, made with it.
CREATE TABLE orben_mat.processo_compra_resumo (
  ano_processo               integer NOT NULL,
  numero_processo            integer NOT NULL,
  qtde_ordens                bigint NOT NULL DEFAULT 0,
  qtde_baixada_nao_recebida  bigint NOT NULL DEFAULT 0,  -- written off, a line with nothing received (9)
  qtde_aberta_divergente     bigint NOT NULL DEFAULT 0,  -- not written off, a line received <> ordered (8 fails)
  qtde_parcial_entregue      bigint NOT NULL DEFAULT 0,  -- not written off, a line short, a delivery (7)
  previsao_pendente_min      timestamp without time zone, -- sent orders without delivery: earliest
  previsao_pendente_max      timestamp without time zone, --   and latest expected date (6 and 5)
  qtde_nao_reprovada         bigint NOT NULL DEFAULT 0,  -- APROVADO other than 'N' (4 fails)
  qtde_aprovada_nao_enviada  bigint NOT NULL DEFAULT 0,  -- APROVADO 'S', ENVIADA 0 (3)
  qtde_sem_decisao           bigint NOT NULL DEFAULT 0,  -- APROVADO empty (2)
  ordens_compra              text,                       -- "year/number; ..." in number order
  id_cotacao_compra          bigint,                     -- its quotation; empty while it has none
  qtde_total                 bigint NOT NULL DEFAULT 0,  -- participations of its quotation
  qtde_encerrada             bigint NOT NULL DEFAULT 0,  --   of them closed (ENCERRADA 1)
  qtde_historico             bigint NOT NULL DEFAULT 0,  -- HIST_ALT_COTACAO_COMPRA rows
  CONSTRAINT pk_processo_compra_resumo PRIMARY KEY (ano_processo, numero_processo),
  CONSTRAINT fk_processo_compra_resumo FOREIGN KEY (ano_processo, numero_processo)
    REFERENCES orben_mat.processo_compra (ano_processo, numero_processo)
    ON DELETE CASCADE ON UPDATE CASCADE
);
-- Derived rows: only the triggers below write them.
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON orben_mat.processo_compra_resumo FROM orben_user;

-- The status code from a process's SITUACAO, its summary and today (time of day cut off).
-- A plain expression, so that the list gets it inlined.
CREATE FUNCTION orben_mat.codigo_situacao_resumo(
  p_situacao text, p_hoje timestamp without time zone,
  p_ordens bigint, p_baixada_nao_recebida bigint, p_aberta_divergente bigint,
  p_parcial_entregue bigint, p_previsao_min timestamp without time zone,
  p_previsao_max timestamp without time zone, p_nao_reprovada bigint,
  p_aprovada_nao_enviada bigint, p_sem_decisao bigint)
RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
           WHEN p_baixada_nao_recebida > 0 THEN 9
           WHEN p_ordens > 0 AND p_aberta_divergente = 0 THEN 8
           WHEN p_parcial_entregue > 0 THEN 7
           WHEN p_previsao_min < p_hoje THEN 6
           WHEN p_previsao_max >= p_hoje THEN 5
           WHEN p_ordens > 0 AND p_nao_reprovada = 0 THEN 4
           WHEN p_aprovada_nao_enviada > 0 THEN 3
           WHEN p_situacao = 'E' AND p_sem_decisao > 0 THEN 2
           WHEN p_ordens = 0 OR p_situacao IS DISTINCT FROM 'E' THEN 1
         END
$$;

-- Recounts the summaries of the given processes (parallel arrays of year and number) from
-- their orders, lines, deliveries, participations and history; makes a missing summary.
--
-- Two transactions changing orders of the same process must not each write a count that
-- misses the other's rows: the summaries are locked first (in key order, so that two
-- such calls cannot deadlock) and counted by the next statement, whose snapshot is taken
-- after the lock was granted and so sees whatever the previous holder committed.
-- Called by the triggers below, which run with their owner's rights.
CREATE FUNCTION orben_mat.recalcula_resumo_processo(p_anos integer[], p_numeros integer[])
RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  INSERT INTO orben_mat.processo_compra_resumo (ano_processo, numero_processo)
  SELECT p.ano_processo, p.numero_processo
    FROM orben_mat.processo_compra p
   WHERE (p.ano_processo, p.numero_processo) IN (SELECT * FROM unnest(p_anos, p_numeros))
  ON CONFLICT DO NOTHING;

  PERFORM 1
     FROM orben_mat.processo_compra_resumo r
    WHERE (r.ano_processo, r.numero_processo) IN (SELECT * FROM unnest(p_anos, p_numeros))
    ORDER BY r.ano_processo, r.numero_processo
      FOR UPDATE;

  WITH chave AS (
    SELECT DISTINCT k.ano, k.numero FROM unnest(p_anos, p_numeros) k(ano, numero)
  ), ordem AS (
    SELECT oc.ano_processo, oc.numero_processo, oc.ano_ordem_compra, oc.numero_ordem_compra,
           oc.aprovado, oc.enviada, oc.previsao_entrega,
           oc.data_baixa IS NOT NULL AS baixada,
           COALESCE(i.nao_recebida, false) AS nao_recebida,
           COALESCE(i.divergente, false) AS divergente,
           COALESCE(i.pendente, false) AS pendente,
           e.entregue IS NOT NULL AS entregue
      FROM chave k
      JOIN orben_mat.ordem_compra oc
        ON oc.ano_processo = k.ano AND oc.numero_processo = k.numero
     CROSS JOIN LATERAL (
       SELECT bool_or(l.quantidade_recebida = 0) AS nao_recebida,
              bool_or(l.quantidade_recebida <> l.quantidade) AS divergente,
              bool_or(l.quantidade_recebida < l.quantidade) AS pendente
         FROM orben_mat.item_compra l
        WHERE l.ano_ordem_compra = oc.ano_ordem_compra
          AND l.numero_ordem_compra = oc.numero_ordem_compra) i
      LEFT JOIN LATERAL (
        SELECT true AS entregue
          FROM orben_mat.ordem_compra_entregue d
         WHERE d.ano_ordem_compra = oc.ano_ordem_compra
           AND d.numero_ordem_compra = oc.numero_ordem_compra
         LIMIT 1) e ON true
  ), ordens AS (
    SELECT o.ano_processo, o.numero_processo,
           count(*) AS qtde,
           count(*) FILTER (WHERE o.baixada AND o.nao_recebida) AS baixada_nao_recebida,
           count(*) FILTER (WHERE NOT o.baixada AND o.divergente) AS aberta_divergente,
           count(*) FILTER (WHERE NOT o.baixada AND o.pendente AND o.entregue) AS parcial_entregue,
           min(o.previsao_entrega) FILTER (WHERE o.enviada = 1 AND NOT o.entregue) AS previsao_min,
           max(o.previsao_entrega) FILTER (WHERE o.enviada = 1 AND NOT o.entregue) AS previsao_max,
           count(*) FILTER (WHERE o.aprovado IS DISTINCT FROM 'N') AS nao_reprovada,
           count(*) FILTER (WHERE o.aprovado = 'S' AND o.enviada = 0) AS aprovada_nao_enviada,
           count(*) FILTER (WHERE o.aprovado IS NULL) AS sem_decisao,
           string_agg(o.ano_ordem_compra || '/' || o.numero_ordem_compra, '; '
                      ORDER BY o.numero_ordem_compra) AS texto
      FROM ordem o
     GROUP BY o.ano_processo, o.numero_processo
  ), participacoes AS (
    SELECT c.ano_processo, c.numero_processo, c.id_cotacao_compra,
           count(cf.id_cotacao_compra_fornecedor) AS total,
           count(*) FILTER (WHERE cf.encerrada = 1) AS encerradas
      FROM chave k
      JOIN orben_mat.cotacao_compra c ON c.ano_processo = k.ano AND c.numero_processo = k.numero
      LEFT JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra
     GROUP BY c.ano_processo, c.numero_processo, c.id_cotacao_compra
  ), historico AS (
    SELECT c.ano_processo, c.numero_processo, count(*) AS qtde
      FROM chave k
      JOIN orben_mat.cotacao_compra c ON c.ano_processo = k.ano AND c.numero_processo = k.numero
      JOIN orben_mat.hist_alt_cotacao_compra h ON h.id_cotacao_compra = c.id_cotacao_compra
     GROUP BY c.ano_processo, c.numero_processo
  )
  UPDATE orben_mat.processo_compra_resumo r
     SET qtde_ordens = COALESCE(o.qtde, 0),
         qtde_baixada_nao_recebida = COALESCE(o.baixada_nao_recebida, 0),
         qtde_aberta_divergente = COALESCE(o.aberta_divergente, 0),
         qtde_parcial_entregue = COALESCE(o.parcial_entregue, 0),
         previsao_pendente_min = o.previsao_min,
         previsao_pendente_max = o.previsao_max,
         qtde_nao_reprovada = COALESCE(o.nao_reprovada, 0),
         qtde_aprovada_nao_enviada = COALESCE(o.aprovada_nao_enviada, 0),
         qtde_sem_decisao = COALESCE(o.sem_decisao, 0),
         ordens_compra = o.texto,
         id_cotacao_compra = q.id_cotacao_compra,
         qtde_total = COALESCE(q.total, 0),
         qtde_encerrada = COALESCE(q.encerradas, 0),
         qtde_historico = COALESCE(h.qtde, 0)
    FROM chave k
    LEFT JOIN ordens o ON o.ano_processo = k.ano AND o.numero_processo = k.numero
    LEFT JOIN participacoes q ON q.ano_processo = k.ano AND q.numero_processo = k.numero
    LEFT JOIN historico h ON h.ano_processo = k.ano AND h.numero_processo = k.numero
   WHERE r.ano_processo = k.ano AND r.numero_processo = k.numero;
END $$;
REVOKE EXECUTE ON FUNCTION orben_mat.recalcula_resumo_processo(integer[], integer[]) FROM PUBLIC;

-- The triggers keeping the summaries. Each runs once per statement over the rows it
-- changed and recounts only the processes whose counted columns changed: an update that
-- touches none of them (a web offer's prices and totals, an order's values) neither
-- recounts nor locks a summary. Child rows reach their process through their order or
-- quotation; a child deleted together with its parent is recounted by the parent's own
-- trigger.

CREATE FUNCTION orben_mat.tg_resumo_processo_novo() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  -- a new process has no orders nor quotation yet: an empty summary is its true one
  INSERT INTO orben_mat.processo_compra_resumo (ano_processo, numero_processo)
  SELECT n.ano_processo, n.numero_processo FROM novas n
  ON CONFLICT DO NOTHING;
  RETURN NULL;
END $$;

-- The processes whose rows a statement changed, from its transition tables "novas" and
-- "antigas": the rows inserted, the rows deleted, or the rows whose counted columns
-- differ before and after an update (TG_ARGV[0], the counted columns, compared as a
-- whole). TG_ARGV[1] selects the process key (year, number) from "linha", the changed
-- rows' counted columns; both are fixed texts of the CREATE TRIGGER statements below.
CREATE FUNCTION orben_mat.tg_resumo_processo() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_linhas text := CASE TG_OP
                     WHEN 'INSERT' THEN format('SELECT %s FROM novas', TG_ARGV[0])
                     WHEN 'DELETE' THEN format('SELECT %s FROM antigas', TG_ARGV[0])
                     ELSE format('(SELECT %1$s FROM novas EXCEPT SELECT %1$s FROM antigas) '
                                 'UNION (SELECT %1$s FROM antigas EXCEPT SELECT %1$s FROM novas)',
                                 TG_ARGV[0])
                   END;
  v_anos integer[];
  v_numeros integer[];
BEGIN
  EXECUTE format('WITH linha AS (%s)
                  SELECT array_agg(k.ano), array_agg(k.numero)
                    FROM (SELECT DISTINCT x.ano, x.numero FROM (%s) x(ano, numero)
                           WHERE x.ano IS NOT NULL) k', v_linhas, TG_ARGV[1])
     INTO v_anos, v_numeros;
  IF v_anos IS NOT NULL THEN
    PERFORM orben_mat.recalcula_resumo_processo(v_anos, v_numeros);
  END IF;
  RETURN NULL;
END $$;

-- A participation closed or reopened, or moved to another quotation. A row trigger with a
-- condition, so that the many updates of an offer's terms and totals (the screen's, the
-- web page's) do not even call it.
CREATE FUNCTION orben_mat.tg_resumo_participacao() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_anos integer[];
  v_numeros integer[];
BEGIN
  SELECT array_agg(c.ano_processo), array_agg(c.numero_processo) INTO v_anos, v_numeros
    FROM orben_mat.cotacao_compra c
   WHERE c.id_cotacao_compra IN (OLD.id_cotacao_compra, NEW.id_cotacao_compra);
  IF v_anos IS NOT NULL THEN
    PERFORM orben_mat.recalcula_resumo_processo(v_anos, v_numeros);
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER tg_resumo_processo_novo AFTER INSERT ON orben_mat.processo_compra
  REFERENCING NEW TABLE AS novas
  FOR EACH STATEMENT EXECUTE FUNCTION orben_mat.tg_resumo_processo_novo();

-- The statement triggers, three per table (insert, update, delete), named
-- tg_resumo_<name>_ins/_upd/_del: the columns compared on insert and delete, those
-- compared on update (what the counts read, and the keys), and how a changed row reaches
-- its process. Participations are updated through the row trigger below instead.
DO $$
DECLARE
  t record;
  pela_ordem constant text :=
    'SELECT o.ano_processo, o.numero_processo FROM orben_mat.ordem_compra o
      WHERE (o.ano_ordem_compra, o.numero_ordem_compra)
            IN (SELECT l.ano_ordem_compra, l.numero_ordem_compra FROM linha l)';
  pela_cotacao constant text :=
    'SELECT c.ano_processo, c.numero_processo FROM orben_mat.cotacao_compra c
      WHERE c.id_cotacao_compra IN (SELECT l.id_cotacao_compra FROM linha l)';
  do_processo constant text := 'SELECT l.ano_processo, l.numero_processo FROM linha l';
BEGIN
  FOR t IN SELECT * FROM (VALUES
    -- orders: their process, approval, sending, expected date and write-off
    ('ordem_compra', 'ordem_compra', 'ano_processo, numero_processo',
     'ano_processo, numero_processo, ano_ordem_compra, numero_ordem_compra, aprovado, enviada, '
     'previsao_entrega, data_baixa', do_processo),
    -- order lines (their quantities) and deliveries, through their order
    ('item_compra', 'item_compra', 'ano_ordem_compra, numero_ordem_compra',
     'ano_ordem_compra, numero_ordem_compra, id_item_compra, quantidade, quantidade_recebida', pela_ordem),
    ('ordem_compra_entregue', 'ordem_entregue', 'ano_ordem_compra, numero_ordem_compra',
     'ano_ordem_compra, numero_ordem_compra, sequencial_nota_entrada', pela_ordem),
    -- the quotation (made after its process, deleted before it), its participations and
    -- its history rows
    ('cotacao_compra', 'cotacao', 'ano_processo, numero_processo',
     'ano_processo, numero_processo, id_cotacao_compra', do_processo),
    ('cotacao_compra_fornecedor', 'participacao', 'id_cotacao_compra', NULL, pela_cotacao),
    ('hist_alt_cotacao_compra', 'historico', 'id_cotacao_compra',
     'id_cotacao_compra, id_hist_alt_cotacao_compra', pela_cotacao)
  ) AS x(tabela, nome, colunas, colunas_alteracao, processo)
  LOOP
    EXECUTE format('CREATE TRIGGER %I AFTER INSERT ON orben_mat.%I REFERENCING NEW TABLE AS novas '
                   'FOR EACH STATEMENT EXECUTE FUNCTION orben_mat.tg_resumo_processo(%L, %L)',
                   'tg_resumo_' || t.nome || '_ins', t.tabela, t.colunas, t.processo);
    EXECUTE format('CREATE TRIGGER %I AFTER DELETE ON orben_mat.%I REFERENCING OLD TABLE AS antigas '
                   'FOR EACH STATEMENT EXECUTE FUNCTION orben_mat.tg_resumo_processo(%L, %L)',
                   'tg_resumo_' || t.nome || '_del', t.tabela, t.colunas, t.processo);
    IF t.colunas_alteracao IS NOT NULL THEN
      EXECUTE format('CREATE TRIGGER %I AFTER UPDATE ON orben_mat.%I '
                     'REFERENCING NEW TABLE AS novas OLD TABLE AS antigas '
                     'FOR EACH STATEMENT EXECUTE FUNCTION orben_mat.tg_resumo_processo(%L, %L)',
                     'tg_resumo_' || t.nome || '_upd', t.tabela, t.colunas_alteracao, t.processo);
    END IF;
  END LOOP;
END $$;

CREATE TRIGGER tg_resumo_participacao_upd AFTER UPDATE OF encerrada, id_cotacao_compra
  ON orben_mat.cotacao_compra_fornecedor
  FOR EACH ROW
  WHEN (OLD.encerrada IS DISTINCT FROM NEW.encerrada
        OR OLD.id_cotacao_compra IS DISTINCT FROM NEW.id_cotacao_compra)
  EXECUTE FUNCTION orben_mat.tg_resumo_participacao();

-- One row per process key: the status code (may be empty) and its label; no row for a
-- process that does not exist.
CREATE OR REPLACE FUNCTION orben_mat.situacao_processo_compra(p_ano_processo integer,
                                                   p_numero_processo integer)
RETURNS TABLE (codigo_situacao_compra integer, situacao_compra text)
LANGUAGE sql STABLE AS $$
  SELECT s.codigo, orben_mat.descricao_situacao_compra(s.codigo)
    FROM orben_mat.processo_compra p
    JOIN orben_mat.processo_compra_resumo r
      ON r.ano_processo = p.ano_processo AND r.numero_processo = p.numero_processo
    CROSS JOIN LATERAL (
      SELECT orben_mat.codigo_situacao_resumo(
               p.situacao, date_trunc('day', orben.sysdate()), r.qtde_ordens,
               r.qtde_baixada_nao_recebida, r.qtde_aberta_divergente, r.qtde_parcial_entregue,
               r.previsao_pendente_min, r.previsao_pendente_max, r.qtde_nao_reprovada,
               r.qtde_aprovada_nao_enviada, r.qtde_sem_decisao) AS codigo) s
   WHERE p.ano_processo = p_ano_processo
     AND p.numero_processo = p_numero_processo
$$;

-- The list: the same columns as before, now from the summaries.
CREATE OR REPLACE VIEW orben_mat.v_processo_compra AS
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

-- As the privileges file does for every routine that runs with its owner's rights.
REVOKE EXECUTE ON FUNCTION orben_mat.tg_resumo_processo_novo(), orben_mat.tg_resumo_processo(),
                           orben_mat.tg_resumo_participacao() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION orben_mat.tg_resumo_processo_novo(), orben_mat.tg_resumo_processo(),
                          orben_mat.tg_resumo_participacao() TO orben_user;

DROP FUNCTION orben_mat.situacao_ordens_compra(integer, integer, text);

-- Every existing process counted once.
SELECT orben_mat.recalcula_resumo_processo(array_agg(p.ano_processo), array_agg(p.numero_processo))
  FROM orben_mat.processo_compra p;
ANALYZE orben_mat.processo_compra_resumo;
