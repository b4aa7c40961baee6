-- Closing a quotation into purchase orders: one order per winning supplier with its
-- lines, totals and instalments; release, deletion, and terms carried into the orders.
--
-- Company 901 counts delivery terms from emission. Items: 9101 x 10 UN, 9102 x 4 UN,
-- 9103 x 24 UN (quoted in CX of 12, so 2 CX).
--   9201 (condition 30/60, 10 days): 9101 at 2.00 with ICMS 18 % and IPI 5 % = 24.60;
--        9102 at 12.00 = 48.00; 9103 at 30.00 per CX = 60.00
--   9202 (condition 33/33/34, 5 days, freight paid by us 15.00, 10 % off the offer):
--        9101 at 3.00 = 30.00; 9102 at 9.00 with IPI 2.00 and ICMS 3.00 as values,
--        ST 1.50, line discount 0.50 = 42.00
-- Winners: 9101 and 9103 -> 9201, 9102 -> 9202.

CREATE FUNCTION pg_temp.cotacao() RETURNS bigint LANGUAGE plpgsql AS $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, '{9101,9102,9103}', '{10,4,24}');
  v_p1 bigint := compras_teste.participa(v_id, 9201, 1, 9401, 10);
  v_p2 bigint := compras_teste.participa(v_id, 9202, 1, 9403, 5);
BEGIN
  UPDATE orben_mat.cotacao_compra_fornecedor
     SET tipo_frete = 'F', valor_frete = 15, desconto = 10, tipo_desconto = 'P'
   WHERE id_cotacao_compra_fornecedor = v_p2;
  UPDATE orben_mat.cotacao_compra_material
     SET quantidade_compra = 10, valor_unitario = 2, tipo_imposto = 'P', percentual_icms = 18,
         valor_imposto = 5, valor_total = 24.60
   WHERE id_cotacao_compra_fornecedor = v_p1 AND codigo_material = 9101;
  PERFORM compras_teste.oferta(v_id, 9201, 9102, 12);
  PERFORM compras_teste.oferta(v_id, 9201, 9103, 30);
  PERFORM compras_teste.oferta(v_id, 9202, 9101, 3);
  UPDATE orben_mat.cotacao_compra_material
     SET quantidade_compra = 4, valor_unitario = 9, tipo_imposto = 'V', valor_imposto = 2,
         percentual_icms = 3,
         valor_icms_st = 1.50, valor_desconto = 0.50, valor_total = 42
   WHERE id_cotacao_compra_fornecedor = v_p2 AND codigo_material = 9102;
  CALL pkg_cotacao_compra.apurar_vencedor(v_id, orben.sysdate(), 'N');
  RETURN v_id;
END $$;

-- One text per order: supplier, lines, money columns, and its instalments.
CREATE FUNCTION pg_temp.ordens(p_id bigint) RETURNS text LANGUAGE sql AS $$
  SELECT string_agg(
           o.codigo_fornecedor || ' [' ||
           (SELECT string_agg(i.codigo_material || ' ' || i.codigo_unidade_medida || ' '
                              || trim_scale(i.quantidade) || 'x' || trim_scale(i.valor_unitario)
                              || '=' || i.valor_total || ' ipi ' || round(i.percentual_ipi, 4)
                              || ' icms ' || round(i.percentual_icms, 4) || ' st ' || i.valor_icms_st,
                              '; ' ORDER BY i.codigo_material)
              FROM orben_mat.item_compra i
             WHERE i.ano_ordem_compra = o.ano_ordem_compra
               AND i.numero_ordem_compra = o.numero_ordem_compra)
           || '] frete ' || o.frete || ' ipi ' || o.ipi || ' desc ' || o.valor_descontos
           || ' acr ' || o.valor_acrescimos || ' total ' || o.valor_total || ' parcelas '
           || (SELECT COALESCE(string_agg(pc.codigo_forma_pagamento || '=' || pc.valor_parcela,
                                          ' ' ORDER BY pc.codigo_forma_pagamento), '-')
                 FROM orben_mat.pagamento_compra pc
                WHERE pc.ano_processo = o.ano_processo AND pc.numero_processo = o.numero_processo
                  AND pc.codigo_fornecedor = o.codigo_fornecedor),
           ' | ' ORDER BY o.numero_ordem_compra)
    FROM orben_mat.ordem_compra o
    JOIN orben_mat.cotacao_compra c
      ON c.ano_processo = o.ano_processo AND c.numero_processo = o.numero_processo
   WHERE c.id_cotacao_compra = p_id
$$;

DO $$
DECLARE
  v_id bigint := pg_temp.cotacao();
  p record := compras_teste.processo(v_id);
  o record;
  v_hoje timestamp := date_trunc('day', orben.sysdate());
BEGIN
  PERFORM test.assert_eq(compras_teste.vencedores(v_id), '9101:9201 9102:9202 9103:9201',
                         'winners');
  CALL pkg_cotacao_compra.gerar_ordem_compra(p.ano, p.numero);

  PERFORM test.assert_eq(pg_temp.ordens(v_id),
    '9201 [9101 UN 10x2=20.00 ipi 5.0000 icms 18.0000 st 0.00; 9103 CX 2x30=60.00 ipi 0.0000 icms 0.0000 st 0.00]'
    || ' frete 0 ipi 1.00 desc 0.00 acr 0.00 total 84.60 parcelas 9301=42.30 9302=42.30'
    || ' | 9202 [9102 UN 4x9=36.00 ipi 5.5556 icms 8.3333 st 1.50]'
    || ' frete 15 ipi 2.00 desc 4.70 acr 0.00 total 52.80 parcelas 9301=17.42 9302=17.42 9303=17.96',
    'orders, lines, totals and instalments');

  SELECT * INTO o FROM orben_mat.ordem_compra
   WHERE ano_processo = p.ano AND numero_processo = p.numero AND codigo_fornecedor = 9201;
  PERFORM test.assert_eq(
    ARRAY[o.ano_ordem_compra::text, o.aprovado, o.enviada::text, o.data_emissao::text,
          o.previsao_entrega::text, o.prazo_entrega::text, o.codigo_empresa::text,
          o.usuario_criacao, o.sequencial_local_entrega::text],
    ARRAY[extract(year FROM orben.sysdate())::text, NULL, '0', v_hoje::text,
          (v_hoje + interval '10 days')::text, '10', '901', orben.usuario_atual(), '901'],
    'header of an order awaiting release');
  PERFORM test.assert_eq(
    (SELECT array_agg(pc.data_vencimento ORDER BY pc.codigo_forma_pagamento, pc.codigo_fornecedor)
       FROM orben_mat.pagamento_compra pc
      WHERE pc.ano_processo = p.ano AND pc.numero_processo = p.numero),
    ARRAY[pkg_financeiro.vencimento_prorrogado(901, v_hoje + interval '40 days'),
          pkg_financeiro.vencimento_prorrogado(901, v_hoje + interval '35 days'),
          pkg_financeiro.vencimento_prorrogado(901, v_hoje + interval '70 days'),
          pkg_financeiro.vencimento_prorrogado(901, v_hoje + interval '65 days'),
          '2031-03-15'::timestamp],
    'due dates: days after the expected delivery, or the form''s own date');
  PERFORM test.assert_eq(orben_mat.f_condicao_pagamento(o.ano_ordem_compra, o.numero_ordem_compra),
                         '30/60 TESTE', 'payment condition of the order');
  PERFORM test.assert_eq(pkg_cotacao_compra.concatena_ordem_compra(p.ano, p.numero),
    (SELECT string_agg(ano_ordem_compra || '/' || numero_ordem_compra, '; '
                       ORDER BY numero_ordem_compra)
       FROM orben_mat.ordem_compra WHERE ano_processo = p.ano AND numero_processo = p.numero),
    'orders as one text');
  PERFORM test.assert_true(pkg_cotacao_compra.concatena_ordem_compra(p.ano, p.numero) ~ '^\d{4}/\d+; \d{4}/\d+$',
                           'format year/number; year/number');
  PERFORM test.assert_eq(
    (SELECT count(*) FROM orben_mat.solicitacao_compra s
       JOIN orben_mat.item_compra i ON i.id_item_compra = s.id_item_compra
      WHERE s.ano_processo = p.ano AND s.numero_processo = p.numero
        AND i.codigo_material = s.codigo_material),
    3::bigint, 'every request linked to the line that buys it');

  PERFORM test.assert_eq(orben_mat.codigo_situacao_compra(p.ano, p.numero), 1,
                         'closed but not released: pending');
  PERFORM test.assert_raises(format('CALL pkg_cotacao_compra.gerar_ordem_compra(%s, %s)',
                                    p.ano, p.numero),
                             'já possui ordens', 'closing twice');

  CALL pkg_cotacao_compra.liberar_ordem_compra(p.ano, p.numero);
  PERFORM test.assert_eq(orben_mat.codigo_situacao_compra(p.ano, p.numero), 2, 'released');

  CALL pkg_cotacao_compra.excluir_ordem_compra(p.ano, p.numero);
  PERFORM test.assert_eq(pg_temp.ordens(v_id), NULL, 'orders deleted');
  PERFORM test.assert_eq(
    (SELECT count(*) FROM orben_mat.pagamento_compra
      WHERE ano_processo = p.ano AND numero_processo = p.numero), 0::bigint, 'instalments deleted');
  PERFORM test.assert_eq(
    (SELECT situacao FROM orben_mat.processo_compra
      WHERE ano_processo = p.ano AND numero_processo = p.numero), 'D', 'back to quoting');
  PERFORM test.assert_eq(
    (SELECT count(*) FROM orben_mat.solicitacao_compra
      WHERE ano_processo = p.ano AND numero_processo = p.numero AND id_item_compra IS NOT NULL),
    0::bigint, 'requests no longer bought');
  PERFORM test.assert_eq(compras_teste.vencedores(v_id), '9101:9201 9102:9202 9103:9201',
                         'winners stay after the undo');

  -- closing again after an undo does not pass the new orders off as released
  CALL pkg_cotacao_compra.gerar_ordem_compra(p.ano, p.numero);
  PERFORM test.assert_eq(orben_mat.codigo_situacao_compra(p.ano, p.numero), 1,
                         'closed again: pending until released again');
END $$;

-- A winner that buys only part of what it offered: its value amounts follow the share.
DO $$
DECLARE
  v_id bigint := pg_temp.cotacao();
  p record := compras_teste.processo(v_id);
BEGIN
  UPDATE orben_mat.cotacao_compra_material SET quantidade = 2
   WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(v_id, 9202)
     AND codigo_material = 9102;
  CALL pkg_cotacao_compra.gerar_ordem_compra(p.ano, p.numero);
  PERFORM test.assert_true(pg_temp.ordens(v_id) LIKE
    '% | 9202 [9102 UN 2x9=18.00 ipi 5.5556 icms 8.3333 st 0.75]'
    || ' frete 15 ipi 1.00 desc 2.35 acr 0.00 total 33.90 parcelas 9301=11.19 9302=11.19 9303=11.52',
    'half of the offered quantity: ' || pg_temp.ordens(v_id));
END $$;

-- Nothing to buy: no order. Terms changed on a closed offer reach the order and the history.
DO $$
DECLARE
  v_sem bigint := compras_teste.novo_processo(901, '{9101}', '{1}');
  s record := compras_teste.processo(v_sem);
  v_id bigint := pg_temp.cotacao();
  p record := compras_teste.processo(v_id);
  v_hoje timestamp := date_trunc('day', orben.sysdate());
BEGIN
  PERFORM compras_teste.participa(v_sem, 9201);
  CALL pkg_cotacao_compra.gerar_ordem_compra(s.ano, s.numero);
  PERFORM test.assert_eq(pg_temp.ordens(v_sem), NULL, 'no winner, no order');

  CALL pkg_cotacao_compra.gerar_ordem_compra(p.ano, p.numero);
  UPDATE orben_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra = v_id;
  UPDATE orben_mat.cotacao_compra_fornecedor
     SET prazo_entrega = 20, id_condicao_pagamento_compra = 9402
   WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(v_id, 9201);
  CALL pkg_cotacao_compra.alterar_ordem_compra(p.ano, p.numero);

  PERFORM test.assert_true(pg_temp.ordens(v_id) LIKE
    '9201 [%] frete 0 ipi 1.00 desc 0.00 acr 0.00 total 84.60 parcelas 9301=84.60 | 9202 %',
    'new condition, one instalment: ' || pg_temp.ordens(v_id));
  PERFORM test.assert_eq(
    (SELECT previsao_entrega::text || ' ' || prazo_entrega FROM orben_mat.ordem_compra
      WHERE ano_processo = p.ano AND numero_processo = p.numero AND codigo_fornecedor = 9201),
    (v_hoje + interval '20 days')::text || ' 20', 'expected delivery follows the new term');
  PERFORM test.assert_eq(
    (SELECT string_agg(nome_campo || ' ' || valor_anterior || '>' || valor_atual || ' ' || usuario,
                       ', ' ORDER BY nome_campo)
       FROM orben_mat.hist_alt_cotacao_compra WHERE id_cotacao_compra = v_id),
    'ID_CONDICAO_PAGAMENTO_COMPRA 9401>9402 ' || orben.usuario_atual()
    || ', PRAZO_ENTREGA 10>20 ' || orben.usuario_atual(),
    'extension history of the closed offer');
END $$;

-- Orders with a registered delivery cannot be deleted.
DO $$
DECLARE
  v_id bigint := pg_temp.cotacao();
  p record := compras_teste.processo(v_id);
  v_nota integer;
BEGIN
  CALL pkg_cotacao_compra.gerar_ordem_compra(p.ano, p.numero);
  INSERT INTO orben_mat.nota_entrada (numero_nota, codigo_empresa, codigo_fornecedor,
                                      data_emissao, data_entrada)
  VALUES (777, 901, 9201, orben.sysdate(), orben.sysdate())
  RETURNING sequencial_nota_entrada INTO v_nota;
  INSERT INTO orben_mat.ordem_compra_entregue
  SELECT ano_ordem_compra, numero_ordem_compra, v_nota FROM orben_mat.ordem_compra
   WHERE ano_processo = p.ano AND numero_processo = p.numero AND codigo_fornecedor = 9201;
  PERFORM test.assert_raises(format('CALL pkg_cotacao_compra.excluir_ordem_compra(%s, %s)',
                                    p.ano, p.numero),
                             'fk_ordem_entregue_ordem', 'delivered order kept');
END $$;

-- Values the grid left empty read as 0.
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(901, '{9101}', '{10}');
  p record := compras_teste.processo(v_id);
BEGIN
  PERFORM compras_teste.participa(v_id, 9201, 1, 9402, 3);
  UPDATE orben_mat.cotacao_compra_material
     SET quantidade_compra = 10, valor_unitario = 5, valor_total = 50, valor_imposto = NULL,
         percentual_icms = NULL,
         valor_icms_st = NULL, valor_desconto = NULL, valor_acrescimo = NULL, prazo_entrega = NULL
   WHERE id_cotacao_compra_fornecedor = compras_teste.participacao(v_id, 9201);
  CALL pkg_cotacao_compra.apurar_vencedor(v_id, orben.sysdate(), 'N');
  CALL pkg_cotacao_compra.gerar_ordem_compra(p.ano, p.numero);
  PERFORM test.assert_eq(pg_temp.ordens(v_id),
    '9201 [9101 UN 10x5=50.00 ipi 0.0000 icms 0.0000 st 0.00] frete 0 ipi 0.00 desc 0.00'
    || ' acr 0.00 total 50.00 parcelas 9301=50.00', 'empty values');
END $$;

-- Company 902 counts delivery terms from sending: the expected delivery follows the
-- sending date the dispatch records (and with it the late / awaiting status).
DO $$
DECLARE
  v_id bigint := compras_teste.novo_processo(902, '{9101}', '{10}');
  p record := compras_teste.processo(v_id);
  v_hoje timestamp := date_trunc('day', orben.sysdate());
BEGIN
  PERFORM compras_teste.participa(v_id, 9201, 1, 9402, 3);
  PERFORM compras_teste.oferta(v_id, 9201, 9101, 5);
  CALL pkg_cotacao_compra.apurar_vencedor(v_id, orben.sysdate(), 'N');
  CALL pkg_cotacao_compra.gerar_ordem_compra(p.ano, p.numero);
  CALL pkg_cotacao_compra.liberar_ordem_compra(p.ano, p.numero);
  UPDATE orben_mat.ordem_compra SET aprovado = 'S', data_aprovado = v_hoje - interval '9 days'
   WHERE ano_processo = p.ano AND numero_processo = p.numero;
  UPDATE orben_mat.ordem_compra SET enviada = 1, data_envio = v_hoje - interval '5 days'
   WHERE ano_processo = p.ano AND numero_processo = p.numero;
  PERFORM test.assert_eq(
    (SELECT previsao_entrega FROM orben_mat.ordem_compra
      WHERE ano_processo = p.ano AND numero_processo = p.numero),
    v_hoje - interval '2 days', 'sent five days ago with a 3-day term');
  PERFORM test.assert_eq(orben_mat.codigo_situacao_compra(p.ano, p.numero), 6, 'late');
  UPDATE orben_mat.ordem_compra SET data_envio = v_hoje
   WHERE ano_processo = p.ano AND numero_processo = p.numero;
  PERFORM test.assert_eq(orben_mat.codigo_situacao_compra(p.ano, p.numero), 5, 'sent today');
END $$;
