-- The rights on the quotation's rule functions, the process summary and the web save's
-- lean list, decided in the record of allowed rights: those objects come from upgrades
-- that run before the record exists (0260, 0270, 0271).
INSERT INTO orben.direito_permitido (papel, tipo, objeto, direitos) VALUES
  ('orben_user', 'rotina', 'orben_mat.codigo_situacao_resumo(text,timestamp without time zone,bigint,bigint,bigint,bigint,timestamp without time zone,timestamp without time zone,bigint,bigint,bigint)', 'EXECUTE'),
  ('orben_user', 'tabela', 'orben_mat.processo_compra_resumo', 'SELECT'),
  ('orben_user', 'rotina', 'orben_mat.recalcula_resumo_processo(integer[],integer[])', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_resumo_participacao()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_resumo_processo()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_resumo_processo_novo()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.converte_valor(numeric,numeric,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.converter(bigint,bigint,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.indice_conversao(integer,timestamp without time zone,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.menor_valor(numeric[])', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.percentual_menor_valor(numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.total_linha(numeric,numeric,text,numeric,numeric,numeric,numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.total_oferta(numeric,numeric,numeric,text,numeric,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.total_participacao(bigint)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.valor_ajuste(numeric,text,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.quantidade_comparavel(integer,numeric,text,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.quantidades_solicitadas(bigint)', 'EXECUTE'),
  ('orben_web', 'rotina', 'web_cotacao.envio(bytea)', 'EXECUTE')
ON CONFLICT (papel, objeto) DO NOTHING;
