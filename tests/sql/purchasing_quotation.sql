-- Offer lines generated for participations and materials, supplier positions, deletion of
-- participations and processes, and the change logs the database keeps.

-- The offer lines of a quotation as "supplier:material unit quantity/offered".
CREATE FUNCTION pg_temp.linhas(p_id bigint) RETURNS text LANGUAGE sql AS $$
  SELECT string_agg(cf.codigo_fornecedor || ':' || cm.codigo_material || ' '
                    || cm.codigo_unidade_medida || ' ' || trim_scale(cm.quantidade) || '/'
                    || trim_scale(cm.quantidade_compra),
                    ', ' ORDER BY cf.ordem, cm.codigo_material)
    FROM orben_mat.cotacao_compra_fornecedor cf
    JOIN orben_mat.cotacao_compra_material cm
      ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
   WHERE cf.id_cotacao_compra = p_id
$$;

DO $$
DECLARE
  -- 9101 requested twice (4 + 6 UN); 9103 requested as 24 UN, quoted in its default CX of 12
  v_id bigint := compras_teste.novo_processo(901, '{9101,9101,9103}', '{4,6,24}');
  v_p1 bigint;
  l record;
BEGIN
  v_p1 := compras_teste.participa(v_id, 9201);
  PERFORM test.assert_eq(pg_temp.linhas(v_id), '9201:9101 UN 0/0, 9201:9103 CX 0/0',
                         'F: one empty line per material, in the quotation unit');
  SELECT * INTO l FROM orben_mat.cotacao_compra_material
   WHERE id_cotacao_compra_fornecedor = v_p1 AND codigo_material = 9101;
  PERFORM test.assert_eq(ARRAY[l.valor_unitario, l.valor_total, l.valor_imposto, l.percentual_icms,
                               l.valor_icms_st, l.valor_acrescimo, l.valor_desconto, l.vencedor],
                         ARRAY[0, 0, 0, 0, 0, 0, 0, 0]::numeric[], 'new lines carry no price');

  CALL pkg_cotacao_compra_material.gera_cotacao_material(v_id, 'F', v_p1);
  PERFORM test.assert_eq(pg_temp.linhas(v_id), '9201:9101 UN 0/0, 9201:9103 CX 0/0',
                         'F again adds nothing');
  PERFORM test.assert_eq(
    ARRAY[pkg_cotacao_compra_material.quantidade_solicitada(v_id, 9101),
          pkg_cotacao_compra_material.quantidade_solicitada(v_id, 9103)],
    ARRAY[10, 2]::numeric[], 'requested quantities in the quotation unit');

  PERFORM compras_teste.participa(v_id, 9202);
  PERFORM compras_teste.oferta(v_id, 9201, 9101, 2.5);
  -- a request of a new material, and one more of a material already quoted
  PERFORM compras_teste.nova_solicitacao(v_id, 9102, 3);
  CALL pkg_cotacao_compra_material.gera_cotacao_material(v_id, 'M', 9102);
  PERFORM compras_teste.nova_solicitacao(v_id, 9101, 5);
  CALL pkg_cotacao_compra_material.gera_cotacao_material(v_id, 'M', 9101);
  -- requested in CX itself: no conversion
  PERFORM compras_teste.nova_solicitacao(v_id, 9103, 3, 'CX');
  CALL pkg_cotacao_compra_material.gera_cotacao_material(v_id, 'M', 9103);
  PERFORM test.assert_eq(pg_temp.linhas(v_id),
    '9201:9101 UN 0/10, 9201:9102 UN 0/0, 9201:9103 CX 0/0, '
    || '9202:9101 UN 0/0, 9202:9102 UN 0/0, 9202:9103 CX 0/0',
    'M: the new material in every participation; existing lines keep what was typed');
  PERFORM test.assert_eq(pkg_cotacao_compra_material.quantidade_solicitada(v_id, 9101), 15::numeric,
                         'the requested quantity follows the requests');

  PERFORM test.assert_eq(
    pkg_cotacao_compra_material.retorna_unidade_cotacao(v_id, 9103, 'UN'), 'CX',
    'unit of a quoted material: its lines''');
  UPDATE orben_mat.cotacao_compra_material SET codigo_unidade_medida = 'UN'
   WHERE codigo_material = 9103
     AND id_cotacao_compra_fornecedor IN (SELECT id_cotacao_compra_fornecedor
                                            FROM orben_mat.cotacao_compra_fornecedor
                                           WHERE id_cotacao_compra = v_id);
  PERFORM test.assert_eq(
    ARRAY[pkg_cotacao_compra_material.retorna_unidade_cotacao(v_id, 9103, 'CX'),
          pkg_cotacao_compra_material.retorna_unidade_cotacao(-1, 9103, 'UN'),
          pkg_cotacao_compra_material.retorna_unidade_cotacao(-1, 9101, 'CX'),
          pkg_cotacao_compra_material.retorna_unidade_cotacao(-1, 9101, NULL)],
    ARRAY['UN', 'CX', 'CX', 'UN'],
    'unit: the lines'', else the default purchase unit, else the requests'', else stock');

  PERFORM test.assert_raises(
    format('CALL pkg_cotacao_compra_material.gera_cotacao_material(%s, ''X'', 1)', v_id),
    'Tipo de geração', 'unknown kind');
  PERFORM test.assert_raises(
    format('CALL pkg_cotacao_compra_material.gera_cotacao_material(%s, ''F'', %s)',
           compras_teste.novo_processo(901, '{9101}', '{1}'), v_p1),
    'não pertence', 'participation of another quotation');
  PERFORM test.assert_raises(
    format('SELECT compras_teste.participa(%s, 9201)', v_id),
    'uk_cot_fornecedor_fornecedor', 'a supplier takes part once');
END $$;

-- Positions: removing the participant at position 2 of 3 (its lines go with it) and
-- renumbering moves the third to position 2.
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, '{9101}', '{1}');
BEGIN
  PERFORM compras_teste.participa(v_id, f) FROM unnest('{9201,9202,9203}'::int[]) f;
  DELETE FROM orben_mat.cotacao_compra_fornecedor
   WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(v_id, 9202);
  CALL pkg_cotacao_compra_fornecedor.reorganiza_ordem(v_id);
  PERFORM test.assert_eq(
    (SELECT string_agg(codigo_fornecedor || '@' || ordem, ' ' ORDER BY ordem)
       FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = v_id),
    '9201@1 9203@2', 'positions 1..N without gaps');
  PERFORM test.assert_eq(pg_temp.linhas(v_id), '9201:9101 UN 0/0, 9203:9101 UN 0/0',
                         'the removed participant''s lines are gone');

  -- four positions, the first two removed: relative order kept
  PERFORM compras_teste.participa(v_id, f) FROM unnest('{9204,9205}'::int[]) f;
  DELETE FROM orben_mat.cotacao_compra_fornecedor
   WHERE id_cotacao_compra = v_id AND codigo_fornecedor IN (9201, 9203);
  CALL pkg_cotacao_compra_fornecedor.reorganiza_ordem(v_id);
  PERFORM test.assert_eq(
    (SELECT string_agg(codigo_fornecedor || '@' || ordem, ' ' ORDER BY ordem)
       FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = v_id),
    '9204@1 9205@2', 'shifted down keeping their order');
END $$;

-- Deleting a process the way the list does it frees its requests.
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, '{9101,9102}', '{1,2}');
  p record := compras_teste.processo(v_id);
BEGIN
  PERFORM compras_teste.participa(v_id, 9201);
  INSERT INTO orben_mat.hist_alt_cotacao_compra (id_cotacao_compra, nome_campo, valor_anterior, valor_atual)
  VALUES (v_id, 'PRAZO_ENTREGA', '5', '10');
  DELETE FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = v_id;
  DELETE FROM orben_mat.cotacao_compra WHERE id_cotacao_compra = v_id;
  DELETE FROM orben_mat.processo_compra WHERE ano_processo = p.ano AND numero_processo = p.numero;
  PERFORM test.assert_eq((SELECT count(*) FROM orben_mat.hist_alt_cotacao_compra WHERE id_cotacao_compra = v_id),
                         0::bigint, 'the history went with its quotation');
  PERFORM test.assert_eq(
    (SELECT count(*) FROM orben_mat.solicitacao_compra
      WHERE codigo_empresa = 901 AND codigo_material IN (9101, 9102)
        AND numero_processo IS NULL AND ano_processo IS NULL),
    2::bigint, 'requests free again');
END $$;

-- Every change of a typed offer value is logged with its user; the web portal's user is
-- told apart. Writing the same values again logs nothing.
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, '{9101}', '{10}');
  v_p bigint := compras_teste.participa(v_id, 9201);
BEGIN
  UPDATE orben_mat.cotacao_compra_material
     SET valor_unitario = 2.5, valor_total = 25, marca = 'ACME', vencedor = 1
   WHERE id_cotacao_compra_fornecedor = v_p;
  UPDATE orben_mat.cotacao_compra_material
     SET valor_unitario = 2.50, valor_total = 25, marca = 'ACME'
   WHERE id_cotacao_compra_fornecedor = v_p;
  -- the web login holds no table rights of its own; lent here for this transaction only
  GRANT orben_user TO orben_web;
  SET SESSION AUTHORIZATION orben_web;
  UPDATE orben_mat.cotacao_compra_material SET prazo_entrega = 7
   WHERE id_cotacao_compra_fornecedor = v_p;
  RESET SESSION AUTHORIZATION;
  REVOKE orben_user FROM orben_web;
  PERFORM test.assert_eq(
    (SELECT string_agg(l.nome_campo || ' ' || COALESCE(l.valor_anterior, '-') || '>' || l.valor_atual
                       || ' ' || (l.usuario = orben.usuario_atual())::text || ' ' || l.usuario,
                       ', ' ORDER BY l.id_cotacao_compra_material_log)
       FROM orben_mat.cotacao_compra_material_log l
       JOIN orben_mat.cotacao_compra_material cm USING (id_cotacao_compra_material)
      WHERE cm.id_cotacao_compra_fornecedor = v_p),
    'VALOR_UNITARIO 0>2.5 true ' || orben.usuario_atual() || ', MARCA ->ACME true '
    || orben.usuario_atual() || ', PRAZO_ENTREGA 0>7 false ORBEN_WEB',
    'offer change log');
END $$;

-- Terms history: an open offer's terms changed by the buyer are not history; changed by
-- the supplier on the web page they are, and so is any extension of a closed offer.
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, '{9101}', '{10}');
  v_p bigint := compras_teste.participa(v_id, 9201, 1, 9401, 10);
BEGIN
  UPDATE orben_mat.cotacao_compra_fornecedor SET prazo_entrega = 12 WHERE id_cotacao_compra_fornecedor = v_p;
  -- the web login holds no table rights of its own; lent here for this transaction only
  GRANT orben_user TO orben_web;
  SET SESSION AUTHORIZATION orben_web;
  UPDATE orben_mat.cotacao_compra_fornecedor SET id_condicao_pagamento_compra = 9402
   WHERE id_cotacao_compra_fornecedor = v_p;
  RESET SESSION AUTHORIZATION;
  REVOKE orben_user FROM orben_web;
  UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1, prazo_entrega = 14
   WHERE id_cotacao_compra_fornecedor = v_p;
  UPDATE orben_mat.cotacao_compra_fornecedor SET prazo_entrega = 20 WHERE id_cotacao_compra_fornecedor = v_p;
  PERFORM test.assert_eq(
    (SELECT string_agg(nome_campo || ' ' || valor_anterior || '>' || valor_atual || ' '
                       || (usuario = 'ORBEN_WEB')::text, ', ' ORDER BY id_hist_alt_cotacao_compra)
       FROM orben_mat.hist_alt_cotacao_compra WHERE id_cotacao_compra = v_id),
    'ID_CONDICAO_PAGAMENTO_COMPRA 9401>9402 true, PRAZO_ENTREGA 14>20 false',
    'terms history');
END $$;
