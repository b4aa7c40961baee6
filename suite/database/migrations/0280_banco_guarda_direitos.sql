-- The database guards its own invariants and rights (see the schema files named in each
-- part): the routines' owner role and the administrators' role, full zone names for the
-- clock, winners kept once orders exist, offer-line logs that outlive their lines,
-- append-only history, the attachment under the quotation's lock, the credit lock order,
-- the mail queue's row security, read-only views, the allowed rights, and every routine
-- that runs with its owner's rights handed to orben_rotinas.
-- migracao: altera orben.relogio_servidor, orben_mat.cotacao_compra_material_log

-- Roles (000_roles_schemas.sql) -------------------------------------------------------
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orben_rotinas') THEN
    CREATE ROLE orben_rotinas NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'orben_admin') THEN
    CREATE ROLE orben_admin NOLOGIN;
  END IF;
EXCEPTION WHEN duplicate_object OR unique_violation THEN
  NULL;
END $$;

-- Rewrites one routine's text where it holds a piece, which must be there: the routines
-- patched this way may have been changed by other upgrades, whose changes stay.
CREATE FUNCTION pg_temp.remenda(p_rotina regprocedure, p_de text, p_para text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE v_def text := pg_get_functiondef(p_rotina);
BEGIN
  IF position(p_de IN v_def) = 0 THEN
    RAISE EXCEPTION 'A rotina % não tem o trecho a alterar: %', p_rotina, p_de;
  END IF;
  EXECUTE replace(v_def, p_de, p_para);
END $$;

-- The clock: existing abbreviations become the full zone of their present meaning, then only
-- full names are taken (010_common.sql) ---------------------------------------------------
DO $$
DECLARE
  v_fuso text;
  v_desloc interval;
  v_novo text;
BEGIN
  -- What the abbreviation meant to a session of default settings, which is what the
  -- clock showed; a zone of that fixed offset keeps the clock where it was.
  SET LOCAL timezone_abbreviations = 'Default';
  SELECT fuso INTO v_fuso FROM orben.relogio_servidor WHERE fuso IS NOT NULL AND position('/' IN fuso) = 0;
  IF v_fuso IS NULL THEN
    RETURN;
  END IF;
  v_novo := CASE v_fuso WHEN 'EST5EDT' THEN 'America/New_York' WHEN 'CST6CDT' THEN 'America/Chicago'
                        WHEN 'MST7MDT' THEN 'America/Denver' WHEN 'PST8PDT' THEN 'America/Los_Angeles' END;
  IF v_novo IS NULL THEN
    v_desloc := COALESCE((SELECT a.utc_offset FROM pg_catalog.pg_timezone_abbrevs a WHERE a.abbrev = v_fuso),
                         (SELECT z.utc_offset FROM pg_catalog.pg_timezone_names z WHERE z.name = v_fuso));
    IF v_desloc IS NOT NULL AND extract(minute FROM v_desloc) = 0 THEN
      v_novo := 'Etc/GMT' || CASE WHEN v_desloc > interval '0' THEN '-' || extract(hour FROM v_desloc)::integer
                                  WHEN v_desloc < interval '0' THEN '+' || (-extract(hour FROM v_desloc))::integer
                                  ELSE '' END;
    ELSIF v_desloc IS NOT NULL THEN
      v_novo := (SELECT min(z.name) FROM pg_catalog.pg_timezone_names z
                  WHERE position('/' IN z.name) > 0 AND z.name NOT LIKE 'posix/%' AND NOT z.is_dst
                    AND z.utc_offset = v_desloc);
    END IF;
  END IF;
  -- With no zone of that meaning the clock goes back to the installation's zone.
  RAISE NOTICE 'Fuso do relógio do servidor: % passa a %.', v_fuso, COALESCE(v_novo, 'o da instalação');
  UPDATE orben.relogio_servidor SET fuso = v_novo;
END $$;

CREATE OR REPLACE FUNCTION orben.tg_relogio_servidor_fuso() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.fuso IS NOT NULL AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_timezone_names z
                                           WHERE z.name = NEW.fuso) THEN
    RAISE EXCEPTION 'ORBEN-20004: Fuso horário desconhecido: %.', NEW.fuso;
  END IF;
  IF position('/' IN NEW.fuso) = 0 THEN
    RAISE EXCEPTION 'ORBEN-20005: Informe o fuso horário pelo nome completo (por exemplo America/Sao_Paulo ou Etc/UTC), não %.', NEW.fuso;
  END IF;
  RETURN NEW;
END $$;

-- Offer-line logs outlive their lines and go with the quotation (100_purchasing_tables.sql)
ALTER TABLE orben_mat.cotacao_compra_material_log
  ADD COLUMN id_cotacao_compra bigint,
  ADD COLUMN id_cotacao_compra_fornecedor bigint,
  ADD COLUMN codigo_material integer;
UPDATE orben_mat.cotacao_compra_material_log l
   SET id_cotacao_compra = cf.id_cotacao_compra,
       id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor,
       codigo_material = cm.codigo_material
  FROM orben_mat.cotacao_compra_material cm
  JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
 WHERE cm.id_cotacao_compra_material = l.id_cotacao_compra_material;
ALTER TABLE orben_mat.cotacao_compra_material_log
  ALTER COLUMN id_cotacao_compra SET NOT NULL,
  DROP CONSTRAINT fk_cot_material_log_material,
  ADD CONSTRAINT fk_cot_material_log_cotacao FOREIGN KEY (id_cotacao_compra)
    REFERENCES orben_mat.cotacao_compra ON DELETE CASCADE;
CREATE INDEX ix_cot_material_log_cotacao ON orben_mat.cotacao_compra_material_log (id_cotacao_compra);

-- Winners stay once orders exist; the justification is the routines' own (120_*, 130_*)
CREATE FUNCTION pkg_cotacao_compra.trava_cotacao_sem_ordens(p_id_cotacao_compra bigint)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM pkg_cotacao_compra.trava_cotacao(p_id_cotacao_compra);
  IF EXISTS (SELECT 1 FROM orben_mat.cotacao_compra c
               JOIN orben_mat.ordem_compra o
                 ON o.ano_processo = c.ano_processo AND o.numero_processo = c.numero_processo
              WHERE c.id_cotacao_compra = p_id_cotacao_compra) THEN
    RAISE EXCEPTION 'ORBEN-20330: Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING HINT = 'orben:compra_fechada';
  END IF;
END $$;


SELECT pg_temp.remenda('pkg_cotacao_compra.apurar_vencedor(bigint, timestamp without time zone, text)',
  'PERFORM pkg_cotacao_compra.trava_cotacao(p_id_cotacao_compra);',
  'PERFORM pkg_cotacao_compra.trava_cotacao_sem_ordens(p_id_cotacao_compra);');
SELECT pg_temp.remenda('pkg_cotacao_compra.cancelar_apuracao_vencedor(bigint)',
  'PERFORM pkg_cotacao_compra.trava_cotacao(p_id_cotacao_compra);',
  'PERFORM pkg_cotacao_compra.trava_cotacao_sem_ordens(p_id_cotacao_compra);');
SELECT pg_temp.remenda('pkg_cotacao_compra_material.mudar_vencedor(bigint, bigint, integer, text)',
  'PERFORM pkg_cotacao_compra.trava_cotacao(p_id_cotacao_compra);',
  'PERFORM pkg_cotacao_compra.trava_cotacao_sem_ordens(p_id_cotacao_compra);');
SELECT pg_temp.remenda('pkg_cotacao_compra_material.adicionar_vencedor(bigint, integer, text)',
  'PERFORM pkg_cotacao_compra.trava_cotacao(p_id_cotacao_compra);',
  'PERFORM pkg_cotacao_compra.trava_cotacao_sem_ordens(p_id_cotacao_compra);');
ALTER PROCEDURE pkg_cotacao_compra_material.mudar_vencedor(bigint, bigint, integer, text)
  SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER PROCEDURE pkg_cotacao_compra_material.adicionar_vencedor(bigint, integer, text)
  SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
REVOKE EXECUTE ON FUNCTION pkg_cotacao_compra_material.grava_justificativa(bigint, integer, text, text, text)
  FROM PUBLIC, orben_user;

SELECT pg_temp.remenda('pkg_cotacao_compra.gerar_ordem_compra(integer, integer)',
  $r$  SELECT id_cotacao_compra INTO v_id_cotacao FROM orben_mat.cotacao_compra
   WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo;
$r$,
  $r$  SELECT id_cotacao_compra INTO v_id_cotacao FROM orben_mat.cotacao_compra
   WHERE ano_processo = p_ano_processo AND numero_processo = p_numero_processo;
  -- Under the lock the changes of winners take: the winners read below are final.
  IF v_id_cotacao IS NOT NULL THEN
    PERFORM pkg_cotacao_compra.trava_cotacao(v_id_cotacao);
  END IF;
$r$);

-- Offer-line log: lines coming in and going out, kept with the quotation (120_*) ---------
CREATE OR REPLACE FUNCTION orben_mat.tg_cotacao_compra_material_log() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_antes jsonb := CASE WHEN TG_OP = 'INSERT' THEN '{}'::jsonb ELSE to_jsonb(OLD) END;
  v_depois jsonb := CASE WHEN TG_OP = 'DELETE' THEN '{}'::jsonb ELSE to_jsonb(NEW) END;
  v_linha jsonb := CASE WHEN TG_OP = 'DELETE' THEN to_jsonb(OLD) ELSE to_jsonb(NEW) END;
  v_cotacao bigint;
  v_campo text;
BEGIN
  SELECT cf.id_cotacao_compra INTO v_cotacao
    FROM orben_mat.cotacao_compra_fornecedor cf
    JOIN orben_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
   WHERE cf.id_cotacao_compra_fornecedor = (v_linha ->> 'id_cotacao_compra_fornecedor')::bigint;
  IF v_cotacao IS NULL THEN
    RETURN NULL;
  END IF;
  FOREACH v_campo IN ARRAY ARRAY['quantidade_compra', 'codigo_unidade_medida', 'valor_unitario',
                                 'tipo_imposto', 'valor_imposto', 'percentual_icms',
                                 'valor_icms_st', 'valor_acrescimo', 'valor_desconto',
                                 'prazo_entrega', 'marca']
  LOOP
    -- A line coming in or going out counts only with the values a person types: its unit
    -- and tax kind are set with every new line.
    CONTINUE WHEN TG_OP <> 'UPDATE'
                  AND (v_campo IN ('codigo_unidade_medida', 'tipo_imposto')
                       OR COALESCE(v_linha ->> v_campo, '') = ''
                       OR (jsonb_typeof(v_linha -> v_campo) = 'number' AND (v_linha ->> v_campo)::numeric = 0));
    IF v_antes -> v_campo IS DISTINCT FROM v_depois -> v_campo THEN
      INSERT INTO orben_mat.cotacao_compra_material_log
        (id_cotacao_compra_material, id_cotacao_compra, id_cotacao_compra_fornecedor,
         codigo_material, nome_campo, valor_anterior, valor_atual)
      VALUES ((v_linha ->> 'id_cotacao_compra_material')::bigint, v_cotacao,
              (v_linha ->> 'id_cotacao_compra_fornecedor')::bigint,
              (v_linha ->> 'codigo_material')::integer, upper(v_campo),
              v_antes ->> v_campo, v_depois ->> v_campo);
    END IF;
  END LOOP;
  RETURN NULL;
END $$;


CREATE TRIGGER tg_cotacao_compra_material_log_entra_sai
  AFTER INSERT OR DELETE ON orben_mat.cotacao_compra_material
  FOR EACH ROW EXECUTE FUNCTION orben_mat.tg_cotacao_compra_material_log();

-- A participation that leaves the quotation takes its lines out first, while it still
-- names its quotation, so that their removal is logged (the foreign key's cascade would
-- remove them after the participation, when the quotation can no longer be told).
CREATE FUNCTION orben_mat.tg_cotacao_compra_fornecedor_sai() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM orben_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = OLD.id_cotacao_compra_fornecedor;
  RETURN OLD;
END $$;
CREATE TRIGGER tg_cotacao_compra_fornecedor_sai
  BEFORE DELETE ON orben_mat.cotacao_compra_fornecedor
  FOR EACH ROW EXECUTE FUNCTION orben_mat.tg_cotacao_compra_fornecedor_sai();

-- A log row written by hand (a fixture, an import) names its quotation, participation and
-- material from its line, as the trigger above does.
CREATE FUNCTION orben_mat.tg_cotacao_compra_material_log_origem() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.id_cotacao_compra IS NULL OR NEW.id_cotacao_compra_fornecedor IS NULL OR NEW.codigo_material IS NULL THEN
    SELECT COALESCE(NEW.id_cotacao_compra, cf.id_cotacao_compra),
           COALESCE(NEW.id_cotacao_compra_fornecedor, cm.id_cotacao_compra_fornecedor),
           COALESCE(NEW.codigo_material, cm.codigo_material)
      INTO NEW.id_cotacao_compra, NEW.id_cotacao_compra_fornecedor, NEW.codigo_material
      FROM orben_mat.cotacao_compra_material cm
      JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
     WHERE cm.id_cotacao_compra_material = NEW.id_cotacao_compra_material;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER tg_cotacao_compra_material_log_origem
  BEFORE INSERT ON orben_mat.cotacao_compra_material_log
  FOR EACH ROW EXECUTE FUNCTION orben_mat.tg_cotacao_compra_material_log_origem();


-- The credit lock order (170_creditos_baixa.sql) -----------------------------------------
CREATE FUNCTION pkg_financeiro.tg_trava_titulo_pagamento() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM 1 FROM orben_fin.titulo_pagar WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar FOR UPDATE;
  RETURN NEW;
END $$;
CREATE TRIGGER tg_pagamento_fatura_trava BEFORE INSERT OR UPDATE OF sequencial_titulo_pagar
  ON orben_fin.pagamento_fatura
  FOR EACH ROW EXECUTE FUNCTION pkg_financeiro.tg_trava_titulo_pagamento();

-- Titles before credits: the link's payment already locked its title.
CREATE FUNCTION pkg_financeiro.tg_trava_credito_vinculo() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM 1 FROM orben_fin.titulo_pagar t
    JOIN orben_fin.pagamento_fatura p ON p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   WHERE p.id_pagamento_fatura = NEW.id_pagamento_fatura
     FOR UPDATE OF t;
  PERFORM 1 FROM orben_fin.credito_pagar WHERE id_credito_pagar = NEW.id_credito_pagar FOR UPDATE;
  RETURN NEW;
END $$;
CREATE TRIGGER tg_credito_pagar_identificado_trava BEFORE INSERT OR UPDATE OF id_credito_pagar, id_pagamento_fatura
  ON orben_fin.credito_pagar_identificado
  FOR EACH ROW EXECUTE FUNCTION pkg_financeiro.tg_trava_credito_vinculo();


-- The attachment under the quotation's lock (185_web_cotacao.sql) ------------------------
SELECT pg_temp.remenda('web_cotacao.grava_anexo(bytea, text, bytea)',
  $r$    RETURN 'token';
  END IF;
  PERFORM 1 FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = v_id FOR UPDATE;
  v_bloqueio := web_cotacao.bloqueio(v_id);
  IF v_bloqueio IS NOT NULL THEN
    RETURN v_bloqueio;
  END IF;
  UPDATE orben_mat.cotacao_compra_fornecedor
     SET anexo$r$,
  $r$    RETURN 'token';
  END IF;
  PERFORM 1 FROM orben_mat.cotacao_compra c
    JOIN orben_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra
   WHERE cf.id_cotacao_compra_fornecedor = v_id
     FOR SHARE OF c;
  PERFORM 1 FROM orben_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = v_id FOR UPDATE;
  v_bloqueio := web_cotacao.bloqueio(v_id);
  IF v_bloqueio IS NOT NULL THEN
    RETURN v_bloqueio;
  END IF;
  UPDATE orben_mat.cotacao_compra_fornecedor
     SET anexo$r$);

-- Append-only history (187_historico_somente_inclusao.sql) -------------------------------
CREATE FUNCTION orben.tg_somente_inclusao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_dono_existe boolean;
BEGIN
  IF TG_OP = 'UPDATE' THEN
    IF TG_NARGS >= 3
       AND (to_jsonb(OLD) - TG_ARGV[2]::text) = (to_jsonb(NEW) - TG_ARGV[2]::text) THEN
      RETURN NEW;
    END IF;
  ELSIF TG_OP = 'DELETE' AND TG_NARGS >= 2 AND TG_ARGV[0] <> '' THEN
    -- Inside the cascade of the owner's deletion the owner is already gone.
    EXECUTE format('SELECT EXISTS (SELECT 1 FROM %s WHERE %I = CAST($1 AS %s))', TG_ARGV[0]::regclass, TG_ARGV[1],
                   (SELECT format_type(a.atttypid, a.atttypmod) FROM pg_catalog.pg_attribute a
                     WHERE a.attrelid = TG_ARGV[0]::regclass AND a.attname = TG_ARGV[1]))
       INTO v_dono_existe
      USING to_jsonb(OLD) ->> TG_ARGV[1];
    IF NOT v_dono_existe THEN
      RETURN OLD;
    END IF;
  END IF;
  RAISE EXCEPTION 'ORBEN-20331: Registros de auditoria e histórico não podem ser alterados nem excluídos (%.%).',
    TG_TABLE_SCHEMA, TG_TABLE_NAME
    USING ERRCODE = 'OR331';
END $$;

DO $$
DECLARE
  t record;
BEGIN
  FOR t IN SELECT * FROM (VALUES
      ('orben.log_orben',                          '',                          '',                  ''),
      ('orben_ger.historico_workflow',              '',                          '',                  ''),
      ('orben_mat.historico_bloqueio_material',     'orben_mat.material',        'codigo_material',   ''),
      ('orben_mat.hist_alt_cotacao_compra',         'orben_mat.cotacao_compra',  'id_cotacao_compra', ''),
      ('orben_mat.cotacao_compra_justificativa',    'orben_mat.cotacao_compra',  'id_cotacao_compra', ''),
      ('orben_mat.cotacao_compra_material_log',     'orben_mat.cotacao_compra',  'id_cotacao_compra', 'observacao'))
      v(tabela, dono, chave, alteravel)
  LOOP
    EXECUTE format('CREATE TRIGGER tg_somente_inclusao BEFORE UPDATE OR DELETE ON %s
                      FOR EACH ROW EXECUTE FUNCTION orben.tg_somente_inclusao(%L, %L, %L)',
                   t.tabela, t.dono, t.chave, t.alteravel);
    EXECUTE format('CREATE TRIGGER tg_somente_inclusao_truncate BEFORE TRUNCATE ON %s
                      FOR EACH STATEMENT EXECUTE FUNCTION orben.tg_somente_inclusao()', t.tabela);
  END LOOP;
END $$;

-- The mail queue (169_privilegios_notificacao.sql, 182_servico_email.sql) -----------------
-- (the mail service's rights are given again after the buyers', in the order a new
-- database has them)
REVOKE USAGE ON SCHEMA orben FROM orben_mail;
REVOKE ALL ON orben.notificacao, orben.notificacao_anexo FROM orben_mail;
REVOKE ALL ON orben.notificacao, orben.notificacao_anexo, orben.processo_notificacao, orben.auto_texto,
              orben_ven.entidade_email
  FROM orben_user;
GRANT SELECT, INSERT, DELETE ON orben.notificacao, orben.notificacao_anexo TO orben_user;
GRANT USAGE ON SEQUENCE orben.sq_notificacao, orben.sq_notificacao_anexo, orben_ven.sq_entidade_email TO orben_user;
GRANT SELECT ON orben.processo_notificacao, orben.auto_texto TO orben_user;
GRANT SELECT, INSERT ON orben_ven.entidade_email TO orben_user;
GRANT EXECUTE ON FUNCTION orben.tamanho_maximo_anexo_notificacao() TO orben_user;

GRANT USAGE ON SCHEMA orben, orben_ven TO orben_admin;
GRANT SELECT, INSERT, UPDATE, DELETE ON orben.processo_notificacao, orben.auto_texto, orben_ven.entidade_email
  TO orben_admin;
GRANT USAGE ON SEQUENCE orben.sq_auto_texto, orben_ven.sq_entidade_email TO orben_admin;

-- Who created a notification and when is the server's, whatever the writer says; a new
-- row waits to be sent.
CREATE FUNCTION orben.tg_notificacao_origem() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  NEW.usuario_criacao := orben.usuario_atual();
  NEW.data_criacao := orben.sysdate();
  RETURN NEW;
END $$;
CREATE TRIGGER tg_notificacao_origem BEFORE INSERT ON orben.notificacao
  FOR EACH ROW EXECUTE FUNCTION orben.tg_notificacao_origem();

ALTER TABLE orben.notificacao ENABLE ROW LEVEL SECURITY;
ALTER TABLE orben.notificacao_anexo ENABLE ROW LEVEL SECURITY;

CREATE POLICY notificacao_propria_le ON orben.notificacao FOR SELECT TO orben_user
  USING (usuario_criacao = orben.usuario_atual());
CREATE POLICY notificacao_propria_inclui ON orben.notificacao FOR INSERT TO orben_user
  WITH CHECK (usuario_criacao = orben.usuario_atual() AND enviado = 0
              AND data_envio IS NULL AND erro_envio IS NULL);
CREATE POLICY notificacao_propria_cancela ON orben.notificacao FOR DELETE TO orben_user
  USING (usuario_criacao = orben.usuario_atual() AND enviado = 0);

-- An attachment is reached through its notification (whose own policies apply inside).
CREATE POLICY notificacao_anexo_proprio_le ON orben.notificacao_anexo FOR SELECT TO orben_user
  USING (EXISTS (SELECT 1 FROM orben.notificacao n WHERE n.id_notificacao = notificacao_anexo.id_notificacao));
CREATE POLICY notificacao_anexo_proprio_inclui ON orben.notificacao_anexo FOR INSERT TO orben_user
  WITH CHECK (EXISTS (SELECT 1 FROM orben.notificacao n
                       WHERE n.id_notificacao = notificacao_anexo.id_notificacao AND n.enviado = 0));
CREATE POLICY notificacao_anexo_proprio_cancela ON orben.notificacao_anexo FOR DELETE TO orben_user
  USING (EXISTS (SELECT 1 FROM orben.notificacao n
                  WHERE n.id_notificacao = notificacao_anexo.id_notificacao AND n.enviado = 0));

GRANT USAGE ON SCHEMA orben TO orben_mail;
GRANT SELECT ON orben.notificacao, orben.notificacao_anexo TO orben_mail;
GRANT UPDATE (enviado, data_envio, erro_envio) ON orben.notificacao TO orben_mail;
CREATE POLICY notificacao_servico_le ON orben.notificacao FOR SELECT TO orben_mail USING (true);
CREATE POLICY notificacao_servico_marca ON orben.notificacao FOR UPDATE TO orben_mail USING (true) WITH CHECK (true);
CREATE POLICY notificacao_anexo_servico_le ON orben.notificacao_anexo FOR SELECT TO orben_mail USING (true);

-- Views read only but those meant to be written; routines nobody's unless given (190_*) ----
-- Views: read only, but those meant to be written ----------------------------------------
DO $$
DECLARE v regclass;
BEGIN
  FOR v IN SELECT c.oid::regclass FROM pg_catalog.pg_class c
             JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
            WHERE c.relkind = 'v'
              AND (n.nspname IN ('orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh',
                                 'orben_ger','orben_man') OR n.nspname LIKE 'pkg\_%')
  LOOP
    EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER ON %s FROM orben_user', v);
  END LOOP;
END $$;
GRANT SELECT, INSERT, UPDATE, DELETE ON orben.clausula_in, orben.orben_session TO orben_user;
GRANT SELECT, DELETE ON orben_fis.inconsistencia_contabilizacao TO orben_user;
GRANT SELECT, UPDATE ON orben_ven.v_entidade TO orben_user;

-- Routines: nobody runs one unless given it (functions are everyone's by default); the
-- working role was given every routine of the suite's schemas when it was made, but those
-- the routines keep to themselves (pkg_cotacao_compra_material.grava_justificativa).
DO $$
DECLARE f regprocedure;
BEGIN
  FOR f IN SELECT p.oid::regprocedure
             FROM pg_catalog.pg_proc p
             JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace
            WHERE n.nspname IN ('orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh',
                                'orben_ger','orben_man') OR n.nspname LIKE 'pkg\_%'
  LOOP
    EXECUTE format('REVOKE EXECUTE ON ROUTINE %s FROM PUBLIC', f);
  END LOOP;
END $$;

-- The allowed rights (198_direitos_permitidos.sql) ---------------------------------------
CREATE TABLE orben.direito_permitido (
  papel    name NOT NULL CHECK (papel IN ('orben_user', 'orben_web', 'orben_mail')),
  tipo     text NOT NULL CHECK (tipo IN ('tabela', 'visao', 'sequencia', 'rotina')),
  objeto   text NOT NULL,
  direitos text NOT NULL,
  PRIMARY KEY (papel, objeto)
);
REVOKE ALL ON orben.direito_permitido FROM orben_user;

INSERT INTO orben.direito_permitido (papel, tipo, objeto, direitos) VALUES
  ('orben_mail', 'rotina', 'orben.fuso_instalacao()', 'EXECUTE'),
  ('orben_mail', 'rotina', 'orben.sysdate()', 'EXECUTE'),
  ('orben_mail', 'tabela', 'orben.notificacao', 'SELECT,UPDATE (colunas)'),
  ('orben_mail', 'tabela', 'orben.notificacao_anexo', 'SELECT'),
  ('orben_mail', 'tabela', 'orben.notificacao_envio', 'INSERT,SELECT,UPDATE'),
  ('orben_mail', 'tabela', 'orben.relogio_servidor', 'SELECT'),
  ('orben_user', 'rotina', 'orben.avisa_notificacao()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.cnpj_valido(text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.cpf_valido(text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.digito_verificador(text,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.formata_cnpj(text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.formata_cpf(text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.fuso_instalacao()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.grava_log_orben(text,text,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.id_sessao()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.limpa_sessoes_encerradas()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.permissao_empresa(numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.sessao_ativa(text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.set_nls_parameters()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.so_numero(text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.sysdate()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.tamanho_maximo_anexo_notificacao()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.tg_notificacao_origem()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.tg_relogio_servidor_fuso()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.tg_somente_inclusao()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben.usuario_atual()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_fin.valor_indice(numeric,timestamp without time zone)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.codigo_situacao_compra(integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.descricao_situacao_compra(integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.estoque_atual(numeric,timestamp without time zone,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.estoque_atual_almoxarifado(numeric,numeric,timestamp without time zone)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.f_condicao_pagamento(integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.f_fator_conversao_compra(numeric,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.nome_material(numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.saidas(numeric,timestamp without time zone,timestamp without time zone,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.situacao_fornecedor(numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.situacao_ordens_compra(integer,integer,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.situacao_processo_compra(integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_condicao_pagamento_item_percentual()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_conversao_unidade_estoque()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_cotacao_compra_fornecedor_sai()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_cotacao_compra_material_log()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_cotacao_compra_material_log_origem()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_hist_alt_cotacao_compra()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_item_entrada_estoque()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_movimento_estoque_imutavel()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_movimento_estoque_saldo()', 'EXECUTE'),
  ('orben_user', 'rotina', 'orben_mat.tg_ordem_compra_previsao()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_conta_contabil.possui_filhos(numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.alterar_ordem_compra(integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.apurar_vencedor(bigint,timestamp without time zone,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.cancelar_apuracao_vencedor(bigint)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.concatena_ordem_compra(integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.excluir_ordem_compra(integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.gera_parcelas(integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.gerar_ordem_compra(integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.liberar_ordem_compra(integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.parte_oferta(numeric,text,numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.previsao_entrega(text,integer,timestamp without time zone,timestamp without time zone,timestamp without time zone)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.trava_cotacao(bigint)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.trava_cotacao_sem_ordens(bigint)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.utiliza_normativa_brc(bigint)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra.valor_convertido(numeric,integer,timestamp without time zone,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_fornecedor.atualiza_contato_fornecedor(integer,text,text,text,text,text,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_fornecedor.homologacao_brc_vigente(integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_fornecedor.homologado_brc(integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_fornecedor.insere_fornecedor(bigint,integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_fornecedor.recalcula_totais(bigint)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_fornecedor.reorganiza_ordem(bigint)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.adicionar_vencedor(bigint,integer,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.converte_quantidade(integer,numeric,text,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.exclui_solicitacao(bigint,integer,integer,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.gera_cotacao_material(bigint,text,bigint)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.grava_observacao_log(bigint,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.inclui_solicitacoes(bigint,integer[],integer[])', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.mudar_vencedor(bigint,bigint,integer,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.quantidade_solicitada(bigint,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.retorna_unidade_cotacao(bigint,integer,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.solicitacao_pendente(orben_mat.solicitacao_compra)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.trava_para_solicitacoes(bigint)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_cotacao_compra_material.vencedores(bigint,integer)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_erro.mensagem_erro(text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_erro.nome_tabela(text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.atualiza_identificacao_credito(numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.confere_creditos(integer[],boolean)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.confere_titulos(integer[],boolean)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.dia_util(numeric,date)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.figuras_titulo(numeric,timestamp without time zone)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.tg_credito_pagar_identificado()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.tg_credito_pagar_valor()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.tg_pagamento_fatura()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.tg_trava_credito_vinculo()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.tg_trava_titulo_pagamento()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.valor_pendente_credito(numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_financeiro.vencimento_prorrogado(numeric,timestamp without time zone)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_inconsistencia_contabil.grava_inconsistencia()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_inconsistencia_contabil.registra(numeric,text,text,text,text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_inconsistencia_contabil.rejeita_contabilizacao(text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_inconsistencia_contabil.zera_inconsistencia()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_orben.get_empresa()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_orben.get_no_delete()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_orben.get_no_insert()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_orben.get_no_update()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_orben.get_tela()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_orben.permissao_atual()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_orben.set_empresa(numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_orben.set_tela(text)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_ordem_compra.quantidade_pendente(numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.classificacao_conta(numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.consumo_medio_trimestre(numeric,timestamp without time zone,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.conta_da_empresa(numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.conta_estoque(numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.contas_permitidas(numeric,numeric,numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.indicadores(numeric,numeric,timestamp without time zone,numeric,numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.material_bloqueado(numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.material_solicitavel(numeric,numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.objetos_custo_usuario()', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.observacao(numeric,numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.ordem_compra(numeric,numeric,numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.quantidade_solicitacao(numeric,numeric,numeric,timestamp without time zone,numeric,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_solicitacao_compra.valor_ultima_compra(numeric,timestamp without time zone,numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_titulo_pagar.valor_aberto(numeric)', 'EXECUTE'),
  ('orben_user', 'rotina', 'pkg_titulo_pagar.valor_aberto(numeric,timestamp without time zone,numeric)', 'EXECUTE'),
  ('orben_user', 'sequencia', 'orben.log_orben_id_log_orben_seq', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben.permissao_tela_id_permissao_tela_seq', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben.sq_auto_texto', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben.sq_notificacao', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben.sq_notificacao_anexo', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_fin.feriado_id_feriado_seq', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_fin.sq_credito_pagar', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_fin.sq_credito_pagar_identificado', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_fin.sq_pagamento_fatura', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_fin.sq_titulo_pagar', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_fis.inconsistencia_contabil_pendente_id_inconsistencia_seq', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_fis.inconsistencia_contabilizacao_sessao_id_inconsistencia_seq', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_ger.sq_historico_workflow', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_man.sq_ordem_servico', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.alcada_especial_id_alcada_especial_seq', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.alcada_id_alcada_seq', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.historico_bloqueio_material_id_historico_bloqueio_seq', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.solicitacao_compra_id_solicitacao_compra_seq', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_aprovacao_ordem_compra', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_brc_homolog_fornec_material', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_brc_homolog_fornecedor', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_condicao_pagamento_compra', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_condicao_pagamento_compra_i', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_contrato_fornecedor', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_contrato_fornecedor_item', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_cotacao_compra', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_cotacao_compra_forma_pagar', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_cotacao_compra_fornecedor', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_cotacao_compra_justificativa', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_cotacao_compra_material', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_cotacao_compra_material_log', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_hist_alt_cotacao_compra', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_item_compra', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_item_entrada', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_local_entrega', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_movimento_estoque', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_nota_devolucao', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_nota_entrada', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_nota_saida', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_numero_ordem_compra', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_numero_processo_compra', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_param_cotacao_participante', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_parametro_materiais', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_sequencial_ordem_compra', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_solicitacao_compra', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_mat.sq_solicitacao_compra_anexos', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_ven.sq_entidade', 'SELECT,USAGE'),
  ('orben_user', 'sequencia', 'orben_ven.sq_entidade_email', 'SELECT,USAGE'),
  ('orben_user', 'tabela', 'orben.auto_texto', 'SELECT'),
  ('orben_user', 'tabela', 'orben.config_orben', 'SELECT'),
  ('orben_user', 'tabela', 'orben.log_orben', 'SELECT'),
  ('orben_user', 'tabela', 'orben.mensagem_restricao', 'SELECT'),
  ('orben_user', 'tabela', 'orben.migracao', 'SELECT'),  -- the upgrades' record (tools/migrar.sh)
  ('orben_user', 'tabela', 'orben.notificacao', 'DELETE,INSERT,SELECT'),
  ('orben_user', 'tabela', 'orben.notificacao_anexo', 'DELETE,INSERT,SELECT'),
  ('orben_user', 'tabela', 'orben.permissao_tela', 'SELECT'),
  ('orben_user', 'tabela', 'orben.processo_notificacao', 'SELECT'),
  ('orben_user', 'tabela', 'orben.relogio_servidor', 'SELECT'),
  ('orben_user', 'tabela', 'orben.usuario_empresa', 'SELECT'),
  ('orben_user', 'tabela', 'orben_fin.cidade', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.cliente', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.credito_pagar', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.credito_pagar_identificado', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.especie_titulo', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.feriado', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.indice', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.indice_valor', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.pagamento_fatura', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.parametros', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.representante', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.tipo_baixa', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fin.titulo_pagar', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fis.conta_contabil', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fis.conta_contabil_objeto_custo', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_fis.empresa', 'SELECT (colunas)'),
  ('orben_user', 'tabela', 'orben_fis.filial', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_ger.empenho', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_ger.historico_workflow', 'SELECT'),
  ('orben_user', 'tabela', 'orben_ger.objeto_custo', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_ger.objeto_custo_funcionario', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_man.ordem_servico', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.alcada', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.alcada_especial', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.almoxarifado', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.aprovacao_ordem_compra', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.brc_homolog_fornec_material', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.brc_homolog_fornecedor', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.brc_tipo_material', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.condicao_pagamento_compra', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.condicao_pagamento_compra_item', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.contrato_fornecedor', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.contrato_fornecedor_item', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.conversao_unidade', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.cotacao_compra', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.cotacao_compra_forma_pagar', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.cotacao_compra_fornecedor', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.cotacao_compra_justificativa', 'SELECT'),
  ('orben_user', 'tabela', 'orben_mat.cotacao_compra_material', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.cotacao_compra_material_log', 'SELECT'),
  ('orben_user', 'tabela', 'orben_mat.endereco_almoxarifado', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.estoque', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.familia', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.forma_pagamento', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.fornecedor', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.grupo', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.grupo_conta_contabil', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.grupo_fornecedor', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.grupo_objeto_empenho', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.grupo_usuario', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.hist_alt_cotacao_compra', 'SELECT'),
  ('orben_user', 'tabela', 'orben_mat.historico_bloqueio_material', 'SELECT'),
  ('orben_user', 'tabela', 'orben_mat.identificacao', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.item_compra', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.item_entrada', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.local_entrega', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.material', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.material_fornecedor', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.movimento_estoque', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.nota_devolucao', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.nota_entrada', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.nota_saida', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.ordem_compra', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.ordem_compra_entregue', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.pagamento_compra', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.parametro_cotacao_participante', 'SELECT'),
  ('orben_user', 'tabela', 'orben_mat.parametro_materiais', 'SELECT'),
  ('orben_user', 'tabela', 'orben_mat.participante_compra', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.processo_compra', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.saldo_estoque', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.solicitacao_compra', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.solicitacao_compra_anexos', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_mat.unidade_medida', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_rh.funcionario', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_ven.entidade', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_ven.entidade_email', 'INSERT,SELECT'),
  ('orben_user', 'tabela', 'orben_ven.relacionamento_entidade', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_ven.tipo_entidade', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'tabela', 'orben_ven.transportadora', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'visao', 'orben.all_users', 'SELECT'),
  ('orben_user', 'visao', 'orben.clausula_in', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'visao', 'orben.empresas_permitidas', 'SELECT'),
  ('orben_user', 'visao', 'orben.orben_session', 'DELETE,INSERT,SELECT,UPDATE'),
  ('orben_user', 'visao', 'orben_fis.inconsistencia_contabilizacao', 'DELETE,SELECT'),
  ('orben_user', 'visao', 'orben_mat.v_almoxarifado', 'SELECT'),
  ('orben_user', 'visao', 'orben_mat.v_brc_homolog_forncedor', 'SELECT'),
  ('orben_user', 'visao', 'orben_mat.v_conversao_unidade', 'SELECT'),
  ('orben_user', 'visao', 'orben_mat.v_historico_consumo_compra', 'SELECT'),
  ('orben_user', 'visao', 'orben_mat.v_processo_compra', 'SELECT'),
  ('orben_user', 'visao', 'orben_mat.v_solicitacao_compra_aberto', 'SELECT'),
  ('orben_user', 'visao', 'orben_ven.v_entidade', 'SELECT,UPDATE'),
  ('orben_web', 'rotina', 'web_cotacao.emite_acesso(bigint,bytea)', 'EXECUTE'),
  ('orben_web', 'rotina', 'web_cotacao.grava(bytea,jsonb,jsonb,boolean)', 'EXECUTE'),
  ('orben_web', 'rotina', 'web_cotacao.grava_anexo(bytea,text,bytea)', 'EXECUTE'),
  ('orben_web', 'rotina', 'web_cotacao.oferta(bytea)', 'EXECUTE');

-- The owner of the routines that run with their owner's rights (199_dono_rotinas.sql) -----
GRANT pg_read_all_stats TO orben_rotinas;

DO $$
DECLARE
  s text;
  f record;
BEGIN
  FOR s IN SELECT n.nspname FROM pg_catalog.pg_namespace n
            WHERE n.nspname IN ('orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh',
                                'orben_ger','orben_man','web_cotacao')
               OR n.nspname LIKE 'pkg\_%'
  LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO orben_rotinas', s);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO orben_rotinas', s);
    EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO orben_rotinas', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO orben_rotinas', s);
    EXECUTE format('GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA %I TO orben_rotinas', s);
    -- and what the loading role makes there later (upgrades)
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I
                      GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO orben_rotinas', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT ON SEQUENCES TO orben_rotinas', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT EXECUTE ON FUNCTIONS TO orben_rotinas', s);
  END LOOP;

  FOR f IN SELECT p.oid::regprocedure AS rotina,
                  EXISTS (SELECT 1 FROM unnest(p.proconfig) c WHERE c LIKE 'search\_path=%') AS caminho_fixo
             FROM pg_catalog.pg_proc p
             JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace
            WHERE p.prosecdef
              AND (n.nspname IN ('orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh',
                                 'orben_ger','orben_man','web_cotacao') OR n.nspname LIKE 'pkg\_%')
  LOOP
    IF NOT f.caminho_fixo THEN
      RAISE EXCEPTION 'A rotina % roda com os direitos do seu dono e não fixa o search_path.', f.rotina;
    END IF;
    EXECUTE format('ALTER ROUTINE %s OWNER TO orben_rotinas', f.rotina);
  END LOOP;
END $$;
