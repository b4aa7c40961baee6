<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RegrasSolicitacao</name>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="75"/>
        <source>ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! Por favor, verifique! </source>
        <translation>ATTENTION: Warehouse %1 does not belong to company %2, or does not belong to material %3! Please check! </translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="80"/>
        <source>Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o cadastro de Materiais!</source>
        <translation>Operation not allowed! Warehouse %1 deactivated for Material %2! Check the Materials register!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="128"/>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>This operation is not possible with a blocked material!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="135"/>
        <source>Material não pertence ao almoxarifado informado, verifique!</source>
        <translation>The material does not belong to the warehouse entered, please check!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="160"/>
        <source>ATENÇÃO: Este material não possui uma unidade conversão default !</source>
        <translation>ATTENTION: This material has no default conversion unit!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="176"/>
        <source>ATENÇÃO: Este material não está liberado para compra.<byte value="xd"/>Por favor entre em contato com o Departamento de Compras.</source>
        <translation>ATTENTION: This material is not released for purchase.<byte value="xd"/>Please contact the Purchasing Department.</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="181"/>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATTENTION: According to this material&apos;s identification, it is not released for purchase! </translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="184"/>
        <source>Não será possível comprar este material, pois o grupo do mesmo está desativado! <byte value="xd"/>(FAMILIA = %1 - %2; GRUPO = %3 - %4)</source>
        <translation>This material cannot be bought, because its group is deactivated! <byte value="xd"/>(FAMILY = %1 - %2; GROUP = %3 - %4)</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="214"/>
        <source>ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!</source>
        <translation>ATTENTION: No cost object set for the current user. Please check!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="225"/>
        <source>ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !</source>
        <translation>ATTENTION: The current user may not use the cost object entered!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="231"/>
        <source>A quantidade deve ser maior ZERO !</source>
        <translation>The quantity must be greater than ZERO!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="233"/>
        <source>A quantidade informada é grande demais.</source>
        <translation>The quantity entered is too large.</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="248"/>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost Object not allowed for this Ledger Account! Check the Split Table! </translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="265"/>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, not of the company or not visible in the Financial Module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="274"/>
        <source>Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja continuar? </source>
        <translation>There are already pending Purchase Requests/Purchase Orders for this material. Do you really want to continue? </translation>
    </message>
</context>
<context>
    <name>TF_Detalhe_Solicitacao_Compra2_Novo</name>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="137"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="452"/>
        <source>Adiciona Anexo</source>
        <translation>Add Attachment</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="142"/>
        <source>Arquivo não encontrado: %1</source>
        <translation>File not found: %1</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="147"/>
        <source>O arquivo %1 é grande demais para ser anexado (máximo de 50 MB).</source>
        <translation>The file %1 is too large to attach (50 MB at most).</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="154"/>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>Could not read the file %1.</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="175"/>
        <source>Deseja excluir o arquivo?</source>
        <translation>Delete the file?</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="215"/>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>This operation is not possible with a blocked material!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="252"/>
        <source>Material não cadastrado para o almoxarifado informado ou não Existente !</source>
        <translation>Material not registered for the warehouse entered or does not exist!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="253"/>
        <source>Material não Existente !</source>
        <translation>Material does not exist!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="256"/>
        <source>Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão &quot;Solicitar Compra&quot; no cadastro de grupos de Família! !</source>
        <translation>The connected user may not request this Material. Check the &quot;Request Purchase&quot; permission in the Family groups register! !</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="259"/>
        <source>ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !</source>
        <translation>ATTENTION: The material entered has no standard warehouse registered!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="271"/>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATTENTION: According to this material&apos;s identification, it is not released for purchase! </translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="333"/>
        <source>Funcionário Inexistente !</source>
        <translation>Employee does not exist!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="345"/>
        <source>Usuário não tem Permissão para esta Empresa! - Verifique!</source>
        <translation>The user has no Permission for this Company! - Check!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="362"/>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>Warehouse not registered or inactive in the System!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="382"/>
        <source>Ordem de Serviço Inexistente ou Encerrada!</source>
        <translation>Service Order does not exist or is closed!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="396"/>
        <source>Objeto de Custo Inexistente !</source>
        <translation>Cost Object does not exist!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="401"/>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost Object is not Active!!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="413"/>
        <source>Conta contábil inexistente !</source>
        <translation>Ledger account does not exist!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="413"/>
        <source>Empenho Inexistente !</source>
        <translation>Commitment does not exist!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="419"/>
        <source>Empenho Desativado!!</source>
        <translation>Commitment Deactivated!!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="452"/>
        <source>Código conta contábil informado não existe</source>
        <translation>The ledger account code entered does not exist</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="455"/>
        <source>Conta contábil inválida para o material informado (Material: %1).
Só serão permitidas o uso das contas contábeis configuradas na aba &quot;Consumo&quot; do cadastro do grupo deste material(Grupo: %2).</source>
        <translation>Ledger account not valid for the material entered (Material: %1).
Only the ledger accounts set up on the &quot;Consumption&quot; tab of this material&apos;s group are allowed(Group: %2).</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="459"/>
        <source>Conta contábil inválida para esta empresa</source>
        <translation>Ledger account not valid for this company</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="416"/>
        <source>Detalhe Solicitação de Compra</source>
        <translation>Purchase Request Detail</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="417"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="475"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="418"/>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="419"/>
        <source>Tipo Solicitação</source>
        <translation>Request Type</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="420"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="437"/>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="421"/>
        <source>Aplicação Direta</source>
        <translation>Direct Application</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="422"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="423"/>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="424"/>
        <source>Anexos</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="425"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="426"/>
        <source>Familia</source>
        <translation>Family</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="427"/>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="428"/>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="429"/>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="430"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="431"/>
        <source>Prev. Entrega</source>
        <translation>Exp. Delivery</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="432"/>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="433"/>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="434"/>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="435"/>
        <source>Ordem Serviço</source>
        <translation>Service Order</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="436"/>
        <source>Prioridade Compra?</source>
        <translation>Priority Purchase?</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="438"/>
        <source>Consumo</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="439"/>
        <source>Pendências</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="440"/>
        <source>Atual</source>
        <translation>Current</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="441"/>
        <source>Mínimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="442"/>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="443"/>
        <source>Mês atual</source>
        <translation>Current month</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="444"/>
        <source>Mês anterior</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="445"/>
        <source>Consumo Médio</source>
        <translation>Average Consumption</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="446"/>
        <source>Solicitações Pendentes</source>
        <translation>Pending Requests</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="447"/>
        <source>Ordens Pendentes</source>
        <translation>Pending Orders</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="448"/>
        <source>Preço da última compra</source>
        <translation>Last purchase price</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="449"/>
        <source>Classificação Consumo</source>
        <translation>Consumption Classification</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="450"/>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="451"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="576"/>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="451"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="576"/>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="453"/>
        <source>Exclui Anexo</source>
        <translation>Delete Attachment</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="454"/>
        <source>Visualizar Anexo</source>
        <translation>View Attachment</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="455"/>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="456"/>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="457"/>
        <source>Visualiza</source>
        <translation>View</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="458"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="459"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="460"/>
        <source>Visualiza Anexo</source>
        <translation>View Attachment</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="463"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="464"/>
        <source>Nome Arquivo</source>
        <translation>File Name</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="467"/>
        <source>Envia p/ Fornecedor</source>
        <translation>Send to Supplier</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="472"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="701"/>
        <source>Para o material informado, o tipo de Aplicação deve ser Direta.</source>
        <translation>For the material entered, the type must be Direct Application.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="759"/>
        <source>Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!</source>
        <translation>Attention! The Expected Delivery must be filled in. Please check!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="763"/>
        <source>A data de solicitação (%1)<byte value="xd"/>não pode ser maior do que a<byte value="xd"/>data prevista para entrega (%2).</source>
        <translation>The request date (%1)<byte value="xd"/>cannot be later than the<byte value="xd"/>expected delivery date (%2).</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="767"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="782"/>
        <source>É necessário informar o Empenho !</source>
        <translation>The Commitment must be entered!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="769"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="784"/>
        <source>Precisa digitar Solicitante !</source>
        <translation>The Requester must be entered!</translation>
    </message>
</context>
<context>
    <name>TF_Historico_Consumo_Compras</name>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="199"/>
        <source>Consulta e Impressão de Solicitações de Compra</source>
        <translation>Purchase Request Query and Printing</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="200"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="201"/>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="202"/>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="203"/>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="215"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="204"/>
        <source>Solicitações</source>
        <translation>Requests</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="205"/>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="212"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="207"/>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="209"/>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="294"/>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="210"/>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="211"/>
        <source>Selecionar tudo ...</source>
        <translation>Select all ...</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="213"/>
        <source>Ano Sol.</source>
        <translation>Req. Year</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="214"/>
        <source>Nº Sol.</source>
        <translation>Req. No.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="216"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="217"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="223"/>
        <source>Data Inicial ou Data Final não pode ser nula !</source>
        <translation>Start Date or End Date cannot be empty!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="228"/>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>Start Date cannot be later than End Date!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="268"/>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="316"/>
        <source>É necessário selecionar as solicitações !</source>
        <translation>The requests must be selected!</translation>
    </message>
</context>
<context>
    <name>TF_Rel_Historico_Consumo_Compras</name>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="118"/>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="119"/>
        <source>Solicitação de Compras</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="132"/>
        <source>Solicitação:</source>
        <translation>Request:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="134"/>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="136"/>
        <source>Data de Necessidade:</source>
        <translation>Date Needed:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="138"/>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="141"/>
        <source>Solicitante:</source>
        <translation>Requester:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="143"/>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="146"/>
        <source>Família:</source>
        <translation>Family:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="148"/>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="150"/>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="152"/>
        <source>ICMS Entrada:</source>
        <translation>ICMS In:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="154"/>
        <source>IPI Entrada:</source>
        <translation>IPI In:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="156"/>
        <source>ICMS Saída:</source>
        <translation>ICMS Out:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="158"/>
        <source>IPI Saída:</source>
        <translation>IPI Out:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="160"/>
        <source>Observação:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="162"/>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumption in the last 6 months</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="164"/>
        <source>Média de Consumo:</source>
        <translation>Average Consumption:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="166"/>
        <source>Est. Mínimo:</source>
        <translation>Min. Stock:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="168"/>
        <source>Qtd Estoque:</source>
        <translation>Stock Qty:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="170"/>
        <source>Lead Time:</source>
        <translation>Lead Time:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="172"/>
        <source>3 Últimas Compras</source>
        <translation>3 Last Purchases</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="207"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <source>Prev. Ent.</source>
        <translation>Exp. Deliv.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <source>Qtd. Req.</source>
        <translation>Req. Qty</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="193"/>
        <source>Contato:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="195"/>
        <source>Telefone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="197"/>
        <source>Ordem Compra:</source>
        <translation>Purchase Order:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="206"/>
        <source>4 Últimas Solicitações</source>
        <translation>4 Last Requests</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="208"/>
        <source>Qtde Solicitada</source>
        <translation>Requested Qty</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="209"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>- - - Média de Consumo</source>
        <translation>- - - Average Consumption</translation>
    </message>
</context>
<context>
    <name>TF_Solicitacao_Compra2_Novo</name>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="254"/>
        <source>Solicitação de Compra</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="255"/>
        <source>&amp;Legenda</source>
        <translation>&amp;Legend</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="257"/>
        <source>Limpar Solicitação(ões)</source>
        <translation>Clear Request(s)</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="258"/>
        <source>Executar</source>
        <translation>Run</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="259"/>
        <source>Executar consulta F9</source>
        <translation>Run query F9</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="260"/>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="278"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="261"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="262"/>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="279"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="263"/>
        <source>Solicitação(ões)</source>
        <translation>Request(s)</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="264"/>
        <source>Aguardando Aprovação</source>
        <translation>Awaiting Approval</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="265"/>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="266"/>
        <source>Não Aprovadas</source>
        <translation>Not Approved</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="267"/>
        <source>Em Compra</source>
        <translation>Being Bought</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="268"/>
        <source>Compradas</source>
        <translation>Bought</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="269"/>
        <source>Baixadas</source>
        <translation>Written off</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="270"/>
        <source>Baixar</source>
        <translation>Write off</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="271"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="272"/>
        <source>Clique no registro e utilize Ctrl + A para seleção das solicitações</source>
        <translation>Click the record and use Ctrl + A to pick the requests</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="273"/>
        <source>Executar Consulta</source>
        <translation>Run Query</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="280"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="281"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="282"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="283"/>
        <source>Nº Solicitação</source>
        <translation>Request No.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="284"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="285"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="286"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="287"/>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="288"/>
        <source>Obj. de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="289"/>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="289"/>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="290"/>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="291"/>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="292"/>
        <source>Data Aprovação</source>
        <translation>Approval Date</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="293"/>
        <source>Usuário Aprovação</source>
        <translation>Approving User</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="368"/>
        <source>A data final do período é anterior à data inicial.</source>
        <translation>The end date of the period is before the start date.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="489"/>
        <source>Solicitação %1/%2 não encontrada.</source>
        <translation>Request %1/%2 not found.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="516"/>
        <source>&amp;Cancelar baixa</source>
        <translation>&amp;Cancel write-off</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="516"/>
        <source>&amp;Baixar</source>
        <translation>&amp;Write off</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="572"/>
        <source>Tipo selecionado incorreto!! Selecione outro.</source>
        <translation>Wrong type selected!! Choose another.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="577"/>
        <source>Selecione a(s) solicitação(ões) primeiro!</source>
        <translation>Pick the request(s) first!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="587"/>
        <source>&quot;%1&quot; não é um número de solicitação. Informe os números separados por vírgula.</source>
        <translation>&quot;%1&quot; is not a request number. Enter the numbers separated by commas.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="593"/>
        <source>Deseja baixar o(s) registro(s) selecionado(s) ?</source>
        <translation>Write off the selected record(s)?</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="594"/>
        <source>Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?</source>
        <translation>Cancel the write-off(s) of these record(s)?</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="596"/>
        <source>Registro(s) não baixado(s)!</source>
        <translation>Record(s) not written off!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="596"/>
        <source>Baixa(s) cancelada(s)!</source>
        <translation>Write-off(s) cancelled!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="603"/>
        <source>Registro(s) baixado(s)!!</source>
        <translation>Record(s) written off!!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="603"/>
        <source>Registro(s) cancelado(s)!!</source>
        <translation>Record(s) cancelled!!</translation>
    </message>
</context>
<context>
    <name>TF_Solicitacao_Compra2_Novo_Legenda</name>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="38"/>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="39"/>
        <source>Aguardando Aprovação</source>
        <translation>Awaiting Approval</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="40"/>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="41"/>
        <source>Não Aprovadas</source>
        <translation>Not Approved</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="42"/>
        <source>Em Compra</source>
        <translation>Being Bought</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="43"/>
        <source>Compradas</source>
        <translation>Bought</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="44"/>
        <source>Baixadas</source>
        <translation>Written off</translation>
    </message>
</context>
<context>
    <name>TF_SolicitacoesPendentes</name>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="49"/>
        <source>Solicitações Pendentes</source>
        <translation>Pending Requests</translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="52"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="53"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="54"/>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="55"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="56"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
</context>
<context>
    <name>GraficoConsumo</name>
    <message>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumption in the last 6 months</translation>
    </message>
    <message>
        <source>Consumo nos últimos 6 meses - Média de Consumo: %1</source>
        <translation>Consumption in the last 6 months - Average Consumption: %1</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <source>Média de Consumo</source>
        <translation>Average Consumption</translation>
    </message>
</context>
</TS>
