-- Demo installation, registers: a Brazilian food company with a distribution branch,
-- its users, cost objects and accounts, suppliers with salespeople and e-mail addresses,
-- materials in families and groups with their units, currencies with daily values for
-- the last two years, delivery places, payment forms, contracts and homologations, and
-- the purchasing notification process with its ready-made texts.
--
-- The demo's buyer is the login COMPRADOR (employee 1); the run command logs the host
-- program in as that user, never as the user who loads the demo (the cluster's
-- superuser). Dates that must look recent are counted back from the server's date at
-- load time.

-- The demo's users, so that the module runs as one and what the others recorded shows
-- with their names. Ordinary logins that hold the working role's membership and nothing
-- more (the README's rule for every login), with the buyer logins' settings. Without
-- passwords: the demo cluster accepts connections only on its private socket.
DO $$
DECLARE u text;
BEGIN
  FOREACH u IN ARRAY ARRAY['comprador', 'comprador2', 'almoxarife', 'gerente'] LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = u) THEN
      EXECUTE format('CREATE ROLE %I LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION '
                     'NOBYPASSRLS IN ROLE orben_user', u);
    END IF;
    -- the module's statements are short; compiling them costs more than it saves
    EXECUTE format('ALTER ROLE %I SET jit = off', u);
  END LOOP;
EXCEPTION WHEN duplicate_object THEN
  NULL;
END $$;

INSERT INTO orben.config_orben (id, ativa_log_auditoria, codigo_pais_empresa, plano_contas_unificado,
                                data_solicitacao_compra, utiliza_replicacao_dados, utiliza_baixa_solicit_compra,
                                utiliza_lead_time, utiliza_grupo_contas, moeda_nacional, moeda_estrangeira1)
  VALUES (1, 0, 1058, 0, 1, 0, 1, 1, 0, 1, 2);

INSERT INTO orben_fin.cidade (id_cidade, descricao, uf, codigo_ibge) VALUES
  (3550308, 'São Paulo', 'SP', 3550308), (4106902, 'Curitiba', 'PR', 4106902),
  (3509502, 'Campinas', 'SP', 3509502), (3548708, 'São Bernardo do Campo', 'SP', 3548708),
  (4113700, 'Londrina', 'PR', 4113700), (4205407, 'Florianópolis', 'SC', 4205407),
  (4314902, 'Porto Alegre', 'RS', 4314902), (3106200, 'Belo Horizonte', 'MG', 3106200),
  (3304557, 'Rio de Janeiro', 'RJ', 3304557), (4209102, 'Joinville', 'SC', 4209102);

-- The mail password of the companies is left empty: the installation fills it in.
INSERT INTO orben_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco, numero,
                               complemento, bairro, cep, cidade, uf, id_cidade, fone, fax, e_mail, e_mail_comprador,
                               smtp, porta, pop3, possui_conexao_segura_ssl, utiliza_autenticacao_servidor,
                               senha_autenticacao, gravar_senha_autenticacao, logotipo) VALUES
  (1, 'ORBEN INDÚSTRIA DE ALIMENTOS LTDA', 'ORBEN ALIMENTOS', '11222333000181', '110042490114',
   'AVENIDA DAS NAÇÕES UNIDAS', '12901', 'TORRE NORTE, 5º ANDAR', 'BROOKLIN PAULISTA', '04578000', 'São Paulo', 'SP',
   3550308, '(11) 3045-1000', '(11) 3045-1001', 'contato@orbenalimentos.com.br', 'compras@orbenalimentos.com.br',
   'smtp.orbenalimentos.com.br', 587, 'pop.orbenalimentos.com.br', 1, 1, NULL, 0,
   '\x89504e470d0a1a0a0000000d49484452000000a000000040080200000012e9ebf80000016c4944415478daeddcdb71c4200c055057979a5244ea4c1b24ffd9714008079473875f0b8fceb0b37ee0ab49e95c5a0058000b60012c8005b03c0a7cbd7de8721de06fce9ea1ef870177ba923e0f384c8b7977e0145acc9b02a7eb32de087891ee8cf1d253da7f6402ffede9025e0bdc3fd9e7fbf5738c1601fc28f0d03437c0816a8097038f4ef02b70ac2ce025c081ea9dc059c6809700df1cd20f1c9e02700e70ac6e1670a731e07ce0fba34681271731e02070b8e901e0f91f6a010cb8a3e33d7563c03333ca30f0cc7aca0566fc1c7067dd30b0450c58004b31e097d39d3500034e059efc379b0e1cb8330ad80a060c183060c08001bb0e762f5a92819ba749ff13d8f360c0800f016e87bc9325f9c05bbd552971e0e6bde8bddf9b5c086c674311e0666f5279e066776179e0667f7079e066877f79e0e61b1de5819bafec14bb0e7ec618c65ec089cc18f6059e64067006f0a8b4be9f0afc925c972b030b60012c80053060012c67e50b33c9a10941a9742c0000000049454e44ae426082'::bytea),
  (2, 'ORBEN COMÉRCIO E DISTRIBUIÇÃO LTDA', 'ORBEN DISTRIBUIÇÃO', '44555666000181', '9044016688',
   'RODOVIA BR-116', '15480', 'KM 112', 'XAXIM', '81690300', 'Curitiba', 'PR', 4106902,
   '(41) 3256-2000', NULL, 'contato@orbendistribuicao.com.br', 'compras@orbendistribuicao.com.br',
   'smtp.orbendistribuicao.com.br', 587, NULL, 1, 1, NULL, 0,
   '\x89504e470d0a1a0a0000000d49484452000000a000000040080200000012e9ebf80000015c4944415478daeddc416ec3201005509fa4eb1ca267ca397ba16cb26af7895c180617a64ffa5b0fd63c612536703c9f0f299c430b000b60012c8005b000964b818ffba72ed701fee16c89be6f06dce84a7a3fe0302de6d5815368312f0a9caecb7821e049ba23c6536f69fd6402ffeded029e0bdc3ed8d7c7ed35bd45005f0adc35cc0970a01ae0e9c0bd03fc0a1c2b0b780a70a07a23709631e029c02797b4038787009c031cab9b05dc680c381ff8fcaa5ee0c1490c38081c6e7a0078fc412d80013774bca56e0c786444e9061e994fb9c08caf036eac1b063689010b602906fc76b8bd0218702af0e0afd974e0c09b51c0663060c0800103060cd8ff60efa2c5d724f13d1830e0ffb537698b3559527c55a558175d76dde444603b1b8a00db9b541fd8eec2fac0f607d707b6c3bf3eb0333aea033b65c73959749d7487d65995b20a70afb4beef0afc965c972b030b60012c80053060012c7be51b972e349d3bf5efa60000000049454e44ae426082'::bytea);

INSERT INTO orben.usuario_empresa (usuario, codigo_empresa)
  SELECT u, e FROM (VALUES ('COMPRADOR'), ('COMPRADOR2'), ('ALMOXARIFE'), ('GERENTE'))  us(u)
  CROSS JOIN (VALUES (1), (2)) em(e)
  ON CONFLICT DO NOTHING;

-- ---------------------------------------------------------------------------------------
-- Cost objects, budget commitments and ledger accounts
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_ger.objeto_custo (codigo_objeto_custo, descricao, codigo_empresa, ativo) VALUES
  (10, 'ADMINISTRAÇÃO', 1, 1), (20, 'MANUTENÇÃO INDUSTRIAL', 1, 1), (30, 'PRODUÇÃO - LINHA 1', 1, 1),
  (31, 'PRODUÇÃO - LINHA 2', 1, 1), (40, 'QUALIDADE', 1, 1), (50, 'LOGÍSTICA CURITIBA', 2, 1),
  (51, 'ADMINISTRAÇÃO CURITIBA', 2, 1), (90, 'PROJETO DESATIVADO', 1, 0);

INSERT INTO orben_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES
  (1141, 'ESTOQUE DE MATERIAIS', 1, 1), (1142, 'ESTOQUE DE EMBALAGENS', 1, 1), (1143, 'ESTOQUE DE MATÉRIA-PRIMA', 1, 1),
  (3101, 'MATERIAL DE CONSUMO', 1, 1), (3102, 'MATERIAL DE MANUTENÇÃO', 1, 1), (3103, 'MATERIAL DE LIMPEZA', 1, 1),
  (3104, 'MATERIAL DE INFORMÁTICA', 1, 1), (3199, 'CONTA ANTIGA', 0, 1);

INSERT INTO orben_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, codigo_conta_contabil_pai,
                                      possui_centro_custo) VALUES
  (1, 1, 'ATIVO', 1, NULL, 0), (2, 11, 'ATIVO CIRCULANTE', 1, 1, 0), (3, 114, 'ESTOQUES', 1, 2, 0),
  (4, 1141, 'ESTOQUE DE MATERIAIS', 1, 3, 0), (5, 1142, 'ESTOQUE DE EMBALAGENS', 1, 3, 0),
  (6, 1143, 'ESTOQUE DE MATÉRIA-PRIMA', 1, 3, 0),
  (10, 3, 'DESPESAS', 1, NULL, 0), (11, 31, 'DESPESAS OPERACIONAIS', 1, 10, 0),
  (12, 3101, 'MATERIAL DE CONSUMO', 1, 11, 1), (13, 3102, 'MATERIAL DE MANUTENÇÃO', 1, 11, 1),
  (14, 3103, 'MATERIAL DE LIMPEZA', 1, 11, 1), (15, 3104, 'MATERIAL DE INFORMÁTICA', 1, 11, 0),
  (20, 4, 'RESULTADO FINANCEIRO', 1, NULL, 0), (21, 4101, 'JUROS PAGOS', 1, 20, 0), (22, 4102, 'MULTAS PAGAS', 1, 20, 0),
  (23, 4201, 'DESCONTOS OBTIDOS', 1, 20, 0), (24, 4202, 'ABATIMENTOS OBTIDOS', 1, 20, 0);
INSERT INTO orben_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (12, 10), (12, 30), (12, 31), (12, 40), (13, 20), (14, 10), (14, 30);
INSERT INTO orben_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2);

-- ---------------------------------------------------------------------------------------
-- Entities, employees, customers, representatives and carriers
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_pessoa, cgc, fone, fax, e_mail, ativa) VALUES
  (1, 1, 'CARLOS EDUARDO MENDES', NULL, 'F', '11144477735', '(11) 3045-1010', NULL, 'carlos.mendes@orbenalimentos.com.br', 1),
  (2, 2, 'ANA PAULA RIBEIRO', NULL, 'F', '98765432100', '(41) 3256-2020', NULL, 'ana.ribeiro@orbendistribuicao.com.br', 1),
  (3, 3, 'JOSÉ ROBERTO ALMEIDA', NULL, 'F', '12398765482', '(11) 3045-1030', NULL, 'jose.almeida@orbenalimentos.com.br', 1),
  (4, 4, 'MARIA HELENA SOUZA', NULL, 'F', '23487654385', '(11) 3045-1040', NULL, 'maria.souza@orbenalimentos.com.br', 1),
  (5, 5, 'PAULO CÉSAR LIMA', NULL, 'F', '34576543288', '(11) 3045-1050', NULL, 'paulo.lima@orbenalimentos.com.br', 1),
  (101, 101, 'PAPELARIA BOA VISTA LTDA', 'BOA VISTA PAPELARIA', 'J', '61234567000117', '(11) 3222-1111', '(11) 3222-1112', 'vendas@boavistapapelaria.com.br', 1),
  (102, 102, 'ROLAMENTOS SUL INDÚSTRIA E COMÉRCIO LTDA', 'ROLASUL', 'J', '07345678000155', '(41) 3333-2222', NULL, 'comercial@rolasul.com.br', 1),
  (103, 103, 'EMBALAGENS PARANÁ S.A.', 'EMBAPAR', 'J', '18901234000175', '(43) 3321-4400', NULL, 'vendas@embapar.com.br', 1),
  (104, 104, 'LUBRIFICANTES PAULISTA LTDA', 'LUBRIPAULI', 'J', '29012345000147', '(11) 4125-3030', NULL, 'pedidos@lubripauli.com.br', 1),
  (105, 105, 'CASA DA LIMPEZA DISTRIBUIDORA LTDA', 'CASA DA LIMPEZA', 'J', '30123456000100', '(19) 3232-5050', NULL, 'atendimento@casadalimpeza.com.br', 1),
  (106, 106, 'INGREDIENTES DO BRASIL LTDA', 'INGREBRAS', 'J', '41234567000100', '(11) 2020-6060', NULL, 'comercial@ingrebras.com.br', 1),
  (107, 107, 'ELÉTRICA CATARINENSE LTDA', 'ELETROCAT', 'J', '52345678000100', '(47) 3422-7070', NULL, 'vendas@eletrocat.com.br', 1),
  (108, 108, 'INFORMÁTICA MINEIRA LTDA', 'INFOMINAS', 'J', '63456789000100', '(31) 3555-8080', NULL, 'vendas@infominas.com.br', 1),
  (109, 109, 'FERRAMENTAS GAÚCHAS LTDA', 'FERRAGAÚCHA', 'J', '74567890000154', '(51) 3666-9090', NULL, 'comercial@ferragaucha.com.br', 1),
  (110, 110, 'PAPELÃO ONDULADO RIO LTDA', 'ONDURIO', 'J', '85678901000190', '(21) 3777-1212', NULL, 'vendas@ondurio.com.br', 1),
  (111, 111, 'ROBERTO CARLOS FERREIRA', NULL, 'F', '45665432180', '(11) 98765-4321', NULL, 'roberto.ferreira.mei@gmail.com', 1),
  (112, 112, 'DISTRIBUIDORA BLOQUEADA LTDA', NULL, 'J', '96789012000116', '(11) 3888-1313', NULL, 'contato@distbloqueada.com.br', 0),
  (301, 301, 'SUPERMERCADOS BOM PREÇO LTDA', 'BOM PREÇO', 'J', '07890123000194', '(11) 3999-1414', NULL, 'compras@bompreco.com.br', 1),
  (401, 401, 'TRANSPORTADORA RÁPIDO SUL LTDA', 'RÁPIDO SUL', 'J', '18901234000256', '(41) 3111-1515', NULL, 'coleta@rapidosul.com.br', 1),
  (501, 501, 'FERNANDO AUGUSTO REIS', NULL, 'F', '56754321911', '(11) 99111-1616', NULL, 'fernando.reis@representacoes.com.br', 1);
SELECT setval('orben_ven.sq_entidade', 1000);

INSERT INTO orben_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
  SELECT id_entidade, CASE WHEN id_entidade < 100 THEN 7 WHEN id_entidade < 300 THEN 3
                           WHEN id_entidade < 400 THEN 1 WHEN id_entidade < 500 THEN 4 ELSE 2 END
    FROM orben_ven.entidade;
INSERT INTO orben_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (110, 1);  -- also a customer

-- Purchasing (CP) addresses of suppliers, with some of other kinds; employees' own.
INSERT INTO orben_ven.entidade_email (id_entidade, tipo_mail, email) VALUES
  (1, 'CP', 'carlos.mendes@orbenalimentos.com.br'), (1, 'PE', 'compras@orbenalimentos.com.br'),
  (2, 'CP', 'ana.ribeiro@orbendistribuicao.com.br'),
  (101, 'CP', 'vendas@boavistapapelaria.com.br'), (101, 'CP', 'marcos.pereira@boavistapapelaria.com.br'),
  (101, 'FI', 'financeiro@boavistapapelaria.com.br'),
  (102, 'CP', 'comercial@rolasul.com.br'), (102, 'FI', 'cobranca@rolasul.com.br'),
  (103, 'CP', 'vendas@embapar.com.br'), (103, 'CO', 'diretoria@embapar.com.br'),
  (104, 'CP', 'pedidos@lubripauli.com.br'),
  (105, 'CP', 'atendimento@casadalimpeza.com.br'),
  (106, 'CP', 'comercial@ingrebras.com.br'), (106, 'EX', 'export@ingrebras.com.br'),
  (107, 'CP', 'vendas@eletrocat.com.br'),
  (108, 'CP', 'vendas@infominas.com.br'),
  (109, 'CP', 'comercial@ferragaucha.com.br'),
  (110, 'CP', 'vendas@ondurio.com.br'), (110, 'FA', 'faturamento@ondurio.com.br'),
  (111, NULL, 'roberto.ferreira.mei@gmail.com');

INSERT INTO orben_rh.funcionario (codigo_funcionario, nome, cpf, username, id_entidade, codigo_empresa, codigo_objeto_custo,
                                  permite_prorrogar_entr_venc, alterar_empenho_solicit_compra) VALUES
  (1, 'CARLOS EDUARDO MENDES', '11144477735', 'COMPRADOR', 1, 1, 10, 1, 1),
  (2, 'ANA PAULA RIBEIRO', '98765432100', 'COMPRADOR2', 2, 2, 51, 0, 1),
  (3, 'JOSÉ ROBERTO ALMEIDA', '12398765482', 'ALMOXARIFE', 3, 1, 20, 0, 0),
  (4, 'MARIA HELENA SOUZA', '23487654385', 'GERENTE', 4, 1, 10, 1, 1),
  (5, 'PAULO CÉSAR LIMA', '34576543288', NULL, 5, 1, 30, 0, 0);
INSERT INTO orben_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES
  (20, 1), (30, 1), (31, 1), (40, 1), (30, 3), (31, 3), (50, 2);

INSERT INTO orben_fin.representante (codigo_representante, id_entidade, nome, comissao) VALUES
  (1, 501, 'FERNANDO AUGUSTO REIS', 3.5);
INSERT INTO orben_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, id_cidade,
                               codigo_representante) VALUES
  (1, 301, 'SUPERMERCADOS BOM PREÇO LTDA', 'BOM PREÇO', '07890123000194', 'J', 3550308, 1),
  (2, 110, 'PAPELÃO ONDULADO RIO LTDA', 'ONDURIO', '85678901000190', 'J', 3304557, NULL);
INSERT INTO orben_ven.transportadora (codigo_transportadora, id_entidade, razao_social, cgc, id_cidade) VALUES
  (1, 401, 'TRANSPORTADORA RÁPIDO SUL LTDA', '18901234000256', 4106902);

-- ---------------------------------------------------------------------------------------
-- Currencies and indexes with their daily values over the last two years
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_fin.indice (codigo_indice, descricao, cifra, moeda) VALUES
  (1, 'REAL', 'R$', 1), (2, 'DÓLAR AMERICANO', 'US$', 1), (3, 'EURO', '€', 1), (4, 'IGP-M', 'IGPM', 0);

-- Business days only (weekends take Friday's value); a smooth, repeatable walk around
-- plausible rates.
INSERT INTO orben_fin.indice_valor (codigo_indice, data, valor)
SELECT i.codigo_indice, d::date,
       round(CASE i.codigo_indice
               WHEN 2 THEN 5.10 + 0.35 * sin(n / 45.0) + 0.12 * sin(n / 7.0) + n * 0.0004
               WHEN 3 THEN (5.10 + 0.35 * sin(n / 45.0) + 0.12 * sin(n / 7.0) + n * 0.0004) * (1.07 + 0.02 * sin(n / 60.0))
               ELSE 1000 * power(1.0003, n)
             END::numeric, 4)
  FROM generate_series(date_trunc('day', orben.sysdate()) - interval '2 years 10 days',
                       date_trunc('day', orben.sysdate()), interval '1 day') WITH ORDINALITY AS g(d, n)
 CROSS JOIN (VALUES (2), (3), (4)) i(codigo_indice)
 WHERE extract(isodow FROM d) < 6;

INSERT INTO orben_fin.feriado (data, descricao, codigo_empresa)
SELECT make_date(y, m, dd), descr, emp
  FROM generate_series(extract(year FROM orben.sysdate())::int - 2, extract(year FROM orben.sysdate())::int + 1) y
 CROSS JOIN (VALUES (1, 1, 'CONFRATERNIZAÇÃO UNIVERSAL', NULL::int), (4, 21, 'TIRADENTES', NULL), (5, 1, 'DIA DO TRABALHO', NULL),
                    (9, 7, 'INDEPENDÊNCIA DO BRASIL', NULL), (10, 12, 'NOSSA SENHORA APARECIDA', NULL),
                    (11, 2, 'FINADOS', NULL), (11, 15, 'PROCLAMAÇÃO DA REPÚBLICA', NULL), (12, 25, 'NATAL', NULL),
                    (1, 25, 'ANIVERSÁRIO DE SÃO PAULO', 1), (9, 8, 'NOSSA SENHORA DA LUZ DOS PINHAIS', 2)) f(m, dd, descr, emp);

-- ---------------------------------------------------------------------------------------
-- Units, families and groups, identifications
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('UN', 'UNIDADE'), ('PC', 'PEÇA'), ('PCT', 'PACOTE'), ('CX', 'CAIXA'), ('KG', 'QUILOGRAMA'), ('G', 'GRAMA'),
  ('L', 'LITRO'), ('ML', 'MILILITRO'), ('M', 'METRO'), ('RL', 'ROLO'), ('GL', 'GALÃO'), ('FD', 'FARDO'),
  ('PAR', 'PAR'), ('SC', 'SACO'), ('TB', 'TAMBOR'), ('MIL', 'MILHEIRO'), ('BD', 'BALDE'), ('RM', 'RESMA');

INSERT INTO orben_mat.familia (codigo_familia, nome) VALUES
  (1, 'ESCRITÓRIO'), (2, 'MANUTENÇÃO'), (3, 'EMBALAGENS'), (4, 'LIMPEZA E HIGIENE'), (5, 'MATÉRIA-PRIMA');

INSERT INTO orben_mat.grupo (codigo_familia, codigo_grupo, nome, ativo, codigo_empenho, permite_todas_contas_consumo, conta_contabil) VALUES
  (1, 1, 'PAPELARIA', 1, 3101, 0, 4), (1, 2, 'ESCRITA', 1, 3101, 0, 4), (1, 3, 'INFORMÁTICA', 1, 3104, 0, 4),
  (2, 1, 'ROLAMENTOS', 1, 3102, 0, 4), (2, 2, 'LUBRIFICANTES', 1, 3102, 0, 4), (2, 3, 'MATERIAL ELÉTRICO', 1, 3102, 1, 4),
  (2, 4, 'FERRAMENTAS', 1, 3102, 0, 4), (2, 9, 'PEÇAS DESCONTINUADAS', 0, 3102, 0, 4),
  (3, 1, 'EMBALAGENS PLÁSTICAS', 1, 1142, 0, 5), (3, 2, 'EMBALAGENS DE PAPELÃO', 1, 1142, 0, 5),
  (4, 1, 'PRODUTOS DE LIMPEZA', 1, 3103, 0, 4), (4, 2, 'DESCARTÁVEIS', 1, 3103, 0, 4),
  (5, 1, 'INGREDIENTES', 1, 1143, 0, 6), (5, 2, 'ADITIVOS', 1, 1143, 0, 6);

INSERT INTO orben_mat.grupo_usuario (codigo_familia, codigo_grupo, usuario, solicita_compra)
  SELECT g.codigo_familia, g.codigo_grupo, u.usuario, 1
    FROM orben_mat.grupo g
   CROSS JOIN (VALUES ('COMPRADOR'), ('COMPRADOR2'), ('ALMOXARIFE'), ('GERENTE')) u(usuario)
  ON CONFLICT DO NOTHING;

INSERT INTO orben_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho, codigo_objeto_custo) VALUES
  (1, 1, 3101, 10), (1, 2, 3101, 10), (1, 3, 3104, 10), (2, 1, 3102, 20), (2, 2, 3102, 20), (2, 4, 3102, 20),
  (4, 1, 3103, NULL), (4, 2, 3103, NULL);

INSERT INTO orben_mat.identificacao (codigo_identificacao, descricao, confirma, compra) VALUES
  (1, 'MATERIAL DE USO GERAL', 0, 1), (2, 'MATERIAL COM APROVAÇÃO DA GERÊNCIA', 1, 1),
  (3, 'MATERIAL PRODUZIDO INTERNAMENTE', 0, 0);

INSERT INTO orben_mat.brc_tipo_material (id_tipo_material_brc, descricao) VALUES
  (1, 'EMBALAGEM PRIMÁRIA (CONTATO COM ALIMENTO)'), (2, 'EMBALAGEM SECUNDÁRIA'), (3, 'INGREDIENTE'), (4, 'ADITIVO ALIMENTAR');

-- ---------------------------------------------------------------------------------------
-- Warehouses and materials
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, codigo_objeto_custo, ativo) VALUES
  (1, 'ALMOXARIFADO CENTRAL', 1, 10, 1), (2, 'ALMOXARIFADO DE MANUTENÇÃO', 1, 20, 1),
  (3, 'DEPÓSITO DE EMBALAGENS E MATÉRIA-PRIMA', 1, 30, 1), (4, 'ALMOXARIFADO CURITIBA', 2, 50, 1),
  (9, 'ALMOXARIFADO DESATIVADO', 1, 10, 0);
INSERT INTO orben_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao) VALUES
  (1, 1, 'RUA A - PRATELEIRA 01'), (2, 1, 'RUA A - PRATELEIRA 02'), (3, 2, 'BANCADA 01'), (4, 3, 'DOCA 01');

INSERT INTO orben_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo,
                                codigo_identificacao, codigo_almoxarifado, id_tipo_material_brc, minimo_participante,
                                aplicacao_direta, tipo_material, lead_time, estoque_minimo, estoque_maximo, data_visto,
                                icms_entrada, ipi_entrada, icms_saida, ipi_saida) VALUES
  (1001, 'PAPEL SULFITE A4 75G/M2 - RESMA 500 FOLHAS', 'RM', 1, 1, 1, 1, NULL, 3, 0, 'M', 5, 50, 400, '2023-01-10', 18, 0, 18, 0),
  (1002, 'ENVELOPE SACO KRAFT 240X340MM', 'UN', 1, 1, 1, 1, NULL, 2, 0, 'M', 5, 200, 2000, '2023-01-10', 18, 0, 18, 0),
  (1003, 'PASTA SUSPENSA MARMORIZADA', 'UN', 1, 1, 1, 1, NULL, 2, 0, 'M', 5, 50, 500, '2023-01-10', 18, 0, 18, 0),
  (1004, 'CANETA ESFEROGRÁFICA AZUL 1.0MM', 'UN', 1, 2, 1, 1, NULL, 2, 0, 'M', 3, 100, 1500, '2023-01-10', 18, 5, 18, 5),
  (1005, 'LÁPIS PRETO Nº 2', 'UN', 1, 2, 1, 1, NULL, 2, 0, 'M', 3, 100, 1000, '2023-01-10', 18, 5, 18, 5),
  (1006, 'MARCADOR PARA QUADRO BRANCO PRETO', 'UN', 1, 2, 1, 1, NULL, 2, 0, 'M', 3, 24, 240, '2023-01-10', 18, 5, 18, 5),
  (1007, 'TONER IMPRESSORA LASER PRETO 3K', 'UN', 1, 3, 2, 1, NULL, 3, 0, 'M', 10, 5, 30, '2023-02-01', 18, 10, 18, 10),
  (1008, 'MOUSE ÓPTICO USB', 'UN', 1, 3, 2, 1, NULL, 2, 1, 'M', 10, 0, 20, '2023-02-01', 18, 15, 18, 15),
  (2001, 'ROLAMENTO RÍGIDO DE ESFERAS 6205-2RS', 'PC', 2, 1, 1, 2, NULL, 3, 0, 'M', 15, 10, 60, '2023-01-15', 12, 5, 12, 5),
  (2002, 'ROLAMENTO RÍGIDO DE ESFERAS 6308-ZZ', 'PC', 2, 1, 1, 2, NULL, 3, 0, 'M', 15, 6, 30, '2023-01-15', 12, 5, 12, 5),
  (2003, 'MANCAL DE ROLAMENTO UCP 205', 'PC', 2, 1, 1, 2, NULL, 2, 0, 'M', 20, 4, 16, '2023-01-15', 12, 5, 12, 5),
  (2004, 'ÓLEO LUBRIFICANTE HIDRÁULICO ISO VG 68', 'L', 2, 2, 1, 2, NULL, 2, 0, 'M', 7, 100, 600, '2023-01-15', 18, 0, 18, 0),
  (2005, 'GRAXA DE LÍTIO EP2', 'KG', 2, 2, 1, 2, NULL, 2, 0, 'M', 7, 20, 120, '2023-01-15', 18, 0, 18, 0),
  (2006, 'ÓLEO LUBRIFICANTE GRAU ALIMENTÍCIO H1', 'L', 2, 2, 2, 2, NULL, 2, 0, 'M', 15, 40, 200, '2023-03-01', 18, 0, 18, 0),
  (2007, 'CABO FLEXÍVEL 2,5MM² AZUL', 'M', 2, 3, 1, 2, NULL, 2, 0, 'M', 5, 200, 1000, '2023-01-15', 18, 10, 18, 10),
  (2008, 'DISJUNTOR TERMOMAGNÉTICO 32A', 'PC', 2, 3, 1, 2, NULL, 2, 0, 'M', 10, 10, 50, '2023-01-15', 18, 10, 18, 10),
  (2009, 'LÂMPADA LED TUBULAR 18W', 'PC', 2, 3, 1, 2, NULL, 2, 0, 'M', 5, 30, 200, '2023-01-15', 18, 10, 18, 10),
  (2010, 'CHAVE COMBINADA 13MM', 'PC', 2, 4, 1, 2, NULL, 2, 1, 'M', 10, 0, 10, '2023-01-15', 18, 10, 18, 10),
  (2011, 'SERVIÇO DE CALIBRAÇÃO DE BALANÇA', 'UN', 2, 4, 2, 2, NULL, 2, 1, 'S', 20, NULL, NULL, '2023-04-01', 0, 0, 0, 0),
  (2012, 'CORREIA EM V A-42 (MODELO ANTIGO)', 'PC', 2, 9, 1, 2, NULL, NULL, 0, 'M', 10, 0, 0, '2022-01-01', 12, 5, 12, 5),
  (3001, 'FILME STRETCH 500MM X 25MICRA', 'KG', 3, 1, 1, 3, 2, 3, 0, 'M', 10, 200, 1500, '2023-01-20', 12, 15, 12, 15),
  (3002, 'SACO PLÁSTICO PEAD ALIMENTÍCIO 30X40CM', 'UN', 3, 1, 1, 3, 1, 3, 0, 'M', 15, 5000, 50000, '2023-01-20', 12, 15, 12, 15),
  (3003, 'BOBINA DE FILME BOPP PERSONALIZADO', 'KG', 3, 1, 2, 3, 1, 3, 0, 'M', 30, 500, 3000, '2023-01-20', 12, 15, 12, 15),
  (3004, 'CAIXA DE PAPELÃO ONDULADO 40X30X20CM', 'UN', 3, 2, 1, 3, 2, 3, 0, 'M', 15, 1000, 10000, '2023-01-20', 12, 15, 12, 15),
  (3005, 'FITA ADESIVA TRANSPARENTE 48MM X 100M', 'RL', 3, 2, 1, 3, 2, 2, 0, 'M', 5, 100, 800, '2023-01-20', 18, 10, 18, 10),
  (4001, 'DETERGENTE NEUTRO CONCENTRADO', 'L', 4, 1, 1, 1, NULL, 2, 0, 'M', 5, 50, 400, '2023-01-10', 18, 0, 18, 0),
  (4002, 'ÁLCOOL 70% SANITIZANTE', 'L', 4, 1, 1, 1, NULL, 2, 0, 'M', 5, 100, 600, '2023-01-10', 18, 0, 18, 0),
  (4003, 'PAPEL TOALHA INTERFOLHADO 2 DOBRAS', 'PCT', 4, 2, 1, 1, NULL, 2, 0, 'M', 5, 100, 800, '2023-01-10', 18, 0, 18, 0),
  (4004, 'LUVA NITRÍLICA DESCARTÁVEL TAM. M', 'PAR', 4, 2, 1, 1, NULL, 2, 0, 'M', 7, 500, 5000, '2023-01-10', 18, 0, 18, 0),
  (4005, 'TOUCA DESCARTÁVEL TNT BRANCA', 'UN', 4, 2, 1, 1, NULL, 2, 0, 'M', 7, 1000, 10000, '2023-01-10', 18, 0, 18, 0),
  (5001, 'AÇÚCAR CRISTAL', 'KG', 5, 1, 1, 3, 3, 3, 0, 'M', 10, 2000, 20000, '2023-01-05', 7, 0, 7, 0),
  (5002, 'FARINHA DE TRIGO TIPO 1', 'KG', 5, 1, 1, 3, 3, 3, 0, 'M', 10, 3000, 30000, '2023-01-05', 7, 0, 7, 0),
  (5003, 'ÓLEO DE SOJA REFINADO', 'L', 5, 1, 1, 3, 3, 3, 0, 'M', 10, 1000, 8000, '2023-01-05', 12, 0, 12, 0),
  (5004, 'SAL REFINADO IODADO', 'KG', 5, 1, 1, 3, 3, 2, 0, 'M', 10, 500, 4000, '2023-01-05', 7, 0, 7, 0),
  (5005, 'BICARBONATO DE SÓDIO ALIMENTÍCIO', 'KG', 5, 2, 2, 3, 4, 3, 0, 'M', 20, 100, 800, '2023-01-05', 12, 0, 12, 0),
  (5006, 'CORANTE CARAMELO IV', 'KG', 5, 2, 2, 3, 4, 3, 0, 'M', 20, 50, 400, NULL, 12, 0, 12, 0),
  (5007, 'FERMENTO BIOLÓGICO SECO', 'KG', 5, 2, 3, 3, 4, 2, 0, 'M', 5, 0, 0, '2023-01-05', 12, 0, 12, 0);

INSERT INTO orben_mat.historico_bloqueio_material (codigo_material, data, tipo, usuario, motivo) VALUES
  (2012, '2024-06-01 10:00', 'B', 'GERENTE', 'MODELO SUBSTITUÍDO PELA CORREIA A-43'),
  (3003, orben.sysdate() - interval '400 days', 'B', 'GERENTE', 'FORNECEDOR EM REAVALIAÇÃO BRC'),
  (3003, orben.sysdate() - interval '380 days', 'D', 'GERENTE', 'FORNECEDOR REAPROVADO');

-- Purchase units: factor = stock units in one purchase unit; the default unit of the
-- requests is marked.
INSERT INTO orben_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default) VALUES
  (1001, 'RM', 1, 0), (1001, 'CX', 10, 1),
  (1002, 'UN', 1, 0), (1002, 'CX', 250, 1),
  (1003, 'UN', 1, 1), (1003, 'CX', 50, 0),
  (1004, 'UN', 1, 0), (1004, 'CX', 50, 1),
  (1005, 'UN', 1, 0), (1005, 'CX', 144, 1),
  (1006, 'UN', 1, 1), (1006, 'CX', 12, 0),
  (1007, 'UN', 1, 1), (1008, 'UN', 1, 1),
  (2001, 'PC', 1, 1), (2002, 'PC', 1, 1), (2003, 'PC', 1, 1),
  (2004, 'L', 1, 0), (2004, 'TB', 200, 1), (2004, 'BD', 20, 0),
  (2005, 'KG', 1, 0), (2005, 'BD', 20, 1),
  (2006, 'L', 1, 0), (2006, 'BD', 20, 1),
  (2007, 'M', 1, 0), (2007, 'RL', 100, 1),
  (2008, 'PC', 1, 1), (2009, 'PC', 1, 0), (2009, 'CX', 25, 1), (2010, 'PC', 1, 1), (2011, 'UN', 1, 1),
  (3001, 'KG', 1, 0), (3001, 'RL', 4, 1),
  (3002, 'UN', 1, 0), (3002, 'MIL', 1000, 1),
  (3003, 'KG', 1, 1),
  (3004, 'UN', 1, 0), (3004, 'FD', 25, 1),
  (3005, 'RL', 1, 0), (3005, 'CX', 36, 1),
  (4001, 'L', 1, 0), (4001, 'GL', 5, 1),
  (4002, 'L', 1, 0), (4002, 'GL', 5, 1),
  (4003, 'PCT', 1, 0), (4003, 'FD', 12, 1),
  (4004, 'PAR', 1, 0), (4004, 'CX', 50, 1),
  (4005, 'UN', 1, 0), (4005, 'PCT', 100, 1),
  (5001, 'KG', 1, 0), (5001, 'SC', 50, 1),
  (5002, 'KG', 1, 0), (5002, 'SC', 50, 1),
  (5003, 'L', 1, 0), (5003, 'CX', 18, 1),
  (5004, 'KG', 1, 0), (5004, 'SC', 25, 1),
  (5005, 'KG', 1, 0), (5005, 'SC', 25, 1),
  (5006, 'KG', 1, 1), (5007, 'KG', 1, 1);

-- Stock rows: every material in its standard warehouse; office, cleaning and some
-- maintenance materials also in Curitiba.
INSERT INTO orben_mat.estoque (codigo_material, codigo_almoxarifado, id_endereco_almoxarifado, ativo, estoque_minimo, estoque_maximo)
  SELECT m.codigo_material, m.codigo_almoxarifado,
         CASE m.codigo_almoxarifado WHEN 1 THEN 1 WHEN 2 THEN 3 WHEN 3 THEN 4 END, 1, m.estoque_minimo, m.estoque_maximo
    FROM orben_mat.material m;
INSERT INTO orben_mat.estoque (codigo_material, codigo_almoxarifado, ativo, estoque_minimo, estoque_maximo)
  SELECT m.codigo_material, 4, CASE WHEN m.codigo_material = 1003 THEN 0 ELSE 1 END,
         round(m.estoque_minimo / 2), round(m.estoque_maximo / 2)
    FROM orben_mat.material m
   WHERE m.codigo_familia IN (1, 4) OR m.codigo_material IN (2001, 2004, 2009);

-- ---------------------------------------------------------------------------------------
-- Suppliers
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual,
                                  id_entidade, e_mail, nome_vendedor, fone, fax, endereco, numero, bairro, cidade, uf,
                                  id_cidade, cep, situacao, forma_envio_cotacao) VALUES
  (1, 'PAPELARIA BOA VISTA LTDA', 'BOA VISTA PAPELARIA', 'J', '61234567000117', '111222333444', 101,
   'vendas@boavistapapelaria.com.br', 'MARCOS PEREIRA', '(11) 3222-1111', '(11) 3222-1112',
   'RUA DA CONSOLAÇÃO', '250', 'CONSOLAÇÃO', 'São Paulo', 'SP', 3550308, '01302000', 'A', 'E'),
  (2, 'ROLAMENTOS SUL INDÚSTRIA E COMÉRCIO LTDA', 'ROLASUL', 'J', '07345678000155', '1012345678', 102,
   'comercial@rolasul.com.br', 'FERNANDA COSTA', '(41) 3333-2222', NULL,
   'AVENIDA JUSCELINO KUBITSCHEK DE OLIVEIRA', '4500', 'CIDADE INDUSTRIAL', 'Curitiba', 'PR', 4106902, '81270200', 'A', 'W'),
  (3, 'EMBALAGENS PARANÁ S.A.', 'EMBAPAR', 'J', '18901234000175', '9087654321', 103,
   'vendas@embapar.com.br', 'RICARDO NASCIMENTO', '(43) 3321-4400', '(43) 3321-4401',
   'RODOVIA CELSO GARCIA CID', '3200', 'GLEBA PALHANO', 'Londrina', 'PR', 4113700, '86050901', 'A', 'E'),
  (4, 'LUBRIFICANTES PAULISTA LTDA', 'LUBRIPAULI', 'J', '29012345000147', '635123987110', 104,
   'pedidos@lubripauli.com.br', 'SANDRA OLIVEIRA', '(11) 4125-3030', NULL,
   'AVENIDA PIRAPORINHA', '777', 'PLANALTO', 'São Bernardo do Campo', 'SP', 3548708, '09891001', 'A', 'I'),
  (5, 'CASA DA LIMPEZA DISTRIBUIDORA LTDA', 'CASA DA LIMPEZA', 'J', '30123456000100', '244555666777', 105,
   'atendimento@casadalimpeza.com.br', 'JULIANA MARTINS', '(19) 3232-5050', NULL,
   'AVENIDA JOHN BOYD DUNLOP', '1800', 'JARDIM IPAUSSURAMA', 'Campinas', 'SP', 3509502, '13060000', 'A', 'E'),
  (6, 'INGREDIENTES DO BRASIL LTDA', 'INGREBRAS', 'J', '41234567000100', '116987654321', 106,
   'comercial@ingrebras.com.br', 'LUCAS ANDRADE', '(11) 2020-6060', '(11) 2020-6061',
   'RUA DO GASÔMETRO', '410', 'BRÁS', 'São Paulo', 'SP', 3550308, '03004000', 'A', 'W'),
  (7, 'ELÉTRICA CATARINENSE LTDA', 'ELETROCAT', 'J', '52345678000100', '255123456', 107,
   'vendas@eletrocat.com.br', 'BRUNO SCHMIDT', '(47) 3422-7070', NULL,
   'RUA DONA FRANCISCA', '8300', 'ZONA INDUSTRIAL NORTE', 'Joinville', 'SC', 4209102, '89219600', 'A', 'E'),
  (8, 'INFORMÁTICA MINEIRA LTDA', 'INFOMINAS', 'J', '63456789000100', '0623456780012', 108,
   'vendas@infominas.com.br', 'CAMILA RODRIGUES', '(31) 3555-8080', NULL,
   'AVENIDA AFONSO PENA', '3000', 'FUNCIONÁRIOS', 'Belo Horizonte', 'MG', 3106200, '30130009', 'A', 'E'),
  (9, 'FERRAMENTAS GAÚCHAS LTDA', 'FERRAGAÚCHA', 'J', '74567890000154', '0961234567', 109,
   'comercial@ferragaucha.com.br', 'GUSTAVO BECKER', '(51) 3666-9090', NULL,
   'AVENIDA ASSIS BRASIL', '5600', 'SARANDI', 'Porto Alegre', 'RS', 4314902, '91110000', 'A', 'I'),
  (10, 'PAPELÃO ONDULADO RIO LTDA', 'ONDURIO', 'J', '85678901000190', '87654321', 110,
   'vendas@ondurio.com.br', 'PATRÍCIA GOMES', '(21) 3777-1212', NULL,
   'AVENIDA BRASIL', '21000', 'GUADALUPE', 'Rio de Janeiro', 'RJ', 3304557, '21670000', 'A', 'E'),
  (11, 'ROBERTO CARLOS FERREIRA', NULL, 'F', '45665432180', NULL, 111,
   'roberto.ferreira.mei@gmail.com', NULL, '(11) 98765-4321', NULL,
   'RUA DOS TRILHOS', '88', 'MOOCA', 'São Paulo', 'SP', 3550308, '03168000', 'A', 'I'),
  (12, 'DISTRIBUIDORA BLOQUEADA LTDA', NULL, 'J', '96789012000116', '112233445566', 112,
   'contato@distbloqueada.com.br', 'VENDEDOR SEM CADASTRO', '(11) 3888-1313', NULL,
   'RUA AUGUSTA', '900', 'CERQUEIRA CÉSAR', 'São Paulo', 'SP', 3550308, '01304000', 'B', NULL);

INSERT INTO orben_mat.material_fornecedor (codigo_material, codigo_fornecedor, nome_material_fornecedor, codigo_material_fornecedor) VALUES
  (1001, 1, 'PAPEL CHAMEX A4 75G', 'BV-0101'), (1002, 1, NULL, 'BV-0220'), (1003, 1, NULL, NULL),
  (1004, 1, 'CANETA BIC CRISTAL AZUL', 'BV-0400'), (1005, 1, NULL, NULL), (1006, 1, NULL, NULL),
  (1007, 8, 'TONER COMPATÍVEL 3K PRETO', 'IM-TN3K'), (1008, 8, NULL, NULL),
  (2001, 2, 'ROLAMENTO 6205-2RS SKF', '6205-2RS1'), (2002, 2, NULL, '6308-2Z'), (2003, 2, NULL, 'UCP205'),
  (2004, 4, 'LUBRAX HYDRA 68', 'LP-H68'), (2005, 4, NULL, 'LP-EP2'), (2006, 4, 'LUBRIFICANTE H1 FOOD GRADE', 'LP-H1'),
  (2007, 7, NULL, NULL), (2008, 7, NULL, NULL), (2009, 7, NULL, NULL), (2010, 9, NULL, NULL), (2010, 11, NULL, NULL),
  (3001, 3, NULL, 'EP-ST500'), (3002, 3, 'SACO PEAD 30X40 ALIMENTÍCIO', 'EP-SA3040'), (3003, 3, NULL, NULL),
  (3004, 10, 'CAIXA ONDULADA C-40', 'OR-C40'), (3005, 10, NULL, NULL), (3005, 1, NULL, NULL),
  (4001, 5, NULL, NULL), (4002, 5, NULL, NULL), (4003, 5, NULL, NULL), (4004, 5, NULL, NULL), (4005, 5, NULL, NULL),
  (5001, 6, NULL, NULL), (5002, 6, NULL, NULL), (5003, 6, NULL, NULL), (5004, 6, NULL, NULL), (5005, 6, NULL, NULL),
  (5006, 6, NULL, NULL), (5001, 12, NULL, NULL);

INSERT INTO orben_mat.grupo_fornecedor (codigo_familia, codigo_grupo, codigo_fornecedor) VALUES
  (1, 1, 1), (1, 2, 1), (1, 3, 8), (2, 1, 2), (2, 2, 4), (2, 3, 7), (2, 4, 9), (2, 4, 11),
  (3, 1, 3), (3, 2, 10), (3, 2, 3), (4, 1, 5), (4, 2, 5), (5, 1, 6), (5, 2, 6), (5, 1, 12);

-- ---------------------------------------------------------------------------------------
-- Payment forms, delivery places, contracts and BRC homologations
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, data) VALUES
  (1, 'BOLETO BANCÁRIO', 28, 0), (2, 'DEPÓSITO EM CONTA', 0, 1), (3, 'PIX', 0, 1),
  (4, 'À VISTA NA ENTREGA', 0, 0), (5, 'CARTÃO CORPORATIVO', 30, 0);

INSERT INTO orben_mat.local_entrega (sequencial_local_entrega, descricao_local, codigo_empresa, local_default, endereco, numero,
                                     bairro, cep, cgc, inscricao_estadual, codigo_cidade) VALUES
  (1, 'FÁBRICA SÃO PAULO - RECEBIMENTO', 1, 1, 'AVENIDA DAS NAÇÕES UNIDAS', '12901', 'BROOKLIN PAULISTA', '04578000',
   '11222333000181', '110042490114', 3550308),
  (2, 'FÁBRICA SÃO PAULO - DOCA DE MATÉRIA-PRIMA', 1, 0, 'RUA FLÓRIDA', '1970', 'BROOKLIN PAULISTA', '04565001',
   '11222333000181', '110042490114', 3550308),
  (3, 'CENTRO DE DISTRIBUIÇÃO CURITIBA', 2, 1, 'RODOVIA BR-116', '15480', 'XAXIM', '81690300',
   '44555666000181', '9044016688', 4106902);
SELECT setval('orben_mat.sq_local_entrega', 100);

INSERT INTO orben_mat.contrato_fornecedor (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa, descricao, data_inicio,
                                           data_validade, tipo_frete, prazo_entrega, sequencial_local_entrega) VALUES
  (1, 2, 1, 'CONTRATO DE FORNECIMENTO DE ROLAMENTOS', date_trunc('day', orben.sysdate()) - interval '6 months',
   date_trunc('day', orben.sysdate()) + interval '6 months', 'C', 10, 1),
  (2, 6, 1, 'CONTRATO ANUAL DE AÇÚCAR E FARINHA', date_trunc('day', orben.sysdate()) - interval '3 months',
   date_trunc('day', orben.sysdate()) + interval '9 months', 'F', 5, 2),
  (3, 4, 1, 'CONTRATO DE LUBRIFICANTES (VENCIDO)', date_trunc('day', orben.sysdate()) - interval '18 months',
   date_trunc('day', orben.sysdate()) - interval '6 months', 'C', 7, 1);
INSERT INTO orben_mat.contrato_fornecedor_item (id_contrato_fornecedor, codigo_material, valor_unitario, valor_imposto) VALUES
  (1, 2001, 38.50, 5), (1, 2002, 92.00, 5), (2, 5001, 4.15, 0), (2, 5002, 3.62, 0), (3, 2004, 21.90, 0);
SELECT setval('orben_mat.sq_contrato_fornecedor', 100);

INSERT INTO orben_mat.brc_homolog_fornecedor (id_homolog_fornecedor, codigo_fornecedor, data_inicial, data_final, suspensa, observacao) VALUES
  (1, 3, date_trunc('day', orben.sysdate()) - interval '200 days', date_trunc('day', orben.sysdate()) + interval '165 days', 0, 'AUDITORIA BRC GRAU A'),
  (2, 6, date_trunc('day', orben.sysdate()) - interval '100 days', date_trunc('day', orben.sysdate()) + interval '265 days', 0, 'AUDITORIA BRC GRAU AA'),
  (3, 10, date_trunc('day', orben.sysdate()) - interval '500 days', date_trunc('day', orben.sysdate()) - interval '135 days', 0, 'RENOVAÇÃO PENDENTE'),
  (4, 12, date_trunc('day', orben.sysdate()) - interval '100 days', date_trunc('day', orben.sysdate()) + interval '265 days', 1, 'SUSPENSA APÓS RECLAMAÇÃO'),
  (5, 3, date_trunc('day', orben.sysdate()) - interval '565 days', date_trunc('day', orben.sysdate()) - interval '201 days', 0, 'CICLO ANTERIOR');
INSERT INTO orben_mat.brc_homolog_fornec_material (id_homolog_fornecedor, id_tipo_material_brc) VALUES
  (1, 1), (1, 2), (2, 3), (2, 4), (3, 2), (4, 3), (5, 1), (5, 2);
SELECT setval('orben_mat.sq_brc_homolog_fornecedor', 100);

-- ---------------------------------------------------------------------------------------
-- Service orders, notification processes and texts
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_man.ordem_servico (sequencial_ordem_servico, codigo_empresa, data_abertura, descricao_ordem_servico,
                                     data_pre_encerramento, data_encerramento) VALUES
  (1, 1, orben.sysdate() - interval '20 days', 'TROCA DOS ROLAMENTOS DA ESTEIRA DE EMBALAGEM 3', NULL, NULL),
  (2, 1, orben.sysdate() - interval '12 days', 'REVISÃO ELÉTRICA DO QUADRO DA LINHA 2', NULL, NULL),
  (3, 1, orben.sysdate() - interval '60 days', 'CALIBRAÇÃO DAS BALANÇAS DA EXPEDIÇÃO', orben.sysdate() - interval '40 days', NULL),
  (4, 1, orben.sysdate() - interval '90 days', 'LUBRIFICAÇÃO GERAL DAS MISTURADEIRAS', orben.sysdate() - interval '80 days',
   orben.sysdate() - interval '79 days');
SELECT setval('orben_man.sq_ordem_servico', 100);

INSERT INTO orben.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (1, 'FINANCEIRO', 'financeiro@orbenalimentos.com.br'),
  (2, 'COMPRAS', 'compras@orbenalimentos.com.br'),
  (3, 'VENDAS', 'vendas@orbenalimentos.com.br');

INSERT INTO orben.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) VALUES
  (1, 2, 'CONVITE PARA COTAÇÃO', 'Cotação de compra nº <NUMERO_PROCESSO> - <RAZAO_SOCIAL_EMPRESA>',
   E'Prezado(a) <RAZAO_SOCIAL_FORNECEDOR>,\n\nConvidamos V.Sa. a participar do processo de compra nº <NUMERO_PROCESSO>. '
   'O formulário da cotação segue anexo (<LISTA_ANEXO>).\n\nAtenciosamente,\nDepartamento de Compras'),
  (2, 2, 'CONVITE PARA COTAÇÃO WEB', 'Cotação de compra nº <NUMERO_PROCESSO> - preencha pela internet',
   E'Prezado(a) <RAZAO_SOCIAL_FORNECEDOR>,\n\nPara informar seus preços, acesse: <LINK_COTACAO>\n\nAtenciosamente,\nDepartamento de Compras'),
  (3, 2, 'ENVIO DE ORDEM DE COMPRA', 'Ordem de compra - <RAZAO_SOCIAL_EMPRESA>',
   E'Prezado(a) <RAZAO_SOCIAL_FORNECEDOR>,\n\nSegue anexa a ordem de compra aprovada (<LISTA_ANEXO>). '
   'Pedimos confirmar o recebimento e o prazo de entrega.\n\nAtenciosamente,\nDepartamento de Compras'),
  (4, 2, 'COBRANÇA DE ENTREGA', 'Entrega em atraso - processo <NUMERO_PROCESSO>',
   E'Prezado(a) <RAZAO_SOCIAL_FORNECEDOR>,\n\nConsta em nosso sistema entrega em atraso. Favor informar nova previsão.'),
  (5, 1, 'AVISO DE PAGAMENTO', 'Aviso de pagamento', E'Informamos que o pagamento foi programado.');
SELECT setval('orben.sq_auto_texto', 100);

-- ---------------------------------------------------------------------------------------
-- Finance registers
-- ---------------------------------------------------------------------------------------

INSERT INTO orben_fin.tipo_baixa (codigo_tipo_baixa, descricao) VALUES
  (1, 'PAGAMENTO BANCÁRIO'), (2, 'COMPENSAÇÃO DE CRÉDITO DE DEVOLUÇÃO'), (3, 'ABATIMENTO');
INSERT INTO orben_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'DUP', 'DUPLICATA'), (2, 'NF', 'NOTA FISCAL'), (3, 'REC', 'RECIBO');
INSERT INTO orben_fin.parametros (codigo_empresa, pag_acrescimo1, pag_acrescimo2, pag_desconto1, pag_desconto2,
                                  pag_acrescimo1_multa, pag_acrescimo1_mora, pag_acrescimo1_outros,
                                  pag_acrescimo2_multa, pag_acrescimo2_mora, pag_acrescimo2_outros,
                                  pag_desconto1_desconto_ate, pag_desconto1_abatimento, pag_desconto1_desconto_diario,
                                  pag_desconto2_desconto_ate, pag_desconto2_abatimento, pag_desconto2_desconto_diario) VALUES
  (1, 4101, 4102, 4201, 4202, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0),
  (2, 4101, 4102, 4201, 4202, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0);
