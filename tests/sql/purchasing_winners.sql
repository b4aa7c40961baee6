-- Winner determination and the buyer's changes of winners.
--
-- A case is a quotation of one company with suppliers at positions 1..N (their currencies
-- given) and, per material, each position's offer total (null = no price typed).

CREATE FUNCTION pg_temp.cenario(p_empresa integer, p_fornecedores integer[],
                                p_moedas integer[], p_ofertas jsonb)
RETURNS bigint LANGUAGE plpgsql AS $$
DECLARE
  v_materiais integer[] := ARRAY(SELECT k::integer FROM jsonb_object_keys(p_ofertas) k ORDER BY 1);
  v_id bigint := compras_teste.novo_processo(
                   p_empresa, v_materiais,
                   ARRAY(SELECT 10::numeric FROM unnest(v_materiais)));
  m integer;
  i integer;
BEGIN
  FOR i IN 1 .. array_length(p_fornecedores, 1) LOOP
    PERFORM compras_teste.participa(v_id, p_fornecedores[i], COALESCE(p_moedas[i], 1));
  END LOOP;
  FOREACH m IN ARRAY v_materiais LOOP
    FOR i IN 1 .. array_length(p_fornecedores, 1) LOOP
      IF p_ofertas -> m::text ->> (i - 1) IS NOT NULL THEN
        PERFORM compras_teste.oferta(v_id, p_fornecedores[i], m, 1,
                                     (p_ofertas -> m::text ->> (i - 1))::numeric);
      END IF;
    END LOOP;
  END LOOP;
  RETURN v_id;
END $$;

CREATE FUNCTION pg_temp.apura(p_id bigint, p_converter text DEFAULT 'N') RETURNS text
LANGUAGE plpgsql AS $$
BEGIN
  CALL pkg_cotacao_compra.apurar_vencedor(p_id, orben.sysdate(), p_converter);
  RETURN compras_teste.vencedores(p_id);
END $$;

DO $$
DECLARE
  c record;
BEGIN
  FOR c IN SELECT * FROM (VALUES
    ('lowest total wins', 901, '{9201,9202,9203}', '{}', '{"9101": [10, 8, 9]}', 'N',
     '9101:9202'),
    ('zero offers never win', 901, '{9201,9202,9203}', '{}', '{"9101": [0, 7, 0]}', 'N',
     '9101:9202'),
    ('item nobody priced has no winner', 901, '{9201,9202}', '{}',
     '{"9101": [5, 6], "9102": [0, null]}', 'N', '9101:9201'),
    ('negative totals never win', 901, '{9201,9202}', '{}', '{"9101": [-5, 8]}', 'N',
     '9101:9202'),
    ('tie goes to the lower position', 901, '{9201,9202,9203}', '{}', '{"9101": [8, 8, 9]}', 'N',
     '9101:9201'),
    ('tie below the first position', 901, '{9201,9202,9203}', '{}', '{"9101": [9, 8, 8]}', 'N',
     '9101:9202'),
    ('each item on its own', 901, '{9201,9202}', '{}', '{"9101": [10, 8], "9102": [5, 6]}', 'N',
     '9101:9202 9102:9201'),
    ('converted by the currency index', 901, '{9201,9202}', '{902,1}', '{"9101": [10, 40]}', 'S',
     '9101:9202'),
    ('one currency: totals compared as typed', 901, '{9201,9202}', '{902,1}',
     '{"9101": [10, 40]}', 'N', '9101:9201'),
    ('converted totals rounded to cents before comparing', 901, '{9201,9202}', '{1,902}',
     '{"9101": [50.01, 10.001]}', 'S', '9101:9201'),
    ('BRC: only a supplier homologated for the type wins', 902, '{9201,9202}', '{}',
     '{"9105": [5, 8]}', 'N', '9105:9202'),
    ('BRC: latest homologation not in force, older one ignored', 902, '{9203,9202}', '{}',
     '{"9105": [3, 8]}', 'N', '9105:9202'),
    ('BRC: nobody homologated, no winner', 902, '{9201,9204}', '{}',
     '{"9105": [5, 6]}', 'N', ''),
    ('BRC: untraced items are free', 902, '{9204,9202}', '{}', '{"9101": [5, 6]}', 'N',
     '9101:9204'),
    ('BRC: homologation covering the type', 902, '{9201,9202}', '{}', '{"9104": [5, 6]}', 'N',
     '9104:9201'),
    ('no BRC: traced items are free', 901, '{9201,9202}', '{}', '{"9105": [5, 8]}', 'N',
     '9105:9201')
  ) AS t(nome, empresa, fornecedores, moedas, ofertas, converter, esperado)
  LOOP
    PERFORM test.assert_eq(
      pg_temp.apura(pg_temp.cenario(c.empresa, c.fornecedores::integer[], c.moedas::integer[],
                                    c.ofertas::jsonb),
                    c.converter),
      c.esperado, c.nome);
  END LOOP;
END $$;

-- Current homologation as the supplier panels read it.
SELECT test.assert_eq(
  ARRAY[pkg_cotacao_compra_fornecedor.homologacao_brc_vigente(0),
        pkg_cotacao_compra_fornecedor.homologacao_brc_vigente(9204),
        pkg_cotacao_compra_fornecedor.homologacao_brc_vigente(9203),
        pkg_cotacao_compra_fornecedor.homologacao_brc_vigente(9201)],
  ARRAY[-1, 0, 0, 9501], 'homologation: no supplier, none, latest suspended, in force');

-- A new determination starts afresh; the winner buys what it offered; undoing clears all.
DO $$
DECLARE
  v_id bigint := pg_temp.cenario(901, '{9201,9202}', '{}', '{"9101": [10, 8], "9102": [5, 6]}');
BEGIN
  UPDATE orben_mat.cotacao_compra_material SET quantidade_compra = 7
   WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(v_id, 9202)
     AND codigo_material = 9101;
  UPDATE orben_mat.cotacao_compra_material SET vencedor = 1
   WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(v_id, 9201);
  PERFORM test.assert_eq(pg_temp.apura(v_id), '9101:9202 9102:9201', 'stale flags replaced');
  PERFORM test.assert_eq(
    (SELECT array_agg(quantidade ORDER BY id_cotacao_compra_material)
       FROM orben_mat.cotacao_compra_material
      WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(v_id, 9202)),
    ARRAY[7, 0]::numeric[], 'winner of 9101 buys the 7 it offered; the loser buys nothing');

  CALL pkg_cotacao_compra.cancelar_apuracao_vencedor(v_id);
  PERFORM test.assert_eq(compras_teste.vencedores(v_id), '', 'undone');

  PERFORM test.assert_raises(
    'CALL pkg_cotacao_compra.apurar_vencedor(-1, orben.sysdate(), ''N'')',
    'não encontrada', 'unknown quotation');
END $$;

-- Changing an item's winner by hand, with its justification kept.
DO $$
DECLARE
  v_id bigint := pg_temp.cenario(901, '{9201,9202,9203}', '{}',
                                 '{"9101": [10, 8, 9], "9102": [5, 0, 6]}');
  j record;
BEGIN
  PERFORM pg_temp.apura(v_id);
  CALL pkg_cotacao_compra_material.mudar_vencedor(
    v_id, compras_teste.participacao(v_id, 9203), 9101, 'PRAZO DE ENTREGA MELHOR');
  PERFORM test.assert_eq(compras_teste.vencedores(v_id), '9101:9203 9102:9201',
                         'new winner of 9101 only; 9102 untouched');
  SELECT * INTO j FROM orben_mat.cotacao_compra_justificativa WHERE id_cotacao_compra = v_id;
  PERFORM test.assert_eq(j.tipo || ' ' || j.vencedores_anteriores || ' > ' || j.vencedores_atuais
                         || ' ' || j.justificativa || ' ' || j.usuario,
                         'M 9202 > 9203 PRAZO DE ENTREGA MELHOR ' || orben.usuario_atual(),
                         'justification of the change');

  PERFORM test.assert_raises(
    format('CALL pkg_cotacao_compra_material.mudar_vencedor(%s, %s, 9102, ''SEM PRECO NENHUM'')',
           v_id, compras_teste.participacao(v_id, 9202)),
    'não foram digitados os valores', 'an unpriced offer cannot win');
  PERFORM test.assert_raises(
    format('CALL pkg_cotacao_compra_material.mudar_vencedor(%s, %s, 9103, ''MATERIAL FORA'')',
           v_id, compras_teste.participacao(v_id, 9202)),
    'não cotou', 'a material outside the quotation');
  PERFORM test.assert_eq(compras_teste.vencedores(v_id), '9101:9203 9102:9201',
                         'refused changes leave the winners');
END $$;

-- Several winners: participations in value list 0 win the item, those in list 2 do not,
-- others keep their flag.
DO $$
DECLARE
  v_id bigint := pg_temp.cenario(902, '{9201,9202,9204}', '{}',
                                 '{"9101": [10, 8, 9], "9102": [5, 7, 6]}');
BEGIN
  PERFORM pg_temp.apura(v_id);
  PERFORM test.assert_eq(compras_teste.vencedores(v_id), '9101:9202 9102:9201', 'determined');
  DELETE FROM orben.clausula_in WHERE chave IN (0, 1, 2);
  INSERT INTO orben.clausula_in (chave, numero) VALUES
    (0, compras_teste.participacao(v_id, 9201)),
    (0, compras_teste.participacao(v_id, 9204)),
    (1, 9101),
    (2, compras_teste.participacao(v_id, 9202));
  -- as a working session: the routine reads the session's lists through their view and
  -- appends the justification through the routine that writes it
  SET LOCAL ROLE orben_user;
  CALL pkg_cotacao_compra_material.adicionar_vencedor(v_id, 9101, 'DIVIDIR A COMPRA ENTRE DOIS');
  RESET ROLE;
  PERFORM test.assert_eq(compras_teste.vencedores(v_id), '9101:9201 9101:9204 9102:9201',
                         'winners of 9101 replaced, 9102 untouched');
  PERFORM test.assert_eq(
    (SELECT vencedores_anteriores || ' > ' || vencedores_atuais || ' ' || usuario
       FROM orben_mat.cotacao_compra_justificativa WHERE id_cotacao_compra = v_id AND tipo = 'A'),
    '9202 > 9201, 9204 ' || upper(session_user::text), 'justification of the added winners');

  DELETE FROM orben.clausula_in WHERE chave IN (0, 1, 2);
  INSERT INTO orben.clausula_in (chave, numero) VALUES
    (2, compras_teste.participacao(v_id, 9204));
  CALL pkg_cotacao_compra_material.adicionar_vencedor(v_id, 9101, 'SO UM FORNECEDOR AGORA');
  PERFORM test.assert_eq(compras_teste.vencedores(v_id), '9101:9201 9102:9201',
                         'a winner removed, the one absent from the lists kept');
END $$;
