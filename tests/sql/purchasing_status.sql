-- Status of a purchase process (the list's "Situação"), rule by rule and in the order the
-- rules are tried. Each case builds one process with its orders, lines and deliveries
-- from a compact description and compares the code the database derives.
--
-- Order description (JSON): ap = APROVADO ('S', 'N' or null), env = ENVIADA, prev = days
-- from today of PREVISAO_ENTREGA (null = none), baixa = written off, ent = has a delivery,
-- lin = lines as [quantity, received].

CREATE FUNCTION pg_temp.processo_com_ordens(p_situacao text, p_ordens jsonb)
RETURNS integer LANGUAGE plpgsql AS $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, '{}', '{}');
  v_proc record := compras_teste.processo(v_id);
  v_hoje timestamp := date_trunc('day', orben.sysdate());
  o jsonb;
  l jsonb;
  v_numero integer;
  v_nota integer;
BEGIN
  UPDATE orben_mat.processo_compra SET situacao = p_situacao
   WHERE ano_processo = v_proc.ano AND numero_processo = v_proc.numero;
  FOR o IN SELECT * FROM jsonb_array_elements(p_ordens) LOOP
    v_numero := nextval('orben_mat.sq_numero_ordem_compra');
    INSERT INTO orben_mat.ordem_compra
      (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo, codigo_fornecedor,
       codigo_empresa, data_emissao, aprovado, enviada, previsao_entrega, data_baixa)
    VALUES (2026, v_numero, v_proc.ano, v_proc.numero, 9201, 901, v_hoje,
            o ->> 'ap', COALESCE((o ->> 'env')::int, 0),
            v_hoje + make_interval(days => (o ->> 'prev')::int),
            CASE WHEN (o ->> 'baixa')::boolean THEN v_hoje END);
    FOR l IN SELECT * FROM jsonb_array_elements(COALESCE(o -> 'lin', '[[10, 0]]')) LOOP
      INSERT INTO orben_mat.item_compra
        (ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, quantidade_recebida)
      VALUES (2026, v_numero, 9101, (l ->> 0)::numeric, (l ->> 1)::numeric);
    END LOOP;
    IF (o ->> 'ent')::boolean THEN
      INSERT INTO orben_mat.nota_entrada
        (numero_nota, codigo_empresa, codigo_fornecedor, data_emissao, data_entrada)
      VALUES (v_numero, 901, 9201, v_hoje, v_hoje)
      RETURNING sequencial_nota_entrada INTO v_nota;
      INSERT INTO orben_mat.ordem_compra_entregue
        (ano_ordem_compra, numero_ordem_compra, sequencial_nota_entrada)
      VALUES (2026, v_numero, v_nota);
    END IF;
  END LOOP;
  RETURN orben_mat.codigo_situacao_compra(v_proc.ano, v_proc.numero);
END $$;

DO $$
DECLARE
  c record;
BEGIN
  FOR c IN SELECT * FROM (VALUES
    -- 1 Pendente
    ('no orders, quoting', 'D', '[]', 1),
    ('no orders, released', 'E', '[]', 1),
    ('orders undecided, not released', 'D', '[{"ap": null}]', 1),
    ('orders undecided, not released, one rejected', 'D', '[{"ap": null}, {"ap": "N"}]', 1),
    -- 2 Liberado Aprovação
    ('released, an order undecided', 'E', '[{"ap": null}, {"ap": "N"}]', 2),
    -- 3 Aprovado (before 2 and 1)
    ('approved, not sent, released', 'E', '[{"ap": "S", "env": 0}, {"ap": null}]', 3),
    ('approved, not sent, not released', 'D', '[{"ap": "S", "env": 0}]', 3),
    -- 4 Reprovado (before 3)
    ('all rejected', 'E', '[{"ap": "N"}, {"ap": "N"}]', 4),
    ('rejected and undecided is not all rejected', 'E', '[{"ap": "N"}, {"ap": null}]', 2),
    -- 5 / 6 sent without delivery
    ('sent, due tomorrow', 'E', '[{"ap": "S", "env": 1, "prev": 1}]', 5),
    ('sent, due today', 'E', '[{"ap": "S", "env": 1, "prev": 0}]', 5),
    ('sent, due yesterday', 'E', '[{"ap": "S", "env": 1, "prev": -1}]', 6),
    ('late before on time', 'E',
     '[{"ap": "S", "env": 1, "prev": 3}, {"ap": "S", "env": 1, "prev": -2}]', 6),
    ('sent and rejected: 5 before 4', 'E', '[{"ap": "N", "env": 1, "prev": 2}]', 5),
    ('sent without expected date', 'E', '[{"ap": "S", "env": 1, "prev": null}, {"ap": "N"}]', NULL),
    -- 7 Recebimento Parcial (before 6)
    ('partly received with delivery', 'E',
     '[{"ap": "S", "env": 1, "prev": -5, "ent": true, "lin": [[10, 4], [5, 5]]}]', 7),
    ('partial and a late one', 'E',
     '[{"ap": "S", "env": 1, "prev": -5, "ent": true, "lin": [[10, 4]]},
       {"ap": "S", "env": 1, "prev": -5}]', 7),
    ('short line without delivery is no partial receipt', 'E',
     '[{"ap": "S", "env": 1, "prev": 5, "lin": [[10, 4]]}]', 5),
    -- 8 Recebimento Integral (before 7)
    ('fully received', 'E',
     '[{"ap": "S", "env": 1, "prev": -5, "ent": true, "lin": [[10, 10], [5, 5]]}]', 8),
    ('one fully received, one written off partly received', 'E',
     '[{"ap": "S", "env": 1, "ent": true, "lin": [[10, 10]]},
       {"ap": "S", "env": 1, "ent": true, "baixa": true, "lin": [[10, 3]]}]', 8),
    ('over-received line is not integral', 'E',
     '[{"ap": "S", "env": 1, "prev": -1, "ent": true, "lin": [[10, 12]]}]', NULL),
    -- 9 Baixadas (before everything)
    ('written off with a line never received', 'E',
     '[{"ap": "S", "env": 1, "baixa": true, "ent": true, "lin": [[10, 10], [5, 0]]}]', 9),
    ('all rejected, one written off unreceived: 9 before 4', 'E',
     '[{"ap": "N"}, {"ap": "N", "baixa": true, "lin": [[10, 0]]}]', 9),
    ('written off unreceived, not released: 9 before 1', 'D',
     '[{"ap": null, "baixa": true}]', 9),
    ('written off unreceived beside a partial receipt: 9 before 7', 'E',
     '[{"ap": "S", "env": 1, "ent": true, "lin": [[10, 4]]},
       {"ap": "S", "env": 1, "baixa": true, "lin": [[10, 0]]}]', 9),
    -- no rule holds: empty code
    ('rejected beside a received order', 'E',
     '[{"ap": "N"}, {"ap": "S", "env": 1, "ent": true, "lin": [[10, 10]]}]', NULL)
  ) AS t(nome, situacao, ordens, esperado)
  LOOP
    PERFORM test.assert_eq(pg_temp.processo_com_ordens(c.situacao, c.ordens::jsonb),
                           c.esperado, c.nome);
  END LOOP;
END $$;

-- Labels, and the set-returning form the list joins laterally.
SELECT test.assert_eq(
  (SELECT string_agg(orben_mat.descricao_situacao_compra(c), '|' ORDER BY c)
     FROM generate_series(1, 9) c) || '|' || orben_mat.descricao_situacao_compra(NULL),
  'Pendente|Liberado Aprovação|Aprovado|Reprovado|Aguardando Recebimento|'
  || 'Recebimento em Atraso|Recebimento Parcial|Recebimento Integral|Baixadas|Baixadas',
  'labels');

SELECT test.assert_eq(
  (SELECT s.codigo_situacao_compra || ' ' || s.situacao_compra
     FROM orben_mat.processo_compra p
     CROSS JOIN LATERAL orben_mat.situacao_processo_compra(p.ano_processo, p.numero_processo) s
    WHERE p.numero_processo = (SELECT max(numero_processo) FROM orben_mat.processo_compra)),
  NULL, 'last process (no rule holds) has an empty code');

SELECT test.assert_eq(
  (SELECT count(*) FROM orben_mat.situacao_processo_compra(1900, -1)), 0::bigint,
  'no row for an unknown process');

-- "Today" is the server clock's: moving it turns an order due today into a late one.
DO $$
DECLARE
  v_codigo integer := pg_temp.processo_com_ordens('E', '[{"ap": "S", "env": 1, "prev": 0}]');
  v_numero integer := (SELECT max(numero_processo) FROM orben_mat.processo_compra);
BEGIN
  PERFORM test.assert_eq(v_codigo, 5, 'due today');
  INSERT INTO orben.relogio_servidor (deslocamento) VALUES (interval '1 day');
  PERFORM test.assert_eq(orben_mat.codigo_situacao_compra(
                           extract(year FROM orben.sysdate() - interval '1 day')::int, v_numero),
                         6, 'due yesterday once the clock moves a day on');
  DELETE FROM orben.relogio_servidor;
END $$;

-- The list's row: participations closed of all, their colour, history count, orders text.
DO $$
DECLARE
  v_sem bigint := compras_teste.novo_processo(901, '{9101}', '{1}');
  v_meio bigint := compras_teste.novo_processo(901, '{9101}', '{1}');
  v_todos bigint := compras_teste.novo_processo(901, '{9101}', '{1}');
  r record;
BEGIN
  PERFORM compras_teste.participa(v_meio, f) FROM unnest('{9201,9202,9203}'::int[]) f;
  PERFORM compras_teste.participa(v_todos, f) FROM unnest('{9201,9202}'::int[]) f;
  UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1
   WHERE id_cotacao_compra = v_todos OR (id_cotacao_compra = v_meio AND ordem = 2);
  INSERT INTO orben_mat.hist_alt_cotacao_compra (id_cotacao_compra, nome_campo, valor_anterior, valor_atual)
  VALUES (v_todos, 'PRAZO_ENTREGA', '5', '10'), (v_todos, 'PRAZO_ENTREGA', '10', '12');

  FOR r IN SELECT * FROM (VALUES (v_sem, '0/0 vermelho 0'), (v_meio, '1/3 amarelo 0'),
                                 (v_todos, '2/2 verde 2')) t(id, esperado) LOOP
    PERFORM test.assert_eq(
      (SELECT v.qtde_grid || ' ' || v.situacao_cor_grid || ' ' || v.existe_historico
         FROM orben_mat.v_processo_compra v WHERE v.id_cotacao_compra = r.id),
      r.esperado, 'list counts of quotation ' || r.id);
  END LOOP;
  PERFORM test.assert_eq(
    (SELECT v.processo_compra || ' ' || v.documento || ' ' || v.mes_abertura || ' '
            || v.ano_abertura || ' ' || v.situacao_compra || ' ' || v.descricao_local || ' '
            || v.nome_usuario || ' ' || COALESCE(v.ordem_compra, '-')
       FROM orben_mat.v_processo_compra v WHERE v.id_cotacao_compra = v_sem),
    (SELECT p.ano_processo || '/' || p.numero_processo || ' ' || p.ano_processo || '-'
            || p.numero_processo || ' ' || to_char(orben.sysdate(), 'MM YYYY')
            || ' Pendente ALMOXARIFADO TESTE ' || orben.usuario_atual() || ' -'
       FROM orben_mat.cotacao_compra p WHERE p.id_cotacao_compra = v_sem),
    'list columns of a new process');
END $$;
