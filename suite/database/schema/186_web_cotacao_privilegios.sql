-- What the web quotation service's login (orben_web) may do: call the web_cotacao
-- routines, nothing else. It faces the internet, so it holds no right on any table and
-- no membership of the working role; a leaked login or a fault in the service reaches
-- only the offers whose tokens it is given (and issues tokens, which the service guards
-- with its own account). The routines write under its name, so the offer logs still
-- tell the supplier's changes apart (ORBEN_WEB).

DO $$
BEGIN
  IF pg_has_role('orben_web', 'orben_user', 'MEMBER') THEN
    REVOKE orben_user FROM orben_web;
  END IF;
END $$;

REVOKE ALL ON SCHEMA web_cotacao FROM PUBLIC;
GRANT USAGE ON SCHEMA web_cotacao TO orben_web;
REVOKE ALL ON web_cotacao.acesso FROM PUBLIC, orben_user;

REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA web_cotacao FROM PUBLIC;
GRANT EXECUTE ON FUNCTION web_cotacao.emite_acesso(bigint, bytea),
                          web_cotacao.oferta(bytea),
                          web_cotacao.envio(bytea),
                          web_cotacao.grava(bytea, jsonb, jsonb, boolean),
                          web_cotacao.grava_anexo(bytea, text, bytea)
  TO orben_web;
