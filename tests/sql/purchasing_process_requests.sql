-- Adding requests to a process and taking them out: all or nothing, offer lines for every
-- participation, contract suppliers within the five positions, totals following, and two
-- buyers after the same request.

INSERT INTO orben.usuario_empresa (usuario, codigo_empresa)
  SELECT orben.usuario_atual(), e FROM (VALUES (901), (902)) v(e);

-- A pending request of a company, returned as year * 1000000 + number for the helpers.
CREATE FUNCTION pg_temp.pendente(p_empresa integer, p_material integer, p_qtde numeric,
                                 p_unidade text DEFAULT 'UN')
RETURNS integer LANGUAGE sql AS $$
  INSERT INTO orben_mat.solicitacao_compra
    (ano_solicitacao, codigo_empresa, data, codigo_material, quantidade, codigo_unidade_medida, aprovado)
  VALUES (2026, p_empresa, orben.sysdate(), p_material, p_qtde, p_unidade, 'S')
  RETURNING numero_solicitacao
$$;
CREATE FUNCTION pg_temp.inclui(p_id bigint, VARIADIC p_numeros integer[])
RETURNS SETOF text LANGUAGE sql AS $$
  SELECT codigo_material || ':' || codigo_fornecedor || ':' || situacao
    FROM pkg_cotacao_compra_material.inclui_solicitacoes(
           p_id, array_fill(2026, ARRAY[array_length(p_numeros, 1)]), p_numeros)
$$;
-- The quotation's offer lines as "material@position", sorted.
CREATE FUNCTION pg_temp.linhas(p_id bigint) RETURNS text LANGUAGE sql AS $$
  SELECT COALESCE(string_agg(cm.codigo_material || '@' || cf.ordem, ' ' ORDER BY cm.codigo_material, cf.ordem), '')
    FROM orben_mat.cotacao_compra_fornecedor cf
    JOIN orben_mat.cotacao_compra_material cm ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
   WHERE cf.id_cotacao_compra = p_id
$$;
CREATE FUNCTION pg_temp.no_processo(p_numero integer, p_id bigint) RETURNS boolean LANGUAGE sql AS $$
  SELECT EXISTS (SELECT 1 FROM orben_mat.solicitacao_compra s JOIN orben_mat.cotacao_compra c
                     ON c.ano_processo = s.ano_processo AND c.numero_processo = s.numero_processo
                  WHERE s.numero_solicitacao = p_numero AND c.id_cotacao_compra = p_id)
$$;

-- Main path: a process with one item and two suppliers gets two requests of new materials
-- (one of them twice over) and an existing one; every participation gets a line of each.
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, ARRAY[9101], ARRAY[5]::numeric[]);
  r1 integer := pg_temp.pendente(901, 9102, 3);
  r2 integer := pg_temp.pendente(901, 9103, 24);
  r3 integer := pg_temp.pendente(901, 9102, 2);
  r4 integer := pg_temp.pendente(901, 9101, 1);
  v_res text;
BEGIN
  PERFORM compras_teste.participa(v_id, 9201);
  PERFORM compras_teste.participa(v_id, 9202);
  SELECT string_agg(x, ' ') INTO v_res FROM pg_temp.inclui(v_id, r1, r2, r3, r4, r1) x;
  PERFORM test.assert_eq(v_res, NULL, 'no contract supplier to report');
  PERFORM test.assert_eq(pg_temp.linhas(v_id), '9101@1 9101@2 9102@1 9102@2 9103@1 9103@2',
                         'one line per participation and material, none doubled');
  PERFORM test.assert_true(pg_temp.no_processo(r1, v_id) AND pg_temp.no_processo(r2, v_id)
                           AND pg_temp.no_processo(r3, v_id) AND pg_temp.no_processo(r4, v_id),
                           'every request linked');
  PERFORM test.assert_eq((SELECT DISTINCT cm.codigo_unidade_medida FROM orben_mat.cotacao_compra_material cm
                           JOIN orben_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)
                          WHERE cf.id_cotacao_compra = v_id AND cm.codigo_material = 9103)::text, 'CX',
                         'a new material is quoted in its default purchase unit');
END $$;

-- Refusals leave everything as it was: a request no longer pending (taken by another
-- process, written off, not approved, another company's) refuses the whole call.
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, ARRAY[9101], ARRAY[5]::numeric[]);
  v_outro bigint := compras_teste.novo_processo(901, ARRAY[9101], ARRAY[1]::numeric[]);
  livre integer := pg_temp.pendente(901, 9102, 3);
  tomada integer := pg_temp.pendente(901, 9103, 3);
  baixada integer := pg_temp.pendente(901, 9103, 3);
  pendente_aprovacao integer := pg_temp.pendente(901, 9103, 3);
  outra_empresa integer;
  v_msg text;
BEGIN
  PERFORM compras_teste.participa(v_id, 9201);
  PERFORM pg_temp.inclui(v_outro, tomada);
  UPDATE orben_mat.solicitacao_compra SET data_baixa = orben.sysdate(), usuario_baixa = 'X'
   WHERE numero_solicitacao = baixada;
  UPDATE orben_mat.solicitacao_compra SET aprovado = 'P' WHERE numero_solicitacao = pendente_aprovacao;
  INSERT INTO orben_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (903, 'SEM PERMISSAO', '11555999000100');
  outra_empresa := pg_temp.pendente(903, 9102, 1);
  v_msg := test.assert_raises(format('SELECT pg_temp.inclui(%s, %s, %s)', v_id, livre, tomada),
                              'nenhuma solicitação foi adicionada', 'request of another process');
  PERFORM test.assert_true(position(format('2026/%s (processo ', tomada) IN v_msg) > 0, 'the taken request named: ' || v_msg);
  PERFORM test.assert_true(position(format('2026/%s', livre) IN v_msg) = 0, 'the free one not named');
  PERFORM test.assert_raises(format('SELECT pg_temp.inclui(%s, %s)', v_id, x), 'não adicionada', 'refused ' || x)
    FROM unnest(ARRAY[baixada, pendente_aprovacao, outra_empresa, 999999]) x;
  PERFORM test.assert_eq(pg_temp.linhas(v_id), '9101@1', 'no line added by a refused call');
  PERFORM test.assert_true(NOT pg_temp.no_processo(livre, v_id), 'the free request stays pending');
END $$;

-- A failure in the middle (a line the database refuses) leaves requests and lines as before.
CREATE FUNCTION pg_temp.recusa_linha() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.codigo_material = 9103 THEN
    RAISE EXCEPTION 'linha recusada pelo teste';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER tg_recusa_linha BEFORE INSERT ON orben_mat.cotacao_compra_material
  FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa_linha();
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, ARRAY[9101], ARRAY[5]::numeric[]);
  r1 integer := pg_temp.pendente(901, 9102, 3);
  r2 integer := pg_temp.pendente(901, 9103, 3);
BEGIN
  PERFORM compras_teste.participa(v_id, 9201);
  PERFORM test.assert_raises(format('SELECT pg_temp.inclui(%s, %s, %s)', v_id, r1, r2),
                             'linha recusada', 'failing line');
  PERFORM test.assert_eq(pg_temp.linhas(v_id), '9101@1', 'lines as before');
  PERFORM test.assert_true(NOT pg_temp.no_processo(r1, v_id) AND NOT pg_temp.no_processo(r2, v_id),
                           'requests as before');
END $$;
DROP TRIGGER tg_recusa_linha ON orben_mat.cotacao_compra_material;

-- Contract suppliers: a material whose contract suppliers fit in the five positions brings
-- them in (priced from the contract); one whose suppliers do not all fit brings none.
INSERT INTO orben_mat.contrato_fornecedor
  (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa, data_validade, tipo_frete, prazo_entrega)
VALUES (9601, 9204, 901, orben.sysdate() + interval '30 days', 'C', 7),
       (9602, 9205, 901, orben.sysdate() + interval '30 days', 'C', 7),
       (9603, 9203, 901, orben.sysdate() - interval '1 day', 'C', 7),   -- expired
       (9604, 9202, 902, orben.sysdate() + interval '30 days', 'C', 7); -- another company
INSERT INTO orben_mat.contrato_fornecedor_item (id_contrato_fornecedor, codigo_material, valor_unitario)
VALUES (9601, 9102, 2.5), (9601, 9103, 1), (9602, 9103, 1), (9603, 9102, 1), (9604, 9102, 1);
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, ARRAY[9101], ARRAY[5]::numeric[]);
  r1 integer := pg_temp.pendente(901, 9102, 4);
  r2 integer := pg_temp.pendente(901, 9103, 4);
  v_res text;
BEGIN
  PERFORM compras_teste.participa(v_id, f) FROM unnest(ARRAY[9201, 9202, 9203]) f;
  SELECT string_agg(x, ' ' ORDER BY x) INTO v_res FROM pg_temp.inclui(v_id, r1, r2) x;
  -- 9102 brings 9204 into position 4; then 9103 has 9205 left for the one free position.
  PERFORM test.assert_eq(v_res, '9102:9204:I 9103:9205:I', 'contract suppliers in the buyer''s order');
  PERFORM test.assert_eq((SELECT string_agg(codigo_fornecedor || '@' || ordem, ' ' ORDER BY ordem)
                            FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = v_id),
                         '9201@1 9202@2 9203@3 9204@4 9205@5', 'positions 4 and 5');
  PERFORM test.assert_eq(pg_temp.linhas(v_id),
                         '9101@1 9101@2 9101@3 9101@4 9101@5 9102@1 9102@2 9102@3 9102@4 9102@5 '
                         '9103@1 9103@2 9103@3 9103@4 9103@5', 'the joined suppliers have every line');
  PERFORM test.assert_eq((SELECT cm.valor_unitario FROM orben_mat.cotacao_compra_material cm
                           WHERE cm.id_cotacao_compra_fornecedor = compras_teste.participacao(v_id, 9204)
                             AND cm.codigo_material = 9102), 2.5::numeric, 'priced from the contract');
END $$;
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, ARRAY[9101], ARRAY[5]::numeric[]);
  r2 integer := pg_temp.pendente(901, 9103, 4);
  v_res text;
BEGIN
  PERFORM compras_teste.participa(v_id, f) FROM unnest(ARRAY[9201, 9202, 9203, 9204]) f;
  SELECT string_agg(x, ' ' ORDER BY x) INTO v_res FROM pg_temp.inclui(v_id, r2) x;
  PERFORM test.assert_eq(v_res, '9103:9205:I', 'the one supplier not yet in takes position 5');
END $$;
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, ARRAY[9101], ARRAY[5]::numeric[]);
  r2 integer := pg_temp.pendente(901, 9103, 4);
  v_res text;
BEGIN
  PERFORM compras_teste.participa(v_id, f) FROM unnest(ARRAY[9201, 9202, 9203]) f;
  INSERT INTO orben_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (9206, 'FORNECEDOR SEIS LTDA');
  PERFORM compras_teste.participa(v_id, 9206);
  SELECT string_agg(x, ' ' ORDER BY x) INTO v_res FROM pg_temp.inclui(v_id, r2) x;
  PERFORM test.assert_eq(v_res, '9103:9204:L 9103:9205:L', 'two contract suppliers, one free position');
  PERFORM test.assert_eq((SELECT count(*) FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = v_id),
                         4::bigint, 'neither is added');
  PERFORM test.assert_true(pg_temp.no_processo(r2, v_id), 'the request is added all the same');
END $$;

-- Taking requests out: one of two keeps the item and the open offers offer what is left
-- (closed ones keep theirs), with line and supplier totals following; the last one takes
-- the item's lines away.
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, ARRAY[9101, 9102], ARRAY[6, 5]::numeric[]);
  r2 integer := compras_teste.nova_solicitacao(v_id, 9101, 4);
  v_r1 integer;
  f1 bigint;
  f2 bigint;
BEGIN
  f1 := compras_teste.participa(v_id, 9201);
  f2 := compras_teste.participa(v_id, 9202);
  PERFORM compras_teste.oferta(v_id, 9201, 9101, 2);
  PERFORM compras_teste.oferta(v_id, 9202, 9101, 3);
  UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = f2;
  SELECT numero_solicitacao INTO v_r1 FROM orben_mat.solicitacao_compra s, compras_teste.processo(v_id) p
   WHERE s.ano_processo = p.ano AND s.numero_processo = p.numero AND s.codigo_material = 9101 AND s.quantidade = 6;
  PERFORM test.assert_eq(pkg_cotacao_compra_material.exclui_solicitacao(v_id, 9101, 2026, r2), 1, 'one taken out');
  PERFORM test.assert_true((SELECT quantidade_compra = 6 AND valor_total = 12 FROM orben_mat.cotacao_compra_material
                           WHERE id_cotacao_compra_fornecedor = f1 AND codigo_material = 9101),
                         'open offer: the remaining quantity, total recomputed');
  PERFORM test.assert_true((SELECT quantidade_compra = 10 AND valor_total = 30 FROM orben_mat.cotacao_compra_material
                           WHERE id_cotacao_compra_fornecedor = f2 AND codigo_material = 9101),
                         'closed offer untouched');
  PERFORM test.assert_eq((SELECT valor_total FROM orben_mat.cotacao_compra_fornecedor
                           WHERE id_cotacao_compra_fornecedor = f1), 12::numeric, 'supplier total follows');
  PERFORM test.assert_raises(format('SELECT pkg_cotacao_compra_material.exclui_solicitacao(%s, 9101, 2026, %s)', v_id, r2),
                             'não pertence mais a este processo', 'a request already out');
  PERFORM test.assert_eq(pkg_cotacao_compra_material.exclui_solicitacao(v_id, 9101), 1, 'the last one');
  PERFORM test.assert_eq(pg_temp.linhas(v_id), '9102@1 9102@2', 'the item''s lines are gone');
  PERFORM test.assert_eq((SELECT valor_total FROM orben_mat.cotacao_compra_fornecedor
                           WHERE id_cotacao_compra_fornecedor = f1), 0::numeric, 'and its total with them');
  PERFORM test.assert_true(NOT pg_temp.no_processo(v_r1, v_id), 'the request is pending again');
END $$;

-- A quotation with a winner refuses both.
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, ARRAY[9101], ARRAY[5]::numeric[]);
  r1 integer := pg_temp.pendente(901, 9102, 3);
BEGIN
  PERFORM compras_teste.participa(v_id, 9201);
  UPDATE orben_mat.cotacao_compra_material SET vencedor = 1
   WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(v_id, 9201);
  PERFORM test.assert_raises(format('SELECT pg_temp.inclui(%s, %s)', v_id, r1), 'já possui vencedor', 'add with winner');
  PERFORM test.assert_raises(format('SELECT pkg_cotacao_compra_material.exclui_solicitacao(%s, 9101)', v_id),
                             'já possui vencedor', 'remove with winner');
END $$;

-- Two buyers after the same request: the second waits for the first and is refused with
-- the request named, once the first commits; the request is linked once.
CREATE TABLE public.corrida (chave text PRIMARY KEY, valor bigint);
INSERT INTO public.corrida
SELECT 'p1', compras_teste.novo_processo(901, ARRAY[9101], ARRAY[5]::numeric[])
UNION ALL SELECT 'p2', compras_teste.novo_processo(901, ARRAY[9101], ARRAY[5]::numeric[])
UNION ALL SELECT 'r', pg_temp.pendente(901, 9102, 3);
SELECT dblink_connect('outro', test.conninfo());
BEGIN;
SELECT pg_temp.inclui((SELECT valor FROM public.corrida WHERE chave = 'p1'),
                      (SELECT valor FROM public.corrida WHERE chave = 'r')::integer);
SELECT dblink_send_query('outro', format(
  'SELECT * FROM pkg_cotacao_compra_material.inclui_solicitacoes(%s, ARRAY[2026], ARRAY[%s])',
  (SELECT valor FROM public.corrida WHERE chave = 'p2'), (SELECT valor FROM public.corrida WHERE chave = 'r')));
-- The other buyer is waiting on the request's lock.
DO $$
DECLARE i integer := 0;
BEGIN
  WHILE NOT EXISTS (SELECT 1 FROM pg_stat_activity WHERE wait_event_type = 'Lock'
                       AND query LIKE '%inclui_solicitacoes%' AND pid <> pg_backend_pid()) LOOP
    i := i + 1;
    PERFORM test.assert_true(i < 200, 'the second buyer waits for the first');
    PERFORM pg_sleep(0.05);
    PERFORM pg_stat_clear_snapshot();
  END LOOP;
END $$;
COMMIT;
SELECT * FROM dblink_get_result('outro', false) AS t(m integer, f integer, s text);
SELECT test.assert_true(position('nenhuma solicitação foi adicionada' IN lower(dblink_error_message('outro'))) > 0,
                        'second buyer refused: ' || dblink_error_message('outro'));
SELECT * FROM dblink_get_result('outro', false) AS t(m integer, f integer, s text);
SELECT test.assert_true(pg_temp.no_processo((SELECT valor FROM public.corrida WHERE chave = 'r')::integer,
                                            (SELECT valor FROM public.corrida WHERE chave = 'p1')),
                        'the first buyer holds the request');
SELECT test.assert_eq(pg_temp.linhas((SELECT valor FROM public.corrida WHERE chave = 'p2')), '',
                      'the second process got no line');
SELECT dblink_disconnect('outro');

-- The working role may run both.
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, ARRAY[9101], ARRAY[5]::numeric[]);
  r1 integer := pg_temp.pendente(901, 9102, 3);
BEGIN
  PERFORM compras_teste.participa(v_id, 9201);
  SET LOCAL ROLE orben_user;
  PERFORM pkg_cotacao_compra_material.inclui_solicitacoes(v_id, ARRAY[2026], ARRAY[r1]);
  PERFORM pkg_cotacao_compra_material.exclui_solicitacao(v_id, 9102);
  RESET ROLE;
END $$;
