-- Online accounting inconsistencies.
--
-- An accounting routine that finds a document it cannot account records each problem
-- with registra and then calls rejeita_contabilizacao, which commits the records and
-- raises the CTB_ONLINE error; the failed work is rolled back, the records stay. The
-- client's error handler then runs grava_inconsistencia, lists
-- orben_fis.inconsistencia_contabilizacao, and clears it with zera_inconsistencia and a
-- DELETE of that view. Everything is per session: these routines run with their owner's
-- rights and touch only the calling session's rows (and those of ended sessions).

CREATE FUNCTION pkg_inconsistencia_contabil.registra(p_codigo_empresa numeric, p_chave text,
                                                     p_especie text, p_documento text,
                                                     p_descricao_erro text)
RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  INSERT INTO orben_fis.inconsistencia_contabil_pendente
         (codigo_empresa, chave, especie, documento, descricao_erro)
  VALUES (p_codigo_empresa, p_chave, p_especie, p_documento,
          COALESCE(NULLIF(btrim(p_descricao_erro), ''), 'Inconsistência sem descrição'));
$$;

-- Commits what was registered and fails the accounting. Must be CALLed outside an
-- explicit transaction (a procedure can only commit there).
CREATE PROCEDURE pkg_inconsistencia_contabil.rejeita_contabilizacao(p_mensagem text)
LANGUAGE plpgsql AS $$
BEGIN
  COMMIT;
  RAISE EXCEPTION 'CTB_ONLINE: %', COALESCE(p_mensagem, 'Contabilização on-line com inconsistências.');
END $$;

-- Moves the session's registered inconsistencies into the list the client shows.
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  WITH movidas AS (
    DELETE FROM orben_fis.inconsistencia_contabil_pendente p
     WHERE p.sessao = orben.id_sessao()
    RETURNING p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro, p.id_inconsistencia)
  INSERT INTO orben_fis.inconsistencia_contabilizacao_sessao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM movidas ORDER BY id_inconsistencia;
END $$;

-- Forgets what the session registered and did not list, and what sessions that have
-- ended left behind.
CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  DELETE FROM orben_fis.inconsistencia_contabil_pendente p
   WHERE p.sessao = orben.id_sessao() OR NOT orben.sessao_ativa(p.sessao);
  DELETE FROM orben_fis.inconsistencia_contabilizacao_sessao s
   WHERE s.sessao <> orben.id_sessao() AND NOT orben.sessao_ativa(s.sessao);
END $$;
