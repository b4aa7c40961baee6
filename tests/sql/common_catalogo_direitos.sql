-- Every right of the service roles (the working role orben_user, the web service's
-- orben_web, the mail service's orben_mail), given to them or to PUBLIC, on a table,
-- view, sequence or routine of the suite's schemas must be one that the allowed rights
-- (orben.direito_permitido, 198_direitos_permitidos.sql) list: a new object, or a new
-- right, without a decision fails here. The routines that run with their owner's rights
-- belong to orben_rotinas and pin their search_path.

SET search_path = pg_catalog, public;

-- The rights found in the catalog and not allowed, one row per role, object and right.
CREATE FUNCTION pg_temp.direitos_sem_decisao()
RETURNS TABLE (papel name, tipo text, objeto text, direito text)
LANGUAGE sql AS $$
  WITH papeis AS (SELECT oid, rolname FROM pg_roles WHERE rolname IN ('orben_user', 'orben_web', 'orben_mail')),
  esquemas AS (SELECT oid FROM pg_namespace
                WHERE nspname IN ('orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh','orben_ger',
                                  'orben_man','web_cotacao') OR nspname LIKE 'pkg\_%'),
  tabelas AS (
    SELECT r.rolname AS papel,
           CASE c.relkind WHEN 'S' THEN 'sequencia' WHEN 'v' THEN 'visao' WHEN 'm' THEN 'visao' ELSE 'tabela' END AS tipo,
           c.oid::regclass::text AS objeto, a.privilege_type AS direito
      FROM pg_class c
     CROSS JOIN LATERAL aclexplode(COALESCE(c.relacl, acldefault(CASE WHEN c.relkind = 'S' THEN 's'::"char"
                                                                      ELSE 'r'::"char" END, c.relowner))) a
      JOIN papeis r ON a.grantee IN (r.oid, 0)
     WHERE c.relnamespace IN (SELECT oid FROM esquemas) AND c.relkind IN ('r', 'p', 'v', 'm', 'S', 'f')),
  colunas AS (
    SELECT DISTINCT r.rolname, 'tabela', c.oid::regclass::text, a.privilege_type || ' (colunas)'
      FROM pg_class c
      JOIN pg_attribute att ON att.attrelid = c.oid AND att.attnum > 0 AND NOT att.attisdropped
     CROSS JOIN LATERAL aclexplode(att.attacl) a
      JOIN papeis r ON a.grantee IN (r.oid, 0)
     WHERE c.relnamespace IN (SELECT oid FROM esquemas) AND att.attacl IS NOT NULL
       AND NOT EXISTS (SELECT 1 FROM tabelas t WHERE t.papel = r.rolname AND t.objeto = c.oid::regclass::text
                                                 AND t.direito = a.privilege_type)),
  rotinas AS (
    SELECT r.rolname, 'rotina', p.oid::regprocedure::text, a.privilege_type
      FROM pg_proc p
     CROSS JOIN LATERAL aclexplode(COALESCE(p.proacl, acldefault('f'::"char", p.proowner))) a
      JOIN papeis r ON a.grantee IN (r.oid, 0)
     WHERE p.pronamespace IN (SELECT oid FROM esquemas)),
  todos AS (SELECT * FROM tabelas UNION SELECT * FROM colunas UNION SELECT * FROM rotinas)
  SELECT t.* FROM todos t
   WHERE NOT EXISTS (SELECT 1 FROM orben.direito_permitido d
                      WHERE d.papel = t.papel AND d.tipo = t.tipo AND d.objeto = t.objeto
                        AND t.direito = ANY (string_to_array(d.direitos, ',')))
   ORDER BY 1, 3, 4
$$;

-- A failure lists the rights found as rows of the allowed table (with every right the
-- role holds on the object), ready to be decided and added.
DO $$
DECLARE v_lista text;
BEGIN
  SELECT string_agg(format('(%L, %L, %L, %L),', d.papel, d.tipo, d.objeto,
                           (SELECT string_agg(x, ',' ORDER BY x)
                              FROM (SELECT unnest(string_to_array(p.direitos, ',')) UNION
                                    SELECT n.direito FROM pg_temp.direitos_sem_decisao() n
                                     WHERE n.papel = d.papel AND n.objeto = d.objeto) y(x))),
                    E'\n  ' ORDER BY d.papel, d.objeto) INTO v_lista
    FROM (SELECT DISTINCT papel, tipo, objeto FROM pg_temp.direitos_sem_decisao()) d
    LEFT JOIN orben.direito_permitido p ON p.papel = d.papel AND p.objeto = d.objeto;
  IF v_lista IS NOT NULL THEN
    RAISE EXCEPTION E'FAILED rights without a decision in orben.direito_permitido (198_direitos_permitidos.sql):\n  %', v_lista;
  END IF;
END $$;

-- The check sees what a new object brings: the working role's default rights on a new
-- table and its sequence, a routine, a right given to PUBLIC, a column right.
CREATE TABLE orben.tabela_sem_decisao (id serial, nome text);
CREATE FUNCTION orben.rotina_sem_decisao() RETURNS integer LANGUAGE sql AS 'SELECT 1';
GRANT EXECUTE ON FUNCTION orben.rotina_sem_decisao() TO PUBLIC;
GRANT SELECT ON orben.config_orben TO orben_web;
GRANT UPDATE (mensagem) ON orben.mensagem_restricao TO orben_mail;
SELECT test.assert_eq((SELECT string_agg(format('%s %s %s', papel, objeto, direito), '; ')
                         FROM pg_temp.direitos_sem_decisao()),
                      'orben_mail orben.mensagem_restricao UPDATE (colunas); '
                      || 'orben_mail orben.rotina_sem_decisao() EXECUTE; '
                      || 'orben_user orben.rotina_sem_decisao() EXECUTE; '
                      || 'orben_user orben.tabela_sem_decisao DELETE; '
                      || 'orben_user orben.tabela_sem_decisao INSERT; '
                      || 'orben_user orben.tabela_sem_decisao SELECT; '
                      || 'orben_user orben.tabela_sem_decisao UPDATE; '
                      || 'orben_user orben.tabela_sem_decisao_id_seq SELECT; '
                      || 'orben_user orben.tabela_sem_decisao_id_seq USAGE; '
                      || 'orben_web orben.config_orben SELECT; '
                      || 'orben_web orben.rotina_sem_decisao() EXECUTE',
                      'new objects and rights without a decision are found');
DROP TABLE orben.tabela_sem_decisao;
DROP FUNCTION orben.rotina_sem_decisao();
REVOKE SELECT ON orben.config_orben FROM orben_web;
REVOKE UPDATE (mensagem) ON orben.mensagem_restricao FROM orben_mail;

-- The routines that run with their owner's rights: owned by orben_rotinas, which does not
-- log in, holds no role beyond the statistics reader and is nobody's role; each pins its
-- search_path.
SELECT test.assert_eq((SELECT string_agg(p.oid::regprocedure::text, ', ' ORDER BY 1)
                         FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                        WHERE p.prosecdef AND p.proowner <> 'orben_rotinas'::regrole
                          AND (n.nspname IN ('orben','orben_mat','orben_fis','orben_fin','orben_ven','orben_rh',
                                             'orben_ger','orben_man','web_cotacao') OR n.nspname LIKE 'pkg\_%')),
                      NULL, 'every owner-rights routine belongs to orben_rotinas');
SELECT test.assert_eq((SELECT string_agg(p.oid::regprocedure::text, ', ' ORDER BY 1)
                         FROM pg_proc p
                        WHERE p.prosecdef AND p.proowner = 'orben_rotinas'::regrole
                          AND NOT EXISTS (SELECT 1 FROM unnest(p.proconfig) c WHERE c LIKE 'search\_path=%')),
                      NULL, 'each pins its search_path');
SELECT test.assert_true(p.prosecdef, 'owner-rights routine: ' || r)
  FROM (VALUES ('orben.id_sessao()'), ('orben.grava_log_orben(text,text,text)'),
               ('pkg_cotacao_compra_material.mudar_vencedor(bigint,bigint,integer,text)'),
               ('web_cotacao.grava_anexo(bytea,text,bytea)')) v(r)
  JOIN pg_proc p ON p.oid = v.r::regprocedure;
SELECT test.assert_eq((SELECT rolcanlogin OR rolsuper OR rolcreaterole OR rolcreatedb OR rolbypassrls
                         FROM pg_roles WHERE rolname = 'orben_rotinas'), false, 'the owner role is no login and no power');
SELECT test.assert_eq((SELECT string_agg(m.roleid::regrole::text, ',') FROM pg_auth_members m
                        WHERE m.member = 'orben_rotinas'::regrole), 'pg_read_all_stats', 'its only role');
SELECT test.assert_eq((SELECT count(*) FROM pg_auth_members m WHERE m.roleid = 'orben_rotinas'::regrole), 0::bigint,
                      'nobody is a member of it');
