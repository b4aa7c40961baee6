-- Demo installation, supplier credits: a goods return to supplier 1 (a participant of the
-- pending process "MATERIAL DE ESCRITÓRIO - REPOSIÇÃO DE DEZEMBRO", whose panel then says
-- "Existem Créditos...") gave a credit of 1.500,00 today, and the supplier has two open
-- titles of 900,00 and 600,00 without fines, interest or discounts: settling the credit
-- against both ("&Baixar" with the title numbers 7001/1 and 7001/2) identifies it to the
-- cent, and removing one payment makes it pending again.

DO $$
DECLARE
  v_saida integer := nextval('orben_mat.sq_nota_saida');
  v_devolucao integer := nextval('orben_mat.sq_nota_devolucao');
  v_hoje timestamp without time zone := date_trunc('day', orben.sysdate());
BEGIN
  INSERT INTO orben_mat.nota_saida (sequencial_nota_saida, numero_nota_saida, serie, codigo_empresa, codigo_indice,
                                    data_emissao, id_entidade, valor_total)
  SELECT v_saida, 8200, '1', 1, 1, v_hoje, f.id_entidade, 1500.00
    FROM orben_mat.fornecedor f WHERE f.codigo_fornecedor = 1;
  INSERT INTO orben_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, numero_nota_saida, codigo_fornecedor,
                                        data, motivo)
  VALUES (v_devolucao, v_saida, 8200, 1, v_hoje, 'LOTE DE PAPEL ÚMIDO DEVOLVIDO');
  INSERT INTO orben_fin.credito_pagar (codigo_fornecedor, codigo_tipo_baixa, id_nota_devolucao, data, valor)
  VALUES (1, 2, v_devolucao, v_hoje, 1500.00);

  INSERT INTO orben_fin.titulo_pagar (numero_titulo, numero_titulo_banco, codigo_empresa, codigo_empresa_local,
                                      codigo_fornecedor, codigo_indice, sequencial_especie_titulo, valor,
                                      data_emissao, data_vencimento, data_vencimento_original)
  VALUES ('7001/1', '23790.70011 60000.0001', 1, 1, 1, 1, 1, 900.00, v_hoje - interval '5 days',
          pkg_financeiro.vencimento_prorrogado(1, v_hoje + interval '20 days'),
          pkg_financeiro.vencimento_prorrogado(1, v_hoje + interval '20 days')),
         ('7001/2', '23790.70012 60000.0002', 1, 1, 1, 1, 1, 600.00, v_hoje - interval '5 days',
          pkg_financeiro.vencimento_prorrogado(1, v_hoje + interval '50 days'),
          pkg_financeiro.vencimento_prorrogado(1, v_hoje + interval '50 days'));
END $$;
