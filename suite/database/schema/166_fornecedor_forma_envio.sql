-- A supplier invited with the printed form is marked "F" (form sent by hand or fax) on
-- its register, beside the formats of a participation (I printed, E e-mail, W web).
ALTER TABLE orben_mat.fornecedor DROP CONSTRAINT IF EXISTS fornecedor_forma_envio_cotacao_check;
ALTER TABLE orben_mat.fornecedor
  ADD CONSTRAINT fornecedor_forma_envio_cotacao_check CHECK (forma_envio_cotacao IN ('I', 'E', 'W', 'F'));
