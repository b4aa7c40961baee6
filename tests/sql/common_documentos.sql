-- CNPJ and CPF helpers.

SELECT test.assert_eq(orben.so_numero(i), o, 'so_numero ' || COALESCE(i, 'null'))
  FROM (VALUES ('11.222.333/0001-81', '11222333000181'), ('abc', NULL), ('', NULL), (NULL, NULL),
               (' 1a2-3 ', '123')) v(i, o);

SELECT test.assert_eq(orben.formata_cnpj(i), o, 'formata_cnpj ' || COALESCE(i, 'null'))
  FROM (VALUES ('11222333000181', '11.222.333/0001-81'),
               ('11.222.333/0001-81', '11.222.333/0001-81'),
               ('360305000104', '00.360.305/0001-04'),       -- stored as a number: zeros restored
               ('123456789012345', '123456789012345'),        -- not a CNPJ: unchanged
               ('', NULL), (NULL, NULL)) v(i, o);

SELECT test.assert_eq(orben.formata_cpf(i), o, 'formata_cpf ' || COALESCE(i, 'null'))
  FROM (VALUES ('52998224725', '529.982.247-25'), ('529.982.247-25', '529.982.247-25'),
               ('1234567890', '012.345.678-90'), ('123456789012', '123456789012'),
               (NULL, NULL)) v(i, o);

SELECT test.assert_eq(orben.cnpj_valido(i), o, 'cnpj_valido ' || i)
  FROM (VALUES ('11222333000181', true), ('11.222.333/0001-81', true), ('11222333000182', false),
               ('11222333000191', false), ('00000000000000', false), ('1122233300018', false),
               ('12345678000195', true), ('44555666000262', true), ('11222333000181x', false)) v(i, o);

SELECT test.assert_eq(orben.cpf_valido(i), o, 'cpf_valido ' || i)
  FROM (VALUES ('52998224725', true), ('529.982.247-25', true), ('52998224726', false),
               ('11111111111', false), ('11144477735', true), ('98765432100', true),
               ('5299822472', false)) v(i, o);

-- every document of the shared fixture is valid
SELECT test.assert_true(orben.cnpj_valido(cgc), 'company CNPJ ' || cgc) FROM orben_fis.empresa WHERE codigo_empresa IN (1, 2);
SELECT test.assert_true(CASE tipo_pessoa WHEN 'J' THEN orben.cnpj_valido(cgc) ELSE orben.cpf_valido(cgc) END,
                        'supplier document ' || cgc)
  FROM orben_mat.fornecedor WHERE codigo_fornecedor BETWEEN 101 AND 104;
