<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>RegrasSolicitacao</name>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="75"/>
        <source>ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! Por favor, verifique! </source>
        <translation>ATENCIÓN: ¡El depósito %1 no pertenece a la empresa %2, o no pertenece al material %3! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="80"/>
        <source>Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o cadastro de Materiais!</source>
        <translation>¡Operación no permitida! ¡Depósito %1 desactivado para el Material %2! ¡Verifique el registro de Materiales!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="128"/>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>¡No es posible realizar esta operación con un material bloqueado!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="135"/>
        <source>Material não pertence ao almoxarifado informado, verifique!</source>
        <translation>El material no pertenece al depósito informado, ¡verifique!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="160"/>
        <source>ATENÇÃO: Este material não possui uma unidade conversão default !</source>
        <translation>ATENCIÓN: ¡Este material no tiene una unidad de conversión predeterminada!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="176"/>
        <source>ATENÇÃO: Este material não está liberado para compra.<byte value="xd"/>Por favor entre em contato com o Departamento de Compras.</source>
        <translation>ATENCIÓN: Este material no está liberado para compra.<byte value="xd"/>Por favor contacte al Departamento de Compras.</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="181"/>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATENCIÓN: ¡De acuerdo con la identificación de este material, no está liberado para compra! </translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="184"/>
        <source>Não será possível comprar este material, pois o grupo do mesmo está desativado! <byte value="xd"/>(FAMILIA = %1 - %2; GRUPO = %3 - %4)</source>
        <translation>¡No será posible comprar este material, pues su grupo está desactivado! <byte value="xd"/>(FAMILIA = %1 - %2; GRUPO = %3 - %4)</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="214"/>
        <source>ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!</source>
        <translation>ATENCIÓN: Objeto de costo no informado para el usuario actual. ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="225"/>
        <source>ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !</source>
        <translation>ATENCIÓN: ¡El usuario actual no tiene permiso para utilizar el objeto de costo informado!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="231"/>
        <source>A quantidade deve ser maior ZERO !</source>
        <translation>¡La cantidad debe ser mayor que CERO!</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="233"/>
        <source>A quantidade informada é grande demais.</source>
        <translation>La cantidad informada es demasiado grande.</translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="248"/>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar Tabla de Prorrateo! </translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="265"/>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <location filename="../requests/RegrasSolicitacao.cpp" line="274"/>
        <source>Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja continuar? </source>
        <translation>Ya existen Solicitudes de Compra/Órdenes de Compra pendientes de este material. ¿Realmente desea continuar? </translation>
    </message>
</context>
<context>
    <name>TF_Detalhe_Solicitacao_Compra2_Novo</name>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="137"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="452"/>
        <source>Adiciona Anexo</source>
        <translation>Agrega Adjunto</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="142"/>
        <source>Arquivo não encontrado: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="147"/>
        <source>O arquivo %1 é grande demais para ser anexado (máximo de 50 MB).</source>
        <translation>El archivo %1 es demasiado grande para adjuntarlo (máximo de 50 MB).</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="154"/>
        <source>Não foi possível ler o arquivo %1.</source>
        <translation>No fue posible leer el archivo %1.</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoAnexos.cpp" line="175"/>
        <source>Deseja excluir o arquivo?</source>
        <translation>¿Desea eliminar el archivo?</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="215"/>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>¡No es posible realizar esta operación con un material bloqueado!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="252"/>
        <source>Material não cadastrado para o almoxarifado informado ou não Existente !</source>
        <translation>¡Material no registrado para el depósito informado o Inexistente!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="253"/>
        <source>Material não Existente !</source>
        <translation>¡Material Inexistente!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="256"/>
        <source>Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão &quot;Solicitar Compra&quot; no cadastro de grupos de Família! !</source>
        <translation>El usuario conectado no tiene permiso para solicitar compra de este Material. ¡Verificar el permiso &quot;Solicitar Compra&quot; en el registro de grupos de Familia! !</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="259"/>
        <source>ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !</source>
        <translation>ATENCIÓN: ¡El material informado no tiene un depósito estándar registrado!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="271"/>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATENCIÓN: ¡De acuerdo con la identificación de este material, no está liberado para compra! </translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="333"/>
        <source>Funcionário Inexistente !</source>
        <translation>¡Empleado Inexistente!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="345"/>
        <source>Usuário não tem Permissão para esta Empresa! - Verifique!</source>
        <translation>¡El usuario no tiene Permiso para esta Empresa! - ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="362"/>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>¡Depósito no registrado o inactivo en el Sistema!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="382"/>
        <source>Ordem de Serviço Inexistente ou Encerrada!</source>
        <translation>¡Orden de Servicio Inexistente o Cerrada!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="396"/>
        <source>Objeto de Custo Inexistente !</source>
        <translation>¡Objeto de Costo Inexistente!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="401"/>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡El Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="413"/>
        <source>Conta contábil inexistente !</source>
        <translation>¡Cuenta contable inexistente!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="413"/>
        <source>Empenho Inexistente !</source>
        <translation>¡Compromiso Inexistente!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="419"/>
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso Desactivado!!</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="452"/>
        <source>Código conta contábil informado não existe</source>
        <translation>El código de cuenta contable informado no existe</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="455"/>
        <source>Conta contábil inválida para o material informado (Material: %1).
Só serão permitidas o uso das contas contábeis configuradas na aba &quot;Consumo&quot; do cadastro do grupo deste material(Grupo: %2).</source>
        <translation>Cuenta contable inválida para el material informado (Material: %1).
Solo se permitirá el uso de las cuentas contables configuradas en la pestaña &quot;Consumo&quot; del registro del grupo de este material(Grupo: %2).</translation>
    </message>
    <message>
        <location filename="../requests/DetalheSolicitacaoCampos.cpp" line="459"/>
        <source>Conta contábil inválida para esta empresa</source>
        <translation>Cuenta contable inválida para esta empresa</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="416"/>
        <source>Detalhe Solicitação de Compra</source>
        <translation>Detalle Solicitud de Compra</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="417"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="475"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="418"/>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="419"/>
        <source>Tipo Solicitação</source>
        <translation>Tipo Solicitud</translation>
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
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="422"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="423"/>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="424"/>
        <source>Anexos</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="425"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="426"/>
        <source>Familia</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="427"/>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="428"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="429"/>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="430"/>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="431"/>
        <source>Prev. Entrega</source>
        <translation>Prev. Entrega</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="432"/>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="433"/>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="434"/>
        <source>Almoxarifado</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="435"/>
        <source>Ordem Serviço</source>
        <translation>Orden Servicio</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="436"/>
        <source>Prioridade Compra?</source>
        <translation>¿Prioridad Compra?</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="438"/>
        <source>Consumo</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="439"/>
        <source>Pendências</source>
        <translation>Pendencias</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="440"/>
        <source>Atual</source>
        <translation>Actual</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="441"/>
        <source>Mínimo</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="442"/>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="443"/>
        <source>Mês atual</source>
        <translation>Mes actual</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="444"/>
        <source>Mês anterior</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="445"/>
        <source>Consumo Médio</source>
        <translation>Consumo Promedio</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="446"/>
        <source>Solicitações Pendentes</source>
        <translation>Solicitudes Pendientes</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="447"/>
        <source>Ordens Pendentes</source>
        <translation>Órdenes Pendientes</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="448"/>
        <source>Preço da última compra</source>
        <translation>Precio de la última compra</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="449"/>
        <source>Classificação Consumo</source>
        <translation>Clasificación Consumo</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="450"/>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="451"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="576"/>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="451"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="576"/>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="453"/>
        <source>Exclui Anexo</source>
        <translation>Elimina Adjunto</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="454"/>
        <source>Visualizar Anexo</source>
        <translation>Visualizar Adjunto</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="455"/>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="456"/>
        <source>Exclui</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="457"/>
        <source>Visualiza</source>
        <translation>Visualiza</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="458"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="459"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="460"/>
        <source>Visualiza Anexo</source>
        <translation>Visualiza Adjunto</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="463"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="464"/>
        <source>Nome Arquivo</source>
        <translation>Nombre Archivo</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="467"/>
        <source>Envia p/ Fornecedor</source>
        <translation>Envía a Proveedor</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="472"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="701"/>
        <source>Para o material informado, o tipo de Aplicação deve ser Direta.</source>
        <translation>Para el material informado, el tipo de Aplicación debe ser Directa.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="759"/>
        <source>Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!</source>
        <translation>¡Atención! Se debe completar la Previsión de Entrega. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="763"/>
        <source>A data de solicitação (%1)<byte value="xd"/>não pode ser maior do que a<byte value="xd"/>data prevista para entrega (%2).</source>
        <translation>La fecha de solicitud (%1)<byte value="xd"/>no puede ser mayor que la<byte value="xd"/>fecha prevista de entrega (%2).</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="767"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="782"/>
        <source>É necessário informar o Empenho !</source>
        <translation>¡Es necesario informar el Compromiso!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="769"/>
        <location filename="../requests/TF_Detalhe_Solicitacao_Compra2_Novo.cpp" line="784"/>
        <source>Precisa digitar Solicitante !</source>
        <translation>¡Debe informar el Solicitante!</translation>
    </message>
</context>
<context>
    <name>TF_Historico_Consumo_Compras</name>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="199"/>
        <source>Consulta e Impressão de Solicitações de Compra</source>
        <translation>Consulta e Impresión de Solicitudes de Compra</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="200"/>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="201"/>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="202"/>
        <source>a</source>
        <translation>a</translation>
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
        <translation>Solicitudes</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="205"/>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="212"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="207"/>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="209"/>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="294"/>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="210"/>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="211"/>
        <source>Selecionar tudo ...</source>
        <translation>Seleccionar todo ...</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="213"/>
        <source>Ano Sol.</source>
        <translation>Año Sol.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="214"/>
        <source>Nº Sol.</source>
        <translation>Nº Sol.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="216"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="217"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="223"/>
        <source>Data Inicial ou Data Final não pode ser nula !</source>
        <translation>¡La Fecha Inicial o la Fecha Final no puede ser nula!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="228"/>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>¡La Fecha Inicial no puede ser mayor que la Fecha Final!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="268"/>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <location filename="../requests/TF_Historico_Consumo_Compras.cpp" line="316"/>
        <source>É necessário selecionar as solicitações !</source>
        <translation>¡Es necesario seleccionar las solicitudes!</translation>
    </message>
</context>
<context>
    <name>TF_Rel_Historico_Consumo_Compras</name>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="118"/>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="119"/>
        <source>Solicitação de Compras</source>
        <translation>Solicitud de Compras</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="132"/>
        <source>Solicitação:</source>
        <translation>Solicitud:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="134"/>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="136"/>
        <source>Data de Necessidade:</source>
        <translation>Fecha de Necesidad:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="138"/>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="141"/>
        <source>Solicitante:</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="143"/>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="146"/>
        <source>Família:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="148"/>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="150"/>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="152"/>
        <source>ICMS Entrada:</source>
        <translation>ICMS Entrada:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="154"/>
        <source>IPI Entrada:</source>
        <translation>IPI Entrada:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="156"/>
        <source>ICMS Saída:</source>
        <translation>ICMS Salida:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="158"/>
        <source>IPI Saída:</source>
        <translation>IPI Salida:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="160"/>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="162"/>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumo en los últimos 6 meses</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="164"/>
        <source>Média de Consumo:</source>
        <translation>Promedio de Consumo:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="166"/>
        <source>Est. Mínimo:</source>
        <translation>Stock Mínimo:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="168"/>
        <source>Qtd Estoque:</source>
        <translation>Cant. Stock:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="170"/>
        <source>Lead Time:</source>
        <translation>Lead Time:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="172"/>
        <source>3 Últimas Compras</source>
        <translation>3 Últimas Compras</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="207"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <source>Prev. Ent.</source>
        <translation>Prev. Ent.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <source>Qtd. Req.</source>
        <translation>Cant. Sol.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="183"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="193"/>
        <source>Contato:</source>
        <translation>Contacto:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="195"/>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="197"/>
        <source>Ordem Compra:</source>
        <translation>Orden Compra:</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="206"/>
        <source>4 Últimas Solicitações</source>
        <translation>4 Últimas Solicitudes</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="208"/>
        <source>Qtde Solicitada</source>
        <translation>Cant. Solicitada</translation>
    </message>
    <message>
        <location filename="../requests/TF_Rel_Historico_Consumo_Compras.cpp" line="209"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>- - - Média de Consumo</source>
        <translation>- - - Promedio de Consumo</translation>
    </message>
</context>
<context>
    <name>TF_Solicitacao_Compra2_Novo</name>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="254"/>
        <source>Solicitação de Compra</source>
        <translation>Solicitud de Compra</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="255"/>
        <source>&amp;Legenda</source>
        <translation>&amp;Leyenda</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="257"/>
        <source>Limpar Solicitação(ões)</source>
        <translation>Limpiar Solicitud(es)</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="258"/>
        <source>Executar</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="259"/>
        <source>Executar consulta F9</source>
        <translation>Ejecutar consulta F9</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="260"/>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="278"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="261"/>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="262"/>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="279"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="263"/>
        <source>Solicitação(ões)</source>
        <translation>Solicitud(es)</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="264"/>
        <source>Aguardando Aprovação</source>
        <translation>Esperando Aprobación</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="265"/>
        <source>Aprovadas</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="266"/>
        <source>Não Aprovadas</source>
        <translation>No Aprobadas</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="267"/>
        <source>Em Compra</source>
        <translation>En Compra</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="268"/>
        <source>Compradas</source>
        <translation>Compradas</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="269"/>
        <source>Baixadas</source>
        <translation>Dadas de baja</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="270"/>
        <source>Baixar</source>
        <translation>Dar de baja</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="271"/>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="272"/>
        <source>Clique no registro e utilize Ctrl + A para seleção das solicitações</source>
        <translation>Haga clic en el registro y use Ctrl + A para seleccionar las solicitudes</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="273"/>
        <source>Executar Consulta</source>
        <translation>Ejecutar Consulta</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="280"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="281"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="282"/>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="283"/>
        <source>Nº Solicitação</source>
        <translation>Nº Solicitud</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="284"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="285"/>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="286"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="287"/>
        <source>Und.</source>
        <translation>Unid.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="288"/>
        <source>Obj. de Custo</source>
        <translation>Obj. de Costo</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="289"/>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="289"/>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="290"/>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="291"/>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="292"/>
        <source>Data Aprovação</source>
        <translation>Fecha Aprobación</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="293"/>
        <source>Usuário Aprovação</source>
        <translation>Usuario Aprobación</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="368"/>
        <source>A data final do período é anterior à data inicial.</source>
        <translation>La fecha final del período es anterior a la fecha inicial.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="489"/>
        <source>Solicitação %1/%2 não encontrada.</source>
        <translation>Solicitud %1/%2 no encontrada.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="516"/>
        <source>&amp;Cancelar baixa</source>
        <translation>&amp;Cancelar baja</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="516"/>
        <source>&amp;Baixar</source>
        <translation>&amp;Dar de baja</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="572"/>
        <source>Tipo selecionado incorreto!! Selecione outro.</source>
        <translation>¡¡Tipo seleccionado incorrecto!! Seleccione otro.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="577"/>
        <source>Selecione a(s) solicitação(ões) primeiro!</source>
        <translation>¡Seleccione la(s) solicitud(es) primero!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="587"/>
        <source>&quot;%1&quot; não é um número de solicitação. Informe os números separados por vírgula.</source>
        <translation>&quot;%1&quot; no es un número de solicitud. Informe los números separados por coma.</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="593"/>
        <source>Deseja baixar o(s) registro(s) selecionado(s) ?</source>
        <translation>¿Desea dar de baja el(los) registro(s) seleccionado(s)?</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="594"/>
        <source>Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?</source>
        <translation>¿Desea cancelar la(s) baja(s) de este(os) registro(s)?</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="596"/>
        <source>Registro(s) não baixado(s)!</source>
        <translation>¡Registro(s) no dado(s) de baja!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="596"/>
        <source>Baixa(s) cancelada(s)!</source>
        <translation>¡Baja(s) cancelada(s)!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="603"/>
        <source>Registro(s) baixado(s)!!</source>
        <translation>¡¡Registro(s) dado(s) de baja!!</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo.cpp" line="603"/>
        <source>Registro(s) cancelado(s)!!</source>
        <translation>¡¡Registro(s) cancelado(s)!!</translation>
    </message>
</context>
<context>
    <name>TF_Solicitacao_Compra2_Novo_Legenda</name>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="38"/>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="39"/>
        <source>Aguardando Aprovação</source>
        <translation>Esperando Aprobación</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="40"/>
        <source>Aprovadas</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="41"/>
        <source>Não Aprovadas</source>
        <translation>No Aprobadas</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="42"/>
        <source>Em Compra</source>
        <translation>En Compra</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="43"/>
        <source>Compradas</source>
        <translation>Compradas</translation>
    </message>
    <message>
        <location filename="../requests/TF_Solicitacao_Compra2_Novo_Legenda.cpp" line="44"/>
        <source>Baixadas</source>
        <translation>Dadas de baja</translation>
    </message>
</context>
<context>
    <name>TF_SolicitacoesPendentes</name>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="49"/>
        <source>Solicitações Pendentes</source>
        <translation>Solicitudes Pendientes</translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="52"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="53"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="54"/>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="55"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../requests/TF_SolicitacoesPendentes.cpp" line="56"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>GraficoConsumo</name>
    <message>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumo en los últimos 6 meses</translation>
    </message>
    <message>
        <source>Consumo nos últimos 6 meses - Média de Consumo: %1</source>
        <translation>Consumo en los últimos 6 meses - Promedio de Consumo: %1</translation>
    </message>
    <message>
        <source>Consumo</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Média de Consumo</source>
        <translation>Promedio de Consumo</translation>
    </message>
</context>
</TS>
