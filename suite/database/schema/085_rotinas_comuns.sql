-- Common routines of the suite: the session's company and screen permissions
-- (pkg_orben), the session's conventions, company permissions, document-number helpers
-- and the translation of database errors into sentences for the user (pkg_erro).
--
-- Codes arrive as numeric (the clients bind numbers so); routines cast them to the
-- columns' own types before comparing, so that the indexes serve.

-- ---------------------------------------------------------------------------------------
-- pkg_orben: the session's company and permissions
-- ---------------------------------------------------------------------------------------

-- Makes a company the session's current company. Kept in a session setting: it lasts
-- until the session ends or another company is set (a transaction rolled back after
-- setting it undoes the change, as with any setting).
CREATE FUNCTION pkg_orben.set_empresa(p_codigo_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF p_codigo_empresa IS NULL OR p_codigo_empresa <> trunc(p_codigo_empresa) THEN
    RAISE EXCEPTION 'ORBEN-20001: Código de empresa inválido: %.', COALESCE(p_codigo_empresa::text, 'vazio');
  END IF;
  IF NOT EXISTS (SELECT 1 FROM orben_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa::integer) THEN
    RAISE EXCEPTION 'ORBEN-20002: Empresa % não cadastrada.', p_codigo_empresa::integer;
  END IF;
  PERFORM set_config('orben.empresa', p_codigo_empresa::integer::text, false);
END $$;

-- The session's current company; 1 (the suite's default company) while none was set.
CREATE FUNCTION pkg_orben.get_empresa() RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(NULLIF(current_setting('orben.empresa', true), '')::integer, 1)
$$;

-- The screen the session is working on; the permission flags answer for it.
CREATE FUNCTION pkg_orben.set_tela(p_tela text) RETURNS void
LANGUAGE sql AS $$ SELECT set_config('orben.tela', COALESCE(p_tela, ''), false); $$;

CREATE FUNCTION pkg_orben.get_tela() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT NULLIF(current_setting('orben.tela', true), '') $$;

-- The denial row that applies to the session's user on the current screen: the screen's
-- own row, else the user's row for every screen.
CREATE FUNCTION pkg_orben.permissao_atual() RETURNS orben.permissao_tela
LANGUAGE sql STABLE AS $$
  SELECT p.*
    FROM orben.permissao_tela p
   WHERE p.usuario = orben.usuario_atual()
     AND (p.tela IS NULL OR upper(p.tela) = upper(pkg_orben.get_tela()))
   ORDER BY (p.tela IS NULL)
   LIMIT 1
$$;

CREATE FUNCTION pkg_orben.get_no_insert() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT COALESCE((pkg_orben.permissao_atual()).no_insert, 0)::integer $$;
CREATE FUNCTION pkg_orben.get_no_update() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT COALESCE((pkg_orben.permissao_atual()).no_update, 0)::integer $$;
CREATE FUNCTION pkg_orben.get_no_delete() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT COALESCE((pkg_orben.permissao_atual()).no_delete, 0)::integer $$;

-- 1 when the session's user may work with the company, else 0.
CREATE FUNCTION orben.permissao_empresa(p_codigo_empresa numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM orben.empresas_permitidas ep
                            WHERE ep.codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END
$$;

-- The session's conventions for dates and intervals: day before month when text is read
-- as a date, ISO when dates are written. JIT compilation is off for the session: the
-- screens' statements are short, and the quotation's item statement is hundreds of
-- columns wide, which JIT takes seconds to compile for a result it reads in milliseconds.
CREATE FUNCTION orben.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
  PERFORM set_config('IntervalStyle', 'postgres', false);
  PERFORM set_config('jit', 'off', false);
END $$;

-- ---------------------------------------------------------------------------------------
-- Document numbers
-- ---------------------------------------------------------------------------------------

-- The digits of a text, in order; null when there are none.
CREATE FUNCTION orben.so_numero(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT NULLIF(regexp_replace(p_texto, '[^0-9]', '', 'g'), '') $$;

-- A CNPJ punctuated as 99.999.999/9999-99. Numbers stored without their leading zeros
-- get them back; a text with more than 14 digits is not a CNPJ and comes back unchanged.
CREATE FUNCTION orben.formata_cnpj(p_cnpj text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d text := orben.so_numero(p_cnpj);
BEGIN
  IF d IS NULL THEN RETURN NULL; END IF;
  IF length(d) > 14 THEN RETURN p_cnpj; END IF;
  d := lpad(d, 14, '0');
  RETURN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/' ||
         substr(d, 9, 4) || '-' || substr(d, 13, 2);
END $$;

-- A CPF punctuated as 999.999.999-99, under the same rules as formata_cnpj.
CREATE FUNCTION orben.formata_cpf(p_cpf text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d text := orben.so_numero(p_cpf);
BEGIN
  IF d IS NULL THEN RETURN NULL; END IF;
  IF length(d) > 11 THEN RETURN p_cpf; END IF;
  d := lpad(d, 11, '0');
  RETURN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' ||
         substr(d, 10, 2);
END $$;

-- Check digit of a CNPJ or CPF body: weights cycle from 2 upwards (up to p_peso_max)
-- starting at the rightmost digit; remainder below 2 gives 0.
CREATE FUNCTION orben.digito_verificador(p_corpo text, p_peso_max integer) RETURNS integer
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE soma integer := 0; peso integer := 2; i integer; r integer;
BEGIN
  FOR i IN REVERSE length(p_corpo)..1 LOOP
    soma := soma + substr(p_corpo, i, 1)::integer * peso;
    peso := CASE WHEN peso = p_peso_max THEN 2 ELSE peso + 1 END;
  END LOOP;
  r := soma % 11;
  RETURN CASE WHEN r < 2 THEN 0 ELSE 11 - r END;
END $$;

-- Whether a text holds a valid CNPJ (14 digits, punctuation allowed, check digits right,
-- not all digits equal).
CREATE FUNCTION orben.cnpj_valido(p_cnpj text) RETURNS boolean
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d text := orben.so_numero(p_cnpj);
BEGIN
  IF d IS NULL OR length(d) <> 14 OR d ~ '^(\d)\1*$' OR p_cnpj ~ '[^0-9./ -]' THEN RETURN false; END IF;
  RETURN orben.digito_verificador(substr(d, 1, 12), 9) = substr(d, 13, 1)::integer
     AND orben.digito_verificador(substr(d, 1, 13), 9) = substr(d, 14, 1)::integer;
END $$;

CREATE FUNCTION orben.cpf_valido(p_cpf text) RETURNS boolean
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d text := orben.so_numero(p_cpf);
BEGIN
  IF d IS NULL OR length(d) <> 11 OR d ~ '^(\d)\1*$' OR p_cpf ~ '[^0-9. -]' THEN RETURN false; END IF;
  RETURN orben.digito_verificador(substr(d, 1, 9), 11) = substr(d, 10, 1)::integer
     AND orben.digito_verificador(substr(d, 1, 10), 11) = substr(d, 11, 1)::integer;
END $$;

-- ---------------------------------------------------------------------------------------
-- pkg_erro: database errors as sentences for the user
-- ---------------------------------------------------------------------------------------

-- Name of a table for a sentence: without schema, underscores as blanks.
CREATE FUNCTION pkg_erro.nome_tabela(p_nome text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT replace(lower(regexp_replace(p_nome, '^.*\.', '')), '_', ' ')
$$;

-- Turns the text of a database error (as the client received it: possibly with its
-- severity prefix and DETAIL/HINT/CONTEXT lines) into a sentence for the user. Known
-- kinds: unique, foreign-key, not-null and check violations, missing permission, lost
-- connection, text too long, invalid values, locks, and the suite's own errors
-- ("ORBEN-nnnnn: message", shown without their code). A constraint listed in
-- orben.mensagem_restricao gets its own sentence. Anything else comes back unchanged.
CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  txt      text;
  linha    text;
  detalhe  text;
  m        text[];
  d        text[];
  propria  text;
BEGIN
  IF p_mensagem IS NULL OR btrim(p_mensagem) = '' THEN
    RETURN p_mensagem;
  END IF;

  txt := regexp_replace(p_mensagem, '\r', '', 'g');
  -- the main line: the first one, without the severity the client library puts in front
  linha := btrim(split_part(txt, E'\n', 1));
  linha := regexp_replace(linha, '^(ERROR|ERRO|FATAL|PANIC):\s*', '');
  detalhe := substring(txt FROM '(?:^|\n)\s*(?:DETAIL|DETALHE):\s*([^\n]*)');

  -- the suite's own errors, raised by its routines
  m := regexp_match(linha, '^ORBEN-[0-9]{5}:\s*(.*)$');
  IF m IS NOT NULL THEN
    RETURN m[1];
  END IF;

  -- lost connection: the text comes from the client library, in any line
  IF txt ~* '(server closed the connection unexpectedly|no connection to the server|terminating connection|could not receive data from server|could not send data to server|connection to server .* failed|connection not open|SSL SYSCALL error|conex[aã]o (com o servidor )?(perdida|encerrada))' THEN
    RETURN 'A conexão com o banco de dados foi perdida. Verifique a rede e entre novamente no sistema; o que não foi gravado precisa ser refeito.';
  END IF;

  m := regexp_match(linha, 'duplicate key value violates unique constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    SELECT r.mensagem INTO propria FROM orben.mensagem_restricao r WHERE r.nome_restricao = lower(m[1]);
    IF propria IS NOT NULL THEN RETURN propria; END IF;
    d := regexp_match(COALESCE(detalhe, ''), 'Key \((.*)\)=\((.*)\) already exists');
    IF d IS NOT NULL THEN
      RETURN format('Registro duplicado: já existe um registro com %s = %s.', d[1], d[2]);
    END IF;
    RETURN 'Registro duplicado: já existe um registro com estes dados.';
  END IF;

  m := regexp_match(linha, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    SELECT r.mensagem INTO propria FROM orben.mensagem_restricao r WHERE r.nome_restricao = lower(m[2]);
    IF propria IS NOT NULL THEN RETURN propria; END IF;
    d := regexp_match(COALESCE(detalhe, ''), 'Key \((.*)\)=\((.*)\) is not present in table "([^"]+)"');
    IF d IS NOT NULL THEN
      RETURN format('O valor informado em %s (%s) não está cadastrado em %s.', d[1], d[2], pkg_erro.nome_tabela(d[3]));
    END IF;
    RETURN format('Um valor informado em %s não está cadastrado.', pkg_erro.nome_tabela(m[1]));
  END IF;

  m := regexp_match(linha, 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
  IF m IS NOT NULL THEN
    SELECT r.mensagem INTO propria FROM orben.mensagem_restricao r WHERE r.nome_restricao = lower(m[2]);
    IF propria IS NOT NULL THEN RETURN propria; END IF;
    RETURN format('Este registro de %s não pode ser excluído nem ter seu código alterado, pois é utilizado em %s.',
                  pkg_erro.nome_tabela(m[1]), pkg_erro.nome_tabela(m[3]));
  END IF;

  m := regexp_match(linha, 'null value in column "([^"]+)"(?: of relation "([^"]+)")? violates not-null constraint');
  IF m IS NOT NULL THEN
    IF m[2] IS NOT NULL THEN
      RETURN format('O campo %s de %s deve ser preenchido.', upper(m[1]), pkg_erro.nome_tabela(m[2]));
    END IF;
    RETURN format('O campo %s deve ser preenchido.', upper(m[1]));
  END IF;

  m := regexp_match(linha, 'new row for relation "([^"]+)" violates check constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    SELECT r.mensagem INTO propria FROM orben.mensagem_restricao r WHERE r.nome_restricao = lower(m[2]);
    IF propria IS NOT NULL THEN RETURN propria; END IF;
    RETURN format('Valor não permitido em %s (regra %s).', pkg_erro.nome_tabela(m[1]), m[2]);
  END IF;

  m := regexp_match(linha, 'new row violates check option for view "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN format('O registro não pode ser gravado em %s: ele ficaria fora do que a tela permite ver.',
                  pkg_erro.nome_tabela(m[1]));
  END IF;

  m := regexp_match(linha, '^permission denied(?: for (?:table|relation|view|sequence|schema|function|procedure|database|column) ([^ ]+))?');
  IF m IS NOT NULL THEN
    IF m[1] IS NOT NULL THEN
      RETURN format('Usuário sem permissão para esta operação em %s. Solicite a liberação ao administrador do sistema.',
                    pkg_erro.nome_tabela(m[1]));
    END IF;
    RETURN 'Usuário sem permissão para esta operação. Solicite a liberação ao administrador do sistema.';
  END IF;

  m := regexp_match(linha, 'value too long for type character(?: varying)?\(([0-9]+)\)');
  IF m IS NOT NULL THEN
    RETURN format('O texto informado é maior que o permitido (%s caracteres).', m[1]);
  END IF;

  m := regexp_match(linha, '^invalid input syntax for type ([a-z ]+): "(.*)"$');
  IF m IS NOT NULL THEN
    RETURN format('Valor inválido: "%s".', m[2]);
  END IF;

  IF linha ~ '^(numeric field overflow|value "[^"]*" is out of range)' THEN
    RETURN 'Valor numérico fora do limite permitido.';
  END IF;

  IF linha ~ '^(deadlock detected|could not obtain lock|canceling statement due to lock timeout)' THEN
    RETURN 'O registro está sendo alterado por outro usuário. Aguarde um momento e tente novamente.';
  END IF;

  IF linha ~ '^division by zero' THEN
    RETURN 'Divisão por zero.';
  END IF;

  RETURN p_mensagem;
END $$;
