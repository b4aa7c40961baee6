-- Purchase requests: the look-ups behind the request screens' checks (which materials a
-- user may request from which warehouse, the accounts a material may be charged to, an
-- account's classification, the stock account of a group, the cost objects the session's
-- employee may use) and the figures of one request. Each answers one question in one
-- statement, so the screens make one round trip per check.

-- Whether an account (ledger account id) belongs to a company: the company's own, or a
-- head company's of which the company is a branch.
CREATE FUNCTION pkg_solicitacao_compra.conta_da_empresa(p_codigo_empresa_conta numeric, p_codigo_empresa numeric)
RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT p_codigo_empresa_conta = p_codigo_empresa
      OR EXISTS (SELECT 1 FROM orben_fis.filial f
                  WHERE f.codigo_empresa = p_codigo_empresa_conta::integer
                    AND f.codigo_empresa_filial = p_codigo_empresa::integer)
$$;

-- Whether the session's user may request a material: it has a stock row (in the
-- warehouse, when one is given), its group is active and the user's group row allows
-- requests; a stock request (tipo 1) also needs a material not bought only for direct
-- application.
CREATE FUNCTION pkg_solicitacao_compra.material_solicitavel(p_codigo_material numeric, p_tipo numeric,
                                                            p_codigo_almoxarifado numeric)
RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT EXISTS (
    SELECT 1
      FROM orben_mat.material m
      JOIN orben_mat.estoque e ON e.codigo_material = m.codigo_material
      JOIN orben_mat.almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
      LEFT JOIN orben_mat.endereco_almoxarifado ea ON ea.id_endereco_almoxarifado = e.id_endereco_almoxarifado
      JOIN orben_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
                            AND g.ativo = 1
      JOIN orben_mat.grupo_usuario gu ON gu.codigo_familia = m.codigo_familia AND gu.codigo_grupo = m.codigo_grupo
                                     AND gu.usuario = orben.usuario_atual() AND gu.solicita_compra = 1
     WHERE m.codigo_material = p_codigo_material::integer
       AND (p_codigo_almoxarifado IS NULL OR e.codigo_almoxarifado = p_codigo_almoxarifado::integer)
       AND (COALESCE(p_tipo, 1) <> 1 OR COALESCE(m.aplicacao_direta, 0) = 0))
$$;

-- The accounts a material may be charged to, for a request of a company. The group's own
-- list (its configured accounts, and its further account unless it allows every account)
-- counts among the charged accounts of p_empresa_lista. With an empty own list every
-- active financial account of the request's company qualifies (mensagem '0'); otherwise
-- the own list does, plus every active account when the group allows them all
-- (mensagem '1').
CREATE FUNCTION pkg_solicitacao_compra.contas_permitidas(p_codigo_empresa numeric, p_codigo_familia numeric,
                                                         p_codigo_grupo numeric, p_empresa_lista numeric)
RETURNS TABLE (codigo bigint, descricao text, mensagem text)
LANGUAGE sql STABLE AS $$
  WITH contas AS (   -- accounts that may be charged, with their company
    SELECT c.conta, c.codigo_empresa
      FROM orben_fis.conta_contabil c
     WHERE pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0
  ), grupo AS (
    SELECT g.codigo_empenho, g.permite_todas_contas_consumo
      FROM orben_mat.grupo g
     WHERE g.codigo_familia = p_codigo_familia::integer AND g.codigo_grupo = p_codigo_grupo::integer
  ), propria AS (
    SELECT goe.codigo_empenho
      FROM orben_mat.grupo_objeto_empenho goe
     WHERE goe.codigo_familia = p_codigo_familia::integer AND goe.codigo_grupo = p_codigo_grupo::integer
    UNION
    SELECT g.codigo_empenho FROM grupo g
     WHERE g.permite_todas_contas_consumo = 0 AND g.codigo_empenho IS NOT NULL
  ), restrita AS (
    SELECT p.codigo_empenho FROM propria p
     WHERE EXISTS (SELECT 1 FROM contas c WHERE c.conta = p.codigo_empenho
                      AND pkg_solicitacao_compra.conta_da_empresa(c.codigo_empresa, p_empresa_lista))
  )
  SELECT e.codigo_empenho, e.descricao::text, '0'
    FROM orben_ger.empenho e
   WHERE NOT EXISTS (SELECT 1 FROM restrita)
     AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
     AND EXISTS (SELECT 1 FROM contas c WHERE c.conta = e.codigo_empenho
                    AND pkg_solicitacao_compra.conta_da_empresa(c.codigo_empresa, p_codigo_empresa))
  UNION
  SELECT e.codigo_empenho, e.descricao::text, '1'
    FROM orben_ger.empenho e
   WHERE (e.codigo_empenho IN (SELECT r.codigo_empenho FROM restrita r)
          OR (e.ativo = 1 AND EXISTS (SELECT 1 FROM grupo g WHERE g.permite_todas_contas_consumo = 1)))
     AND EXISTS (SELECT 1 FROM contas c WHERE c.conta = e.codigo_empenho
                    AND pkg_solicitacao_compra.conta_da_empresa(c.codigo_empresa, p_empresa_lista))
$$;

-- The classification of an account number for a company: whether it demands a cost
-- object, how many it allows, and the one it allows when it allows exactly one.
CREATE FUNCTION pkg_solicitacao_compra.classificacao_conta(p_conta numeric, p_codigo_empresa numeric)
RETURNS TABLE (codigo_empenho bigint, possui_centro_custo integer, possui_objeto_custo integer,
               codigo_objeto_custo integer, codigo_conta_contabil integer, conta bigint, descricao text)
LANGUAGE sql STABLE AS $$
  SELECT c.conta, c.possui_centro_custo::integer, n.quantos,
         CASE WHEN n.quantos = 1 THEN n.unico END,
         c.codigo_conta_contabil, c.conta,
         CASE WHEN n.quantos = 1 THEN (SELECT o.descricao::text FROM orben_ger.objeto_custo o
                                        WHERE o.codigo_objeto_custo = n.unico) END
    FROM orben_fis.conta_contabil c
   CROSS JOIN LATERAL (SELECT count(*)::integer AS quantos, min(co.codigo_objeto_custo) AS unico
                         FROM orben_fis.conta_contabil_objeto_custo co
                        WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) n
   WHERE c.conta = p_conta::bigint
     AND pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0
     AND pkg_solicitacao_compra.conta_da_empresa(c.codigo_empresa, p_codigo_empresa)
   ORDER BY (c.codigo_empresa = p_codigo_empresa::integer) DESC, c.codigo_conta_contabil
   LIMIT 1
$$;

-- The stock account number of a material's group for a company: the group's own ledger
-- account, or, where stock accounts are kept per company, the company's (or its head
-- company's). Null when none is set.
CREATE FUNCTION pkg_solicitacao_compra.conta_estoque(p_codigo_material numeric, p_codigo_empresa numeric)
RETURNS bigint
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COALESCE((SELECT utiliza_grupo_contas FROM orben.config_orben), 0) = 0 THEN
           (SELECT c.conta FROM orben_mat.material m
              JOIN orben_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
              JOIN orben_fis.conta_contabil c ON c.codigo_conta_contabil = g.conta_contabil
             WHERE m.codigo_material = p_codigo_material::integer)
         ELSE
           (SELECT c.conta FROM orben_mat.material m
              JOIN orben_mat.grupo_conta_contabil gc ON gc.codigo_familia = m.codigo_familia
                                                    AND gc.codigo_grupo = m.codigo_grupo
              JOIN orben_fis.conta_contabil c ON c.codigo_conta_contabil = gc.conta_estoque
             WHERE m.codigo_material = p_codigo_material::integer
               AND pkg_solicitacao_compra.conta_da_empresa(gc.codigo_empresa, p_codigo_empresa)
             ORDER BY (gc.codigo_empresa = p_codigo_empresa::integer) DESC
             LIMIT 1)
         END
$$;

-- The cost objects the session's employee may charge: the employee's own and those
-- linked to the employee.
CREATE FUNCTION pkg_solicitacao_compra.objetos_custo_usuario()
RETURNS TABLE (codigo_objeto_custo integer)
LANGUAGE sql STABLE AS $$
  SELECT f.codigo_objeto_custo FROM orben_rh.funcionario f
   WHERE upper(trim(f.username)) = orben.usuario_atual() AND f.codigo_objeto_custo IS NOT NULL
  UNION
  SELECT ocf.codigo_objeto_custo FROM orben_ger.objeto_custo_funcionario ocf
    JOIN orben_rh.funcionario f ON f.codigo_funcionario = ocf.codigo_funcionario
   WHERE upper(trim(f.username)) = orben.usuario_atual()
$$;

-- The figures of a request (warehouse 0 or null: the material's standard warehouse).
-- No row when the material has no active stock row there.
CREATE FUNCTION pkg_solicitacao_compra.indicadores(p_codigo_material numeric, p_codigo_almoxarifado numeric,
                                                   p_data timestamp without time zone, p_codigo_empresa numeric,
                                                   p_ano_solicitacao numeric, p_numero_solicitacao numeric)
RETURNS TABLE (estoque_atual numeric, estoque_minimo numeric, estoque_maximo numeric,
               consumo_atual numeric, consumo_anterior numeric, consumo_trimestral numeric,
               solicitacoes_pendentes numeric, ordens_pendentes numeric, preco_ultima_compra numeric)
LANGUAGE sql STABLE AS $$
  SELECT orben_mat.estoque_atual_almoxarifado(m.codigo_material, e.codigo_almoxarifado, orben.sysdate()),
         COALESCE(e.estoque_minimo, m.estoque_minimo),
         COALESCE(e.estoque_maximo, m.estoque_maximo),
         orben_mat.saidas(m.codigo_material, date_trunc('month', orben.sysdate()), orben.sysdate(), pa.codigo_empresa),
         orben_mat.saidas(m.codigo_material, date_trunc('month', orben.sysdate()) - interval '1 month',
                          date_trunc('month', orben.sysdate()) - interval '1 day', pa.codigo_empresa),
         COALESCE(pkg_solicitacao_compra.consumo_medio_trimestre(m.codigo_material, date_trunc('day', p_data),
                                                                 pa.codigo_empresa), 0),
         COALESCE(pkg_solicitacao_compra.quantidade_solicitacao(m.codigo_material, p_codigo_almoxarifado,
                                                                p_codigo_empresa, p_data,
                                                                p_ano_solicitacao, p_numero_solicitacao), 0),
         COALESCE(pkg_ordem_compra.quantidade_pendente(m.codigo_material, p_codigo_empresa), 0),
         COALESCE(pkg_solicitacao_compra.valor_ultima_compra(m.codigo_material, p_data, p_codigo_empresa), 0)
    FROM orben_mat.material m
    JOIN orben_mat.estoque e ON e.codigo_material = m.codigo_material AND e.ativo = 1
                            AND e.codigo_almoxarifado = COALESCE(NULLIF(p_codigo_almoxarifado, 0)::integer,
                                                                 m.codigo_almoxarifado)
    LEFT JOIN orben_mat.almoxarifado pa ON pa.codigo_almoxarifado = m.codigo_almoxarifado
   WHERE m.codigo_material = p_codigo_material::integer
$$;
