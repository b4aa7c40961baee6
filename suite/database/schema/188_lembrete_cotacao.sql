-- Reminders to suppliers who have not answered a quotation: the quotation's answer
-- deadline (with its change history), the company's reminder settings, each
-- participation's reminder record, and the routine the mail service runs on its timer
-- (or cron / pg_cron, see the README) to queue the reminders that are due.
--
-- A participation is reminded when it was invited (enviou_proposta), the supplier has not
-- finished (neither encerrada nor encerrada_web), the quotation has no winners, its
-- deadline is within the company's lead or past, reminders are not turned off for it and
-- its last reminder is older than the company's interval. The reminder goes the way the
-- invitation went: to the supplier's purchasing (CP) addresses, with the web link (a fresh
-- token) for a web invitation and the company's general link for an e-mail one; a printed
-- invitation gets no e-mail.

-- ---------------------------------------------------------------------------------------
-- The suite's clock as an instant
-- ---------------------------------------------------------------------------------------

-- The zone the suite's clock reads in: the administrator's, else the installation's.
CREATE FUNCTION orben.fuso_relogio() RETURNS text
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT COALESCE((SELECT r.fuso FROM orben.relogio_servidor r), orben.fuso_instalacao())
$$;

-- orben.sysdate() (offset included) as a point in time, for columns with a zone.
CREATE FUNCTION orben.agora() RETURNS timestamp with time zone
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT orben.sysdate() AT TIME ZONE orben.fuso_relogio()
$$;

-- ---------------------------------------------------------------------------------------
-- Settings and records
-- ---------------------------------------------------------------------------------------

-- The quotation's answer deadline. Empty until the first invitation goes out, which sets
-- the company's default; the buyer may change it on the quotation's header.
ALTER TABLE orben_mat.cotacao_compra ADD COLUMN prazo_resposta timestamp with time zone;

-- Per company: the default deadline in working days after the first invitation (0: none),
-- how long before the deadline reminders start, the least time between two reminders of
-- one participation, and the ready-made text of the reminder (empty: no reminders).
ALTER TABLE orben_mat.parametro_materiais
  ADD COLUMN dias_uteis_prazo_resposta smallint NOT NULL DEFAULT 3
    CONSTRAINT ck_parametro_materiais_dias_prazo CHECK (dias_uteis_prazo_resposta BETWEEN 0 AND 60),
  ADD COLUMN horas_antecedencia_lembrete integer NOT NULL DEFAULT 24
    CONSTRAINT ck_parametro_materiais_antecedencia CHECK (horas_antecedencia_lembrete >= 0),
  ADD COLUMN horas_intervalo_lembrete integer NOT NULL DEFAULT 24
    CONSTRAINT ck_parametro_materiais_intervalo CHECK (horas_intervalo_lembrete >= 1),
  ADD COLUMN id_auto_texto_lembrete integer;

-- Changes of a quotation's answer deadline, appended by the database (trigger below).
CREATE SEQUENCE orben_mat.sq_cotacao_compra_prazo_log;
CREATE TABLE orben_mat.cotacao_compra_prazo_log (
  id_cotacao_compra_prazo_log  bigint PRIMARY KEY DEFAULT nextval('orben_mat.sq_cotacao_compra_prazo_log'),
  id_cotacao_compra            bigint NOT NULL
                               CONSTRAINT fk_cotacao_compra_prazo_log_cotacao
                               REFERENCES orben_mat.cotacao_compra ON DELETE CASCADE,
  data_alteracao               timestamp without time zone NOT NULL DEFAULT orben.sysdate(),
  usuario                      varchar(60) NOT NULL DEFAULT orben.usuario_atual(),
  prazo_anterior               timestamp with time zone,
  prazo_atual                  timestamp with time zone
);
ALTER SEQUENCE orben_mat.sq_cotacao_compra_prazo_log
  OWNED BY orben_mat.cotacao_compra_prazo_log.id_cotacao_compra_prazo_log;
CREATE INDEX ix_cotacao_compra_prazo_log ON orben_mat.cotacao_compra_prazo_log (id_cotacao_compra);

-- One row per participation once it was reminded or its reminders were turned off:
-- how many went out, when the last one did (and the interval then in force, with which
-- a concurrent run checks this row's newest version), and the buyer's switch.
CREATE TABLE orben_mat.cotacao_compra_lembrete (
  id_cotacao_compra_fornecedor bigint PRIMARY KEY
                               CONSTRAINT fk_cotacao_compra_lembrete_participacao
                               REFERENCES orben_mat.cotacao_compra_fornecedor ON DELETE CASCADE,
  desativado                   smallint NOT NULL DEFAULT 0 CHECK (desativado IN (0, 1)),
  quantidade                   integer NOT NULL DEFAULT 0 CHECK (quantidade >= 0),
  ultimo_envio                 timestamp with time zone,
  intervalo                    interval,
  id_notificacao               bigint,   -- the last reminder queued (the queue may be purged)
  usuario_alteracao            varchar(60),
  data_alteracao               timestamp without time zone
);

-- ---------------------------------------------------------------------------------------
-- The deadline: its default and its history
-- ---------------------------------------------------------------------------------------

-- The default deadline of an invitation made at p_convite: that many working days of the
-- company later (pkg_financeiro.dia_util: no weekends, no holidays), at the same time of
-- day on the suite's clock. Empty when the company sets no default.
CREATE FUNCTION orben_mat.prazo_resposta_padrao(p_codigo_empresa integer, p_convite timestamp with time zone)
RETURNS timestamp with time zone
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_dias integer;
  v_local timestamp without time zone := p_convite AT TIME ZONE orben.fuso_relogio();
  v_dia date := v_local::date;
BEGIN
  SELECT pm.dias_uteis_prazo_resposta INTO v_dias
    FROM orben_mat.parametro_materiais pm WHERE pm.codigo_empresa = p_codigo_empresa;
  IF COALESCE(v_dias, 3) = 0 OR p_convite IS NULL THEN
    RETURN NULL;
  END IF;
  FOR i IN 1 .. COALESCE(v_dias, 3) LOOP
    v_dia := v_dia + 1;
    WHILE NOT pkg_financeiro.dia_util(p_codigo_empresa, v_dia) LOOP
      v_dia := v_dia + 1;
    END LOOP;
  END LOOP;
  RETURN (v_dia + (v_local - date_trunc('day', v_local))) AT TIME ZONE orben.fuso_relogio();
END $$;

-- The first invitation of a quotation gives it the company's default deadline.
CREATE FUNCTION orben_mat.tg_cotacao_prazo_resposta_padrao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  -- Only the moment of inviting: a deadline the buyer cleared stays cleared.
  IF TG_OP = 'UPDATE' AND OLD.enviou_proposta = 1 THEN
    RETURN NULL;
  END IF;
  UPDATE orben_mat.cotacao_compra c
     SET prazo_resposta = orben_mat.prazo_resposta_padrao(p.codigo_empresa, orben.agora())
    FROM orben_mat.processo_compra p
   WHERE c.id_cotacao_compra = NEW.id_cotacao_compra AND c.prazo_resposta IS NULL
     AND p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo;
  RETURN NULL;
END $$;

CREATE TRIGGER tg_cotacao_prazo_resposta_padrao
  AFTER INSERT OR UPDATE OF enviou_proposta ON orben_mat.cotacao_compra_fornecedor
  FOR EACH ROW
  WHEN (NEW.enviou_proposta = 1)
  EXECUTE FUNCTION orben_mat.tg_cotacao_prazo_resposta_padrao();

-- Who moved a deadline and when is the server's; with its owner's rights, as the other
-- history triggers (the working role only reads the history).
CREATE FUNCTION orben_mat.tg_cotacao_compra_prazo_log() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  INSERT INTO orben_mat.cotacao_compra_prazo_log (id_cotacao_compra, prazo_anterior, prazo_atual)
  VALUES (NEW.id_cotacao_compra, OLD.prazo_resposta, NEW.prazo_resposta);
  RETURN NULL;
END $$;

CREATE TRIGGER tg_cotacao_compra_prazo_log
  AFTER UPDATE OF prazo_resposta ON orben_mat.cotacao_compra
  FOR EACH ROW
  WHEN (OLD.prazo_resposta IS DISTINCT FROM NEW.prazo_resposta)
  EXECUTE FUNCTION orben_mat.tg_cotacao_compra_prazo_log();

CREATE TRIGGER tg_somente_inclusao BEFORE UPDATE OR DELETE ON orben_mat.cotacao_compra_prazo_log
  FOR EACH ROW EXECUTE FUNCTION orben.tg_somente_inclusao('orben_mat.cotacao_compra', 'id_cotacao_compra', '');
CREATE TRIGGER tg_somente_inclusao_truncate BEFORE TRUNCATE ON orben_mat.cotacao_compra_prazo_log
  FOR EACH STATEMENT EXECUTE FUNCTION orben.tg_somente_inclusao();

-- ---------------------------------------------------------------------------------------
-- The buyer's switch
-- ---------------------------------------------------------------------------------------

-- Turns a participation's reminders off (p_ativo false) or on again, recording who and
-- when. The working role reads the record but writes it only through here, so it cannot
-- reset the count or the time of the last reminder.
CREATE FUNCTION pkg_cotacao_compra.define_lembrete(p_id_cotacao_compra_fornecedor bigint, p_ativo boolean)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor
                  WHERE id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor) THEN
    RAISE EXCEPTION 'ORBEN-20361: Participação % não encontrada.', p_id_cotacao_compra_fornecedor;
  END IF;
  INSERT INTO orben_mat.cotacao_compra_lembrete AS l
    (id_cotacao_compra_fornecedor, desativado, usuario_alteracao, data_alteracao)
  VALUES (p_id_cotacao_compra_fornecedor, CASE WHEN p_ativo THEN 0 ELSE 1 END,
          orben.usuario_atual(), orben.sysdate())
  ON CONFLICT (id_cotacao_compra_fornecedor) DO UPDATE
     SET desativado = excluded.desativado, usuario_alteracao = excluded.usuario_alteracao,
         data_alteracao = excluded.data_alteracao;
END $$;

-- ---------------------------------------------------------------------------------------
-- The reminders
-- ---------------------------------------------------------------------------------------

-- The text with each placeholder replaced by its value, in the order given and without
-- regard to letter case, as the notification composer replaces them.
CREATE FUNCTION orben.substitui_variaveis(p_texto text, p_variaveis text[], p_valores text[])
RETURNS text
LANGUAGE plpgsql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v text := p_texto;
BEGIN
  FOR i IN 1 .. COALESCE(array_length(p_variaveis, 1), 0) LOOP
    v := regexp_replace(v, regexp_replace(p_variaveis[i], '([^A-Za-z0-9_ ])', '\\\1', 'g'),
                        replace(COALESCE(p_valores[i], ''), '\', '\\'), 'gi');
  END LOOP;
  RETURN v;
END $$;

-- A new web-quotation token as the token service makes them: 256 random bits in
-- base64url without padding (43 characters). gen_random_uuid() draws from the server's
-- strong random source; three of them (366 random bits) are condensed by SHA-256.
CREATE FUNCTION web_cotacao.novo_token() RETURNS text
LANGUAGE sql VOLATILE SET search_path = pg_catalog, pg_temp AS $$
  SELECT translate(rtrim(encode(sha256(uuid_send(gen_random_uuid()) || uuid_send(gen_random_uuid())
                                       || uuid_send(gen_random_uuid())), 'base64'), '='), '+/', '-_')
$$;

-- The participations due for a reminder at p_agora (see the top of this file), with the
-- least time their company leaves between two reminders.
CREATE FUNCTION pkg_cotacao_compra.lembretes_devidos(p_agora timestamp with time zone)
RETURNS TABLE (id bigint, intervalo interval)
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT cf.id_cotacao_compra_fornecedor AS id, make_interval(hours => pm.horas_intervalo_lembrete) AS intervalo
    FROM orben_mat.cotacao_compra_fornecedor cf
    JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
    JOIN orben_mat.processo_compra p
      ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
    JOIN orben_mat.parametro_materiais pm ON pm.codigo_empresa = p.codigo_empresa
    JOIN orben.auto_texto t ON t.id_auto_texto = pm.id_auto_texto_lembrete
    JOIN orben_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor
    LEFT JOIN orben_mat.cotacao_compra_lembrete l
      ON l.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
   WHERE cf.enviou_proposta = 1
     AND COALESCE(cf.encerrada, 0) = 0 AND COALESCE(cf.encerrada_web, 0) = 0
     AND COALESCE(cf.formato_envio, 'W') <> 'I'
     AND c.prazo_resposta <= p_agora + make_interval(hours => pm.horas_antecedencia_lembrete)
     AND NOT EXISTS (SELECT 1 FROM orben_mat.cotacao_compra_fornecedor o
                       JOIN orben_mat.cotacao_compra_material m
                         ON m.id_cotacao_compra_fornecedor = o.id_cotacao_compra_fornecedor
                      WHERE o.id_cotacao_compra = c.id_cotacao_compra AND m.vencedor = 1)
     AND COALESCE(l.desativado, 0) = 0
     AND (l.ultimo_envio IS NULL OR l.ultimo_envio <= p_agora - make_interval(hours => pm.horas_intervalo_lembrete))
     -- somewhere to send it, and someone to send it from
     AND EXISTS (SELECT 1 FROM orben_ven.entidade_email ee
                  WHERE ee.id_entidade = f.id_entidade AND ee.tipo_mail = 'CP' AND btrim(ee.email) <> '')
     AND NULLIF(btrim((SELECT pn.remetente_default FROM orben.processo_notificacao pn
                        WHERE pn.id_processo_notificacao = 2)), '') IS NOT NULL
$$;

-- Queues the reminders that are due (see the top of this file); returns how many.
--
-- Several mail services may run it at the same moment: one run at a time holds the
-- advisory lock, and another returns 0 at once. Each reminder is also claimed on its
-- participation's record, checked again on the newest version of that row (ON CONFLICT),
-- so no snapshot older than another run's commit can queue a second one. The
-- participations and quotations are held (FOR SHARE) from the choice to the commit: a
-- supplier finishing on the web or a buyer closing the offer or determining the winners
-- waits for this short transaction, and whatever they committed before is seen by the
-- statement that claims. Rows someone is changing this moment are skipped, for the next
-- run.
--
-- The claim, the messages and their web links are one statement over every due
-- participation; the records then point at their messages.
CREATE FUNCTION pkg_cotacao_compra.envia_lembretes() RETURNS integer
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

-- ---------------------------------------------------------------------------------------
-- Rights
-- ---------------------------------------------------------------------------------------

-- The working role reads the deadline's history and the reminder records, and turns
-- reminders off and on only through define_lembrete; the reminders themselves are queued
-- only by the mail service (or the administrator's scheduler, as a member of orben_mail).
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON orben_mat.cotacao_compra_prazo_log, orben_mat.cotacao_compra_lembrete
  FROM orben_user;
REVOKE EXECUTE ON FUNCTION pkg_cotacao_compra.envia_lembretes(), pkg_cotacao_compra.lembretes_devidos(timestamp with time zone),
                           web_cotacao.novo_token()
  FROM PUBLIC, orben_user;
GRANT USAGE ON SCHEMA pkg_cotacao_compra TO orben_mail;
GRANT EXECUTE ON FUNCTION pkg_cotacao_compra.envia_lembretes() TO orben_mail;

-- The routine's owner queues the reminders in the buyers' queue, which keeps every other
-- writer to its own rows (169_privilegios_notificacao.sql).
CREATE POLICY notificacao_lembrete_inclui ON orben.notificacao FOR INSERT TO orben_rotinas
  WITH CHECK (enviado = 0 AND data_envio IS NULL AND erro_envio IS NULL
              AND tabela = 'ORBEN_MAT.COTACAO_COMPRA_FORNECEDOR');
CREATE POLICY notificacao_lembrete_le ON orben.notificacao FOR SELECT TO orben_rotinas
  USING (tabela = 'ORBEN_MAT.COTACAO_COMPRA_FORNECEDOR');
