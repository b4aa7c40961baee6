-- Online accounting inconsistencies: recorded by a failing accounting in its own
-- session, they survive the failure, are listed once and cleared, and no other session
-- sees them.

SELECT dblink_connect('contabil', test.conninfo());
SELECT * FROM dblink('contabil', $$SELECT pkg_inconsistencia_contabil.registra(1, 'NE-5001', 'NE', '5001', 'Conta contábil do fornecedor não informada')::text$$) t(x text);
SELECT * FROM dblink('contabil', $$SELECT pkg_inconsistencia_contabil.registra(1, 'NE-5001', 'NE', '5001', '')::text$$) t(x text);
CREATE TEMP TABLE falha AS
  SELECT dblink_exec('contabil', $$CALL pkg_inconsistencia_contabil.rejeita_contabilizacao('Nota 5001 não contabilizada')$$, false) AS r,
         dblink_error_message('contabil') AS msg;
SELECT test.assert_true((SELECT msg FROM falha) LIKE '%CTB_ONLINE: Nota 5001 não contabilizada%', 'the accounting fails with the marker');
SELECT test.assert_eq((SELECT n FROM dblink('contabil', 'SELECT count(*) FROM orben_fis.inconsistencia_contabilizacao') t(n bigint)),
                      0::bigint, 'nothing listed before recording');
SELECT * FROM dblink('contabil', 'SELECT pkg_inconsistencia_contabil.grava_inconsistencia()::text') t(x text);
SELECT test.assert_eq((SELECT string_agg(x, ' | ') FROM dblink('contabil',
                         'SELECT codigo_empresa || '';'' || especie || '';'' || documento || '';'' || descricao_erro FROM orben_fis.inconsistencia_contabilizacao ORDER BY data, especie')
                         t(x text)),
                      '1;NE;5001;Conta contábil do fornecedor não informada | 1;NE;5001;Inconsistência sem descrição',
                      'the failure''s inconsistencies are listed in its session');
SELECT test.assert_eq((SELECT count(*) FROM orben_fis.inconsistencia_contabilizacao), 0::bigint, 'other sessions see none');
DELETE FROM orben_fis.inconsistencia_contabilizacao;
SELECT test.assert_eq((SELECT count(*) FROM orben_fis.inconsistencia_contabilizacao_sessao), 2::bigint,
                      'another session''s clearing leaves them');
SELECT * FROM dblink('contabil', 'SELECT pkg_inconsistencia_contabil.grava_inconsistencia()::text') t(x text);
SELECT test.assert_eq((SELECT n FROM dblink('contabil', 'SELECT count(*) FROM orben_fis.inconsistencia_contabilizacao') t(n bigint)),
                      2::bigint, 'recording twice lists them once');
SELECT * FROM dblink('contabil', 'SELECT pkg_inconsistencia_contabil.zera_inconsistencia()::text') t(x text);
SELECT dblink_exec('contabil', 'DELETE FROM orben_fis.inconsistencia_contabilizacao');
SELECT test.assert_eq((SELECT count(*) FROM orben_fis.inconsistencia_contabilizacao_sessao)
                      + (SELECT count(*) FROM orben_fis.inconsistencia_contabil_pendente), 0::bigint, 'cleared');

-- Recording with nothing registered lists nothing; what an ended session left is cleared.
SELECT * FROM dblink('contabil', $$SELECT pkg_inconsistencia_contabil.registra(2, 'X', 'NS', '1', 'deixada para trás')::text$$) t(x text);
SELECT dblink_disconnect('contabil');
SELECT pg_sleep(0.2);
SELECT pkg_inconsistencia_contabil.grava_inconsistencia();
SELECT test.assert_eq((SELECT count(*) FROM orben_fis.inconsistencia_contabilizacao), 0::bigint, 'nothing of this session');
SELECT pkg_inconsistencia_contabil.zera_inconsistencia();
SELECT test.assert_eq((SELECT count(*) FROM orben_fis.inconsistencia_contabil_pendente), 0::bigint, 'left-overs of ended sessions cleared');
