-- A supplier choosing a payment condition on the web page: a condition that grants a
-- discount gives it to the offer (and the total follows), the same condition again keeps
-- what the offer has, a condition without discount changes nothing.

CREATE FUNCTION pg_temp.h(p text) RETURNS bytea LANGUAGE sql AS $$ SELECT sha256(convert_to(p, 'UTF8')) $$;
CREATE FUNCTION pg_temp.cabecalho(p_condicao integer) RETURNS jsonb LANGUAGE sql AS $$
  SELECT jsonb_build_object('prazo_entrega', 9, 'data_validade', NULL, 'id_condicao_pagamento_compra', p_condicao,
                            'tipo_frete', 'C', 'valor_frete', '0', 'observacao_fornecedor', '')
$$;
CREATE FUNCTION pg_temp.linha() RETURNS jsonb LANGUAGE sql AS $$
  SELECT jsonb_build_array(jsonb_build_object('codigo_material', 9101, 'quantidade_compra', '10',
           'valor_unitario', '10', 'tipo_imposto', 'P', 'percentual_icms', '0', 'valor_imposto', '0',
           'valor_icms_st', '0', 'valor_desconto', '0', 'valor_acrescimo', '0', 'marca', '', 'prazo_entrega', 5))
$$;

GRANT USAGE ON SCHEMA test TO orben_web;
CREATE TABLE pg_temp.caso (p bigint);
GRANT ALL ON pg_temp.caso TO orben_web;
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, '{9101}', '{10}');
  v_p bigint := compras_teste.participa(v_id, 9201);
BEGIN
  INSERT INTO pg_temp.caso VALUES (v_p);
END $$;

SET SESSION AUTHORIZATION orben_web;
DO $$
DECLARE
  v_p bigint := (SELECT p FROM pg_temp.caso);
  o jsonb;
BEGIN
  PERFORM test.assert_eq(web_cotacao.emite_acesso(v_p, pg_temp.h('tok-d')), true, 'link issued');
  -- 9402 "30 DIAS TESTE" grants 2 %: 100 - 2
  PERFORM test.assert_eq(web_cotacao.grava(pg_temp.h('tok-d'), pg_temp.cabecalho(9402), pg_temp.linha(), false),
                         'ok', 'condition with discount stored');
  o := web_cotacao.oferta(pg_temp.h('tok-d'));
  PERFORM test.assert_eq(o ->> 'desconto' || ' ' || (o ->> 'tipo_desconto') || ' ' || (o ->> 'valor_total'),
                         '2 P 98.00', 'the condition''s discount and the total with it');
END $$;
RESET SESSION AUTHORIZATION;

-- The buyer lowers the discount by hand; the supplier saves again with the same condition.
UPDATE orben_mat.cotacao_compra_fornecedor SET desconto = 1 WHERE id_cotacao_compra_fornecedor = (SELECT p FROM pg_temp.caso);
SET SESSION AUTHORIZATION orben_web;
DO $$
DECLARE
  o jsonb;
BEGIN
  PERFORM test.assert_eq(web_cotacao.grava(pg_temp.h('tok-d'), pg_temp.cabecalho(9402), pg_temp.linha(), false),
                         'ok', 'same condition stored again');
  o := web_cotacao.oferta(pg_temp.h('tok-d'));
  PERFORM test.assert_eq(o ->> 'desconto' || ' ' || (o ->> 'valor_total'), '1 99.00', 'the same condition keeps the discount');
  -- 9401 grants none: the discount the offer has stays
  PERFORM test.assert_eq(web_cotacao.grava(pg_temp.h('tok-d'), pg_temp.cabecalho(9401), pg_temp.linha(), false),
                         'ok', 'condition without discount');
  o := web_cotacao.oferta(pg_temp.h('tok-d'));
  PERFORM test.assert_eq(o ->> 'desconto', '1', 'a condition without discount changes none');
END $$;
RESET SESSION AUTHORIZATION;
