-- What the working role needs of the notification queue: it appends notifications with
-- their attachments, reads the senders and ready-made texts, and registers the
-- recipients' addresses; the limit of an attachment is asked before writing.
GRANT SELECT, INSERT ON orben.notificacao, orben.notificacao_anexo TO orben_user;
GRANT USAGE ON SEQUENCE orben.sq_notificacao, orben.sq_notificacao_anexo, orben_ven.sq_entidade_email TO orben_user;
GRANT SELECT ON orben.processo_notificacao, orben.auto_texto TO orben_user;
GRANT SELECT, INSERT ON orben_ven.entidade_email TO orben_user;
GRANT EXECUTE ON FUNCTION orben.tamanho_maximo_anexo_notificacao() TO orben_user;
