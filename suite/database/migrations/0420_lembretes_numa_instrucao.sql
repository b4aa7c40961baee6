-- The reminders are queued by one statement over every due participation, no longer one
-- read and one message per participation (as in 188_lembrete_cotacao.sql).

CREATE OR REPLACE FUNCTION pkg_cotacao_compra.envia_lembretes() RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_agora timestamp with time zone := orben.agora();
  v_ids bigint[];
  v_participacoes bigint[];
  v_notificacoes bigint[];
BEGIN
  IF NOT pg_try_advisory_xact_lock(hashtext('pkg_cotacao_compra.envia_lembretes')) THEN
    RETURN 0;
  END IF;

  SELECT array_agg(x.id ORDER BY x.id) INTO v_ids
    FROM (SELECT cf.id_cotacao_compra_fornecedor AS id
            FROM orben_mat.cotacao_compra_fornecedor cf
            JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
           WHERE cf.id_cotacao_compra_fornecedor IN (SELECT d.id FROM pkg_cotacao_compra.lembretes_devidos(v_agora) d)
             FOR SHARE OF cf, c SKIP LOCKED) x;
  IF v_ids IS NULL THEN
    RETURN 0;
  END IF;

  -- Chosen again now that the rows are held: this statement sees every commit made
  -- before the locks were taken.
  WITH devidas AS (
    SELECT d.id, d.intervalo FROM pkg_cotacao_compra.lembretes_devidos(v_agora) d WHERE d.id = ANY (v_ids)
  ), reclamadas AS (
    INSERT INTO orben_mat.cotacao_compra_lembrete AS l
      (id_cotacao_compra_fornecedor, quantidade, ultimo_envio, intervalo)
    SELECT d.id, 1, v_agora, d.intervalo FROM devidas d ORDER BY d.id
    ON CONFLICT (id_cotacao_compra_fornecedor) DO UPDATE
       SET quantidade = l.quantidade + 1, ultimo_envio = excluded.ultimo_envio, intervalo = excluded.intervalo
     WHERE l.desativado = 0
       AND (l.ultimo_envio IS NULL OR l.ultimo_envio <= excluded.ultimo_envio - excluded.intervalo)
    RETURNING l.id_cotacao_compra_fornecedor AS id
  ), dados AS MATERIALIZED (
    SELECT cf.id_cotacao_compra_fornecedor AS id, c.prazo_resposta,
           p.ano_processo || '/' || p.numero_processo AS numero_processo, p.codigo_empresa,
           pkg_cotacao_compra.concatena_ordem_compra(p.ano_processo, p.numero_processo) AS ordens,
           COALESCE(NULLIF(f.nome_fantasia, ''), f.razao_social) AS razao_social_fornecedor, f.nome_vendedor,
           (SELECT string_agg(btrim(ee.email), ';' ORDER BY ee.id_entidade_email)
              FROM orben_ven.entidade_email ee
             WHERE ee.id_entidade = f.id_entidade AND ee.tipo_mail = 'CP' AND btrim(ee.email) <> '') AS destinatario,
           (SELECT btrim(pn.remetente_default) FROM orben.processo_notificacao pn
             WHERE pn.id_processo_notificacao = 2) AS remetente,
           e.razao_social AS razao_social_empresa,
           btrim(COALESCE(e.endereco, '') || ', ' || COALESCE(e.numero, '')) AS endereco_empresa,
           e.fone AS fone_empresa, comprador.nome AS nome_comprador, comprador.e_mail AS e_mail_comprador,
           pm.link_cotacao_web, pm.url_processo_web, t.assunto, t.mensagem,
           -- A web invitation's own address gets a fresh token, for the old one may have
           -- been lost with the message; others carry the company's link.
           CASE WHEN COALESCE(cf.formato_envio, 'W') = 'W' AND pm.utiliza_processo_web = 1
                     AND pm.url_processo_web IS NOT NULL
                THEN web_cotacao.novo_token() END AS token
      FROM reclamadas rc
      JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = rc.id
      JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
      JOIN orben_mat.processo_compra p
        ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
      JOIN orben_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
      JOIN orben_mat.parametro_materiais pm ON pm.codigo_empresa = p.codigo_empresa
      JOIN orben.auto_texto t ON t.id_auto_texto = pm.id_auto_texto_lembrete
      JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor
      LEFT JOIN LATERAL (SELECT en.nome, en.e_mail FROM orben_rh.funcionario fu
                           JOIN orben_ven.entidade en ON en.id_entidade = fu.id_entidade
                          WHERE upper(btrim(fu.username)) = upper(btrim(p.codigo_usuario))
                          LIMIT 1) comprador ON true
  ), com_link AS MATERIALIZED (
    SELECT d.*,
           CASE WHEN d.token IS NOT NULL
                     AND web_cotacao.emite_acesso(d.id, sha256(convert_to(d.token, 'UTF8')))
                THEN d.url_processo_web || d.token
                ELSE d.link_cotacao_web END AS link
      FROM dados d
  ), enviadas AS (
    INSERT INTO orben.notificacao (id_processo_notificacao, tipo, remetente, destinatario, assunto, mensagem,
                                   enviado, tabela, chave, codigo_empresa)
    SELECT 2, 'E', r.remetente, r.destinatario,
           btrim(regexp_replace(orben.substitui_variaveis(COALESCE(r.assunto, ''), v.nomes, v.valores), '[\r\n]+', ' ', 'g')),
           orben.substitui_variaveis(COALESCE(r.mensagem, ''), v.nomes, v.valores),
           0, 'ORBEN_MAT.COTACAO_COMPRA_FORNECEDOR', r.id::text, r.codigo_empresa
      FROM com_link r
     CROSS JOIN LATERAL
           (SELECT ARRAY['<NUMERO_PROCESSO>', '<NUMERO_ORDEM_COMPRA>', '<NOME_COMPRADOR>', '<E_MAIL_COMPRADOR>',
                         '<RAZAO_SOCIAL_EMPRESA>', '<ENDERECO_EMPRESA>', '<FONE_EMPRESA>',
                         '<RAZAO_SOCIAL_FORNECEDOR>', '<NOME_VENDEDOR>', '<PRAZO_RESPOSTA>', '<LINK_COTACAO>'] AS nomes,
                   ARRAY[r.numero_processo, r.ordens, r.nome_comprador, r.e_mail_comprador,
                         r.razao_social_empresa, r.endereco_empresa, r.fone_empresa,
                         r.razao_social_fornecedor, r.nome_vendedor,
                         to_char(r.prazo_resposta AT TIME ZONE orben.fuso_relogio(), 'DD/MM/YYYY HH24:MI'),
                         r.link] AS valores) v
     ORDER BY r.id
    RETURNING id_notificacao, chave
  )
  SELECT array_agg(en.chave::bigint), array_agg(en.id_notificacao) INTO v_participacoes, v_notificacoes
    FROM enviadas en;

  -- Rows inserted by the statement above are seen only by the next one.
  UPDATE orben_mat.cotacao_compra_lembrete l SET id_notificacao = u.id_notificacao
    FROM unnest(v_participacoes, v_notificacoes) AS u(id, id_notificacao)
   WHERE l.id_cotacao_compra_fornecedor = u.id;
  RETURN COALESCE(cardinality(v_participacoes), 0);
END $$;

