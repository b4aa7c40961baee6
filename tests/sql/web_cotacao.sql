-- The web quotation's routines as its login calls them: links bound to one participation,
-- offers stored with their totals recomputed in exact decimals, every refusal, and a login
-- that reaches nothing else.

CREATE FUNCTION pg_temp.h(p text) RETURNS bytea LANGUAGE sql AS $$ SELECT sha256(convert_to(p, 'UTF8')) $$;

-- One line of a draft as the service sends it.
CREATE FUNCTION pg_temp.linha(p_material integer, p_q text, p_p text, p_tipo text, p_icms text, p_ipi text,
                              p_st text DEFAULT '0', p_desc text DEFAULT '0', p_acr text DEFAULT '0')
RETURNS jsonb LANGUAGE sql AS $$
  SELECT jsonb_build_object('codigo_material', p_material, 'quantidade_compra', p_q, 'valor_unitario', p_p,
                            'tipo_imposto', p_tipo, 'percentual_icms', p_icms, 'valor_imposto', p_ipi,
                            'valor_icms_st', p_st, 'valor_desconto', p_desc, 'valor_acrescimo', p_acr,
                            'marca', 'ACME', 'prazo_entrega', 5)
$$;

CREATE FUNCTION pg_temp.cabecalho(p_frete text DEFAULT 'F', p_valor text DEFAULT '50',
                                  p_validade text DEFAULT NULL, p_condicao integer DEFAULT NULL)
RETURNS jsonb LANGUAGE sql AS $$
  SELECT jsonb_build_object('prazo_entrega', 9, 'data_validade', p_validade,
                            'id_condicao_pagamento_compra', p_condicao, 'tipo_frete', p_frete,
                            'valor_frete', p_valor, 'observacao_fornecedor', 'entrega em 2 lotes')
$$;

GRANT USAGE ON SCHEMA test TO orben_web;
CREATE TABLE pg_temp.caso (nome text PRIMARY KEY, valor text);
GRANT ALL ON pg_temp.caso TO orben_web;

DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, '{9101,9102}', '{10,4}');
  v_p1 bigint := compras_teste.participa(v_id, 9201);
  v_p2 bigint := compras_teste.participa(v_id, 9202);
BEGIN
  UPDATE orben_mat.cotacao_compra_fornecedor SET desconto = 10, tipo_desconto = 'P'
   WHERE id_cotacao_compra_fornecedor = v_p1;
  INSERT INTO pg_temp.caso VALUES ('cotacao', v_id), ('p1', v_p1), ('p2', v_p2);
END $$;

SET SESSION AUTHORIZATION orben_web;

DO $$
DECLARE
  v_p1 bigint := (SELECT valor FROM pg_temp.caso WHERE nome = 'p1');
  v_r text;
BEGIN
  PERFORM test.assert_eq(web_cotacao.emite_acesso(v_p1, pg_temp.h('tok-1')), true, 'link issued');
  PERFORM test.assert_eq(web_cotacao.emite_acesso(999999, pg_temp.h('tok-x')), false, 'unknown participation');
  PERFORM test.assert_eq(web_cotacao.oferta(pg_temp.h('tok-x')) IS NULL, true, 'unknown token shows nothing');
  PERFORM test.assert_eq(web_cotacao.oferta(pg_temp.h('tok-1')) -> 'itens' -> 0 ->> 'quantidade_solicitada', '10',
                         'the requested quantity of the first item');
  -- What a save is checked against: the same materials and contract flags as the page.
  PERFORM test.assert_eq(web_cotacao.envio(pg_temp.h('tok-x')) IS NULL, true, 'unknown token: no list');
  PERFORM test.assert_eq(
    (SELECT string_agg((i ->> 'codigo_material') || ':' || (i ->> 'contrato'), ' ' ORDER BY i ->> 'codigo_material')
       FROM jsonb_array_elements(web_cotacao.envio(pg_temp.h('tok-1')) -> 'itens') i),
    (SELECT string_agg((i ->> 'codigo_material') || ':' || (i ->> 'contrato'), ' ' ORDER BY i ->> 'codigo_material')
       FROM jsonb_array_elements(web_cotacao.oferta(pg_temp.h('tok-1')) -> 'itens') i),
    'the lean list holds the page''s materials and contract flags');
  PERFORM test.assert_eq(
    (SELECT jsonb_agg(c -> 'id' ORDER BY c ->> 'id') FROM jsonb_array_elements(web_cotacao.envio(pg_temp.h('tok-1')) -> 'condicoes') c),
    (SELECT jsonb_agg(c -> 'id' ORDER BY c ->> 'id') FROM jsonb_array_elements(web_cotacao.oferta(pg_temp.h('tok-1')) -> 'condicoes') c),
    'and the page''s payment conditions');

  -- 10 × 2.00 with ICMS 18 % and IPI 5 %: 24.60; 4 × 3 with 3 + 2 as amounts: 17;
  -- lines 41.60, discount 10 % of it, freight 50: 87.44
  v_r := web_cotacao.grava(pg_temp.h('tok-1'), pg_temp.cabecalho(),
                           jsonb_build_array(pg_temp.linha(9101, '10', '2.00', 'P', '18', '5'),
                                             pg_temp.linha(9102, '4', '3', 'V', '3', '2')), false);
  PERFORM test.assert_eq(v_r, 'ok', 'draft stored');
  PERFORM test.assert_eq(web_cotacao.oferta(pg_temp.h('tok-1')) ->> 'valor_total', '87.44', 'offer total');
  PERFORM test.assert_eq(
    (SELECT string_agg(i ->> 'valor_total', ' ') FROM jsonb_array_elements(web_cotacao.oferta(pg_temp.h('tok-1')) -> 'itens') i),
    '24.60 17.00', 'line totals to the cent');

  -- a refusal leaves everything as it was
  FOR v_r IN SELECT x FROM unnest(ARRAY[
      web_cotacao.grava(pg_temp.h('tok-1'), pg_temp.cabecalho(), jsonb_build_array(pg_temp.linha(9103, '1', '1', 'P', '0', '0')), false),
      web_cotacao.grava(pg_temp.h('tok-1'), pg_temp.cabecalho(), jsonb_build_array(pg_temp.linha(9101, '1', '1', 'P', '0', '0'),
                                                                                    pg_temp.linha(9101, '2', '1', 'P', '0', '0')), false),
      web_cotacao.grava(pg_temp.h('tok-1'), pg_temp.cabecalho('C', '0', '2000-01-01'), '[]', false),
      web_cotacao.grava(pg_temp.h('tok-1'), pg_temp.cabecalho('C', '0', NULL, 999), '[]', false),
      web_cotacao.grava(pg_temp.h('tok-x'), pg_temp.cabecalho(), '[]', false)]) x LOOP
    INSERT INTO pg_temp.caso VALUES ('recusa ' || v_r, v_r) ON CONFLICT DO NOTHING;
  END LOOP;
  PERFORM test.assert_eq((SELECT string_agg(valor, ' ' ORDER BY valor) FROM pg_temp.caso WHERE nome LIKE 'recusa %'),
                         'condicao item token validade', 'refusals');
  PERFORM test.assert_eq(web_cotacao.oferta(pg_temp.h('tok-1')) ->> 'valor_total', '87.44', 'nothing of a refusal stays');
END $$;

-- The login reads no table and cannot call the buyer's routines.
DO $$
BEGIN
  BEGIN
    PERFORM 1 FROM orben_mat.cotacao_compra_material;
    RAISE EXCEPTION 'the web login read an offer table';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
  BEGIN
    PERFORM 1 FROM web_cotacao.acesso;
    RAISE EXCEPTION 'the web login read the links';
  EXCEPTION WHEN insufficient_privilege THEN NULL;
  END;
END $$;

RESET SESSION AUTHORIZATION;

DO $$
DECLARE
  v_id bigint := (SELECT valor FROM pg_temp.caso WHERE nome = 'cotacao');
  v_p1 bigint := (SELECT valor FROM pg_temp.caso WHERE nome = 'p1');
  v_p2 bigint := (SELECT valor FROM pg_temp.caso WHERE nome = 'p2');
BEGIN
  PERFORM test.assert_eq((SELECT count(*) FROM web_cotacao.acesso WHERE hash_token = pg_temp.h('tok-1')), 1::bigint,
                         'only the hash is kept');
  PERFORM test.assert_eq(
    (SELECT string_agg(DISTINCT usuario, ',') FROM orben_mat.cotacao_compra_material_log l
       JOIN orben_mat.cotacao_compra_material m USING (id_cotacao_compra_material)
      WHERE m.id_cotacao_compra_fornecedor = v_p1), 'ORBEN_WEB', 'the supplier''s changes are logged as ORBEN_WEB');
  PERFORM test.assert_eq((SELECT sum(valor_unitario) FROM orben_mat.cotacao_compra_material
                           WHERE id_cotacao_compra_fornecedor = v_p2), 0::numeric, 'the other offer untouched');
  -- the buyer closes the other supplier's offer
  UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = v_p2;
  INSERT INTO web_cotacao.acesso VALUES (pg_temp.h('tok-2'), v_p2, orben.sysdate(), orben.sysdate() + interval '1 day'),
                                        (pg_temp.h('tok-velho'), v_p1, orben.sysdate() - interval '2 days',
                                         orben.sysdate() - interval '1 day');
END $$;

SET SESSION AUTHORIZATION orben_web;
DO $$
DECLARE
  v_p1 bigint := (SELECT valor FROM pg_temp.caso WHERE nome = 'p1');
  v_p2 bigint := (SELECT valor FROM pg_temp.caso WHERE nome = 'p2');
BEGIN
  PERFORM test.assert_eq(web_cotacao.emite_acesso(v_p2, pg_temp.h('tok-3')), false, 'no link for a closed offer');
  PERFORM test.assert_eq(web_cotacao.grava(pg_temp.h('tok-2'), pg_temp.cabecalho(), '[]', false), 'encerrada',
                         'a closed offer is not written');
  PERFORM test.assert_eq(web_cotacao.oferta(pg_temp.h('tok-velho')) IS NULL, true, 'a lapsed link opens nothing');
  PERFORM test.assert_eq(web_cotacao.grava(pg_temp.h('tok-1'), pg_temp.cabecalho(),
                                           jsonb_build_array(pg_temp.linha(9101, '10', '2', 'P', '0', '0')), true),
                         'ok', 'finished');
  PERFORM test.assert_eq(web_cotacao.oferta(pg_temp.h('tok-1')) ->> 'bloqueio', 'finalizada', 'finished offer read-only');
  PERFORM test.assert_eq(web_cotacao.grava(pg_temp.h('tok-1'), pg_temp.cabecalho(), '[]', false), 'finalizada',
                         'no writing after finishing');
END $$;
RESET SESSION AUTHORIZATION;

DO $$
DECLARE
  v_p1 bigint := (SELECT valor FROM pg_temp.caso WHERE nome = 'p1');
BEGIN
  PERFORM test.assert_eq((SELECT encerrada_web FROM orben_mat.cotacao_compra_fornecedor
                           WHERE id_cotacao_compra_fornecedor = v_p1), 1::smallint, 'ENCERRADA_WEB set');
  UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada_web = 0 WHERE id_cotacao_compra_fornecedor = v_p1;
  UPDATE orben_mat.cotacao_compra_material SET vencedor = 1 WHERE id_cotacao_compra_fornecedor = v_p1;
END $$;

SET SESSION AUTHORIZATION orben_web;
DO $$
DECLARE
  v_p1 bigint := (SELECT valor FROM pg_temp.caso WHERE nome = 'p1');
BEGIN
  PERFORM test.assert_eq(web_cotacao.emite_acesso(v_p1, pg_temp.h('tok-4')), false, 'no link once winners exist');
  PERFORM test.assert_eq(web_cotacao.grava(pg_temp.h('tok-1'), pg_temp.cabecalho(), '[]', false), 'vencedor',
                         'no writing once winners exist');
END $$;
RESET SESSION AUTHORIZATION;

-- The attachment waits for a buyer determining the winners, as the offer does, and is
-- refused once they are determined.
SELECT compras_teste.novo_processo(901, '{9101}', '{10}') AS id_anexo \gset
SELECT compras_teste.participa(:id_anexo, 9201) AS pa \gset
SELECT compras_teste.oferta(:id_anexo, 9201, 9101, 5);
SELECT web_cotacao.emite_acesso(:pa, sha256(convert_to('tok-anexo', 'UTF8')));
SELECT dblink_connect('web', test.conninfo_de('orben_web'));
BEGIN;
CALL pkg_cotacao_compra.apurar_vencedor(:id_anexo, orben.sysdate(), 'N');
SELECT dblink_send_query('web', $$SELECT web_cotacao.grava_anexo(sha256(convert_to('tok-anexo', 'UTF8')), 'oferta.pdf', '\x25504446')$$);
SELECT pg_sleep(0.3);
SELECT test.assert_eq(dblink_is_busy('web'), 1, 'the attachment waits for the determination');
COMMIT;
SELECT test.assert_eq((SELECT r FROM dblink_get_result('web') AS t(r text)), 'vencedor',
                      'and is refused once the winners are determined');
SELECT * FROM dblink_get_result('web') AS t(r text);
SELECT test.assert_eq((SELECT nome_anexo FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = :pa),
                      NULL::varchar, 'nothing was stored');
SELECT dblink_disconnect('web');
