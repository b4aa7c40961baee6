<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TF_Detalhe_Solicitacao_Compra2_Novo</name>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="121"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="438"/>
        <source>Adiciona Anexo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="126"/>
        <source>Arquivo não encontrado: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="131"/>
        <source>O arquivo %1 é grande demais para ser anexado (máximo de 50 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="138"/>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="159"/>
        <source>Deseja excluir o arquivo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="181"/>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="214"/>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="251"/>
        <source>Material não cadastrado para o almoxarifado informado ou não Existente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="252"/>
        <source>Material não Existente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="255"/>
        <source>Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão &quot;Solicitar Compra&quot; no cadastro de grupos de Família! !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="258"/>
        <source>ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="270"/>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="332"/>
        <source>Funcionário Inexistente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="344"/>
        <source>Usuário não tem Permissão para esta Empresa! - Verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="361"/>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="381"/>
        <source>Ordem de Serviço Inexistente ou Encerrada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="395"/>
        <source>Objeto de Custo Inexistente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="400"/>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="412"/>
        <source>Conta contábil inexistente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="412"/>
        <source>Empenho Inexistente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="418"/>
        <source>Empenho Desativado!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="451"/>
        <source>Código conta contábil informado não existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="454"/>
        <source>Conta contábil inválida para o material informado (Material: %1).
Só serão permitidas o uso das contas contábeis configuradas na aba &quot;Consumo&quot; do cadastro do grupo deste material(Grupo: %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="458"/>
        <source>Conta contábil inválida para esta empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="402"/>
        <source>Detalhe Solicitação de Compra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="403"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="461"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="404"/>
        <source>Solicitação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="405"/>
        <source>Tipo Solicitação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="406"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="423"/>
        <source>Estoque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="407"/>
        <source>Aplicação Direta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="408"/>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="409"/>
        <source>Geral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="410"/>
        <source>Anexos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="411"/>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="412"/>
        <source>Familia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="413"/>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="414"/>
        <source>Observação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="415"/>
        <source>Marca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="416"/>
        <source>Qtde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="417"/>
        <source>Prev. Entrega</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="418"/>
        <source>Solicitante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="419"/>
        <source>Uso Interno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="420"/>
        <source>Almoxarifado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="421"/>
        <source>Ordem Serviço</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="422"/>
        <source>Prioridade Compra?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="424"/>
        <source>Consumo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="425"/>
        <source>Pendências</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="426"/>
        <source>Atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="427"/>
        <source>Mínimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="428"/>
        <source>Máximo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="429"/>
        <source>Mês atual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="430"/>
        <source>Mês anterior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="431"/>
        <source>Consumo Médio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="432"/>
        <source>Solicitações Pendentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="433"/>
        <source>Ordens Pendentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="434"/>
        <source>Preço da última compra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="435"/>
        <source>Classificação Consumo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="436"/>
        <source>Objeto Custo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="437"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="559"/>
        <source>Conta Contábil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="437"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="559"/>
        <source>Empenho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="439"/>
        <source>Exclui Anexo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="440"/>
        <source>Visualizar Anexo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="441"/>
        <source>Adiciona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="442"/>
        <source>Exclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="443"/>
        <source>Visualiza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="444"/>
        <source>&amp;Adiciona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="445"/>
        <source>&amp;Exclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="446"/>
        <source>Visualiza Anexo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="449"/>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="450"/>
        <source>Nome Arquivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="453"/>
        <source>Envia p/ Fornecedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="458"/>
        <source>Usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="684"/>
        <source>Para o material informado, o tipo de Aplicação deve ser Direta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="742"/>
        <source>Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="746"/>
        <source>A data de solicitação (%1)<byte value="xd"/>não pode ser maior do que a<byte value="xd"/>data prevista para entrega (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="750"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="765"/>
        <source>É necessário informar o Empenho !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="752"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="767"/>
        <source>Precisa digitar Solicitante !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Solicitacao_Compra2_Novo</name>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="246"/>
        <source>Solicitação de Compra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="247"/>
        <source>&amp;Legenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="249"/>
        <source>Limpar Solicitação(ões)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="250"/>
        <source>Executar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="251"/>
        <source>Executar consulta F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="252"/>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="270"/>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="253"/>
        <source>Período</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="254"/>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="271"/>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="255"/>
        <source>Solicitação(ões)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="256"/>
        <source>Aguardando Aprovação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="257"/>
        <source>Aprovadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="258"/>
        <source>Não Aprovadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="259"/>
        <source>Em Compra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="260"/>
        <source>Compradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="261"/>
        <source>Baixadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="262"/>
        <source>Baixar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="263"/>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="264"/>
        <source>Clique no registro e utilize Ctrl + A para seleção das solicitações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="265"/>
        <source>Executar Consulta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="272"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="273"/>
        <source>Chave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="274"/>
        <source>Ano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="275"/>
        <source>Nº Solicitação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="276"/>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="277"/>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="278"/>
        <source>Quantidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="279"/>
        <source>Und.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="280"/>
        <source>Obj. de Custo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="281"/>
        <source>Conta Contábil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="281"/>
        <source>Empenho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="282"/>
        <source>Família</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="283"/>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="284"/>
        <source>Data Aprovação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="285"/>
        <source>Usuário Aprovação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="360"/>
        <source>A data final do período é anterior à data inicial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="481"/>
        <source>Solicitação %1/%2 não encontrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="508"/>
        <source>&amp;Cancelar baixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="508"/>
        <source>&amp;Baixar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="564"/>
        <source>Tipo selecionado incorreto!! Selecione outro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="569"/>
        <source>Selecione a(s) solicitação(ões) primeiro!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="579"/>
        <source>&quot;%1&quot; não é um número de solicitação. Informe os números separados por vírgula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="585"/>
        <source>Deseja baixar o(s) registro(s) selecionado(s) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="586"/>
        <source>Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="588"/>
        <source>Registro(s) não baixado(s)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="588"/>
        <source>Baixa(s) cancelada(s)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="595"/>
        <source>Registro(s) baixado(s)!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="595"/>
        <source>Registro(s) cancelado(s)!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Solicitacao_Compra2_Novo_Legenda</name>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="38"/>
        <source>Legenda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="39"/>
        <source>Aguardando Aprovação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="40"/>
        <source>Aprovadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="41"/>
        <source>Não Aprovadas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="42"/>
        <source>Em Compra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="43"/>
        <source>Compradas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="44"/>
        <source>Baixadas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_SolicitacoesPendentes</name>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="49"/>
        <source>Solicitações Pendentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="52"/>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="53"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="54"/>
        <source>Ano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="55"/>
        <source>Número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="56"/>
        <source>Quantidade</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>solicitacoes</name>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="74"/>
        <source>ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! Por favor, verifique! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="79"/>
        <source>Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o cadastro de Materiais!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="127"/>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="134"/>
        <source>Material não pertence ao almoxarifado informado, verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="159"/>
        <source>ATENÇÃO: Este material não possui uma unidade conversão default !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="175"/>
        <source>ATENÇÃO: Este material não está liberado para compra.<byte value="xd"/>Por favor entre em contato com o Departamento de Compras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="180"/>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="183"/>
        <source>Não será possível comprar este material, pois o grupo do mesmo está desativado! <byte value="xd"/>(FAMILIA = %1 - %2; GRUPO = %3 - %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="213"/>
        <source>ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="224"/>
        <source>ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="231"/>
        <source>A quantidade deve ser maior ZERO !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="233"/>
        <source>A quantidade informada é grande demais.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="248"/>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="265"/>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="274"/>
        <source>Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja continuar? </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
