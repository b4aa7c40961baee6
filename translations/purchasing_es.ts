<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
<context>
    <name>PainelFornecedor</name>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="102" />
        <source>Excluir Participante</source>
        <translation>Excluir Participante</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="103" />
        <source>Cadastrar Condições de Pagamento</source>
        <translation>Registrar Condiciones de Pago</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="104" />
        <source>Alterar Observações</source>
        <translation>Modificar Observaciones</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="105" />
        <source>Anexo</source>
        <translation>Anexo</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="106" />
        <source>Existem Créditos...</source>
        <translation>Existen Créditos...</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="107" />
        <source>Adicionar Vencedor</source>
        <translation>Agregar Ganador</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="108" />
        <source>Adicionar/Remover Vencedor</source>
        <translation>Agregar/Quitar Ganador</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="109" />
        <source>Alterar Vencedor</source>
        <translation>Cambiar Ganador</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="110" />
        <source>Alterar o vencedor</source>
        <translation>Cambiar el ganador</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="115" />
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="115" />
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="115" />
        <source>A Retirar</source>
        <translation>A Retirar</translation>
    </message>
</context>
<context>
    <name>RelatorioProposta</name>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="102" />
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="110" />
        <source>Cotação</source>
        <translation>Cotización</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="119" />
        <source>Proposta de Compra</source>
        <translation>Propuesta de Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="131" />
        <location filename="../purchasing/RelatorioProposta.cpp" line="142" />
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="132" />
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="133" />
        <source>Fone/Fax:</source>
        <translation>Tel./Fax:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="134" />
        <source>CNPJ / I.E:</source>
        <translation>RUC / I.E:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="135" />
        <source>e-mail:</source>
        <translation>e-mail:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="136" />
        <source>Processo Compra:</source>
        <translation>Proceso Compra:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="138" />
        <source>Solicitamos proposta para fornecimento de materiais abaixo relacionados.</source>
        <translation>Solicitamos propuesta para el suministro de los materiales relacionados abajo.</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="139" />
        <source>Obs: Devolver sua proposta neste mesmo impresso.</source>
        <translation>Obs: Devolver su propuesta en este mismo impreso.</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="141" />
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="143" />
        <source>CNPJ:</source>
        <translation>RUC:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="144" />
        <source>Inscr. Estadual:</source>
        <translation>Inscr. Estatal:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="145" />
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="146" />
        <source>Vendedor(a):</source>
        <translation>Vendedor(a):</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="147" />
        <source>Fone:</source>
        <translation>Tel.:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="148" />
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="149" />
        <source>Data Entrega:</source>
        <translation>Fecha Entrega:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="163" />
        <source>SEQ</source>
        <translation>SEC</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="164" />
        <source>PRODUTO</source>
        <translation>PRODUCTO</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="165" />
        <source>QTDE</source>
        <translation>CANT</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="166" />
        <source>UND</source>
        <translation>UND</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="167" />
        <location filename="../purchasing/RelatorioProposta.cpp" line="169" />
        <source>VALOR</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="167" />
        <source>UNITÁRIO</source>
        <translation>UNITARIO</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="168" />
        <source>IMPOSTO</source>
        <translation>IMPUESTO</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="169" />
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="170" />
        <source>MARCA</source>
        <translation>MARCA</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="171" />
        <source>PRAZO</source>
        <translation>PLAZO</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="171" />
        <source>ENTREGA</source>
        <translation>ENTREGA</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="172" />
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="172" />
        <source>INTERNO</source>
        <translation>INTERNO</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="196" />
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="202" />
        <source>Valor Total:</source>
        <translation>Valor Total:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="204" />
        <source>Local de Entrega:</source>
        <translation>Lugar de Entrega:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="208" />
        <source>OBS:</source>
        <translation>OBS:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="210" />
        <source>Condições de Fornecimentos:</source>
        <translation>Condiciones de Suministro:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="211" />
        <source>Pagamento:</source>
        <translation>Pago:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="212" />
        <source>Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar</source>
        <translation>Flete por Cuenta:      (  ) Emisor    (  ) Destinatario    (  ) A Retirar</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="213" />
        <source>Entrega Local:</source>
        <translation>Entrega Local:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="214" />
        <source>Prazo Entrega:</source>
        <translation>Plazo Entrega:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="215" />
        <source>Frete:</source>
        <translation>Flete:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="219" />
        <source>ORBEN - Sistemas Corporativos</source>
        <translation>ORBEN - Sistemas Corporativos</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="220" />
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="222" />
        <source>Página %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompra</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="487" />
        <source>Envio de ordens de compra ainda não disponível.</source>
        <translation>El envío de órdenes de compra aún no está disponible.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="228" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="234" />
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="254" />
        <source>'Total: ',0</source>
        <translation>'Total: ',0</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="249" />
        <source>Abertura</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="225" />
        <source>Aguardando Recebimento</source>
        <translation>Esperando Recepción</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="240" />
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="223" />
        <source>Aprovado</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="227" />
        <source>Baixadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="217" />
        <source>Compra de Suprimentos</source>
        <translation>Compra de Suministros</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="250" />
        <source>Cotações</source>
        <translation>Cotizaciones</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="243" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="257" />
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="218" />
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="230" />
        <source>En&amp;viar O.C.</source>
        <translation>En&amp;viar O.C.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="235" />
        <source>Enviar O.C.</source>
        <translation>Enviar O.C.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="231" />
        <source>Enviar a(s) orden(s) de compra do processo selecionado</source>
        <translation>Enviar la(s) orden(es) de compra del proceso seleccionado</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="508" />
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <translation>¡Error al comunicar con el servidor del Proceso WEB!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="232" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="236" />
        <source>Histórico Prorrogação</source>
        <translation>Histórico Prórroga</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="233" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="275" />
        <source>Histórico de Prorrogação do processo selecionado</source>
        <translation>Histórico de prórroga del proceso seleccionado</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="432" />
        <source>Informe o local de entrega.</source>
        <translation>Informe el lugar de entrega.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="222" />
        <source>Liberado Aprovação</source>
        <translation>Liberado Aprobación</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="256" />
        <source>Local Entrega</source>
        <translation>Lugar Entrega</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="229" />
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="241" />
        <source>Mês</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="258" />
        <source>Orden(s) Compra</source>
        <translation>Orden(es) Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="221" />
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="219" />
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="242" />
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="226" />
        <source>Recebidas</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="244" />
        <source>Redespacho</source>
        <translation>Redespacho</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="224" />
        <source>Reprovado</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="220" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="252" />
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="251" />
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalhe</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="299" />
        <source>Atualiza Tela</source>
        <translation>Actualiza Pantalla</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="312" />
        <source>Incluir Solicitação</source>
        <translation>Incluir Solicitud</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="313" />
        <source>Excluir Solicitação</source>
        <translation>Excluir Solicitud</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="314" />
        <source>Incluir Participante</source>
        <translation>Incluir Participante</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="316" />
        <source>Prazo Entrega</source>
        <translation>Plazo Entrega</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="317" />
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="317" />
        <source>Prazo Pagamento</source>
        <translation>Plazo Pago</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="317" />
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="318" />
        <source>Frete por Conta</source>
        <translation>Flete por Cuenta</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="318" />
        <source>Valor Frete</source>
        <translation>Valor Flete</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="319" />
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="319" />
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="320" />
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="320" />
        <source>Formato Envio</source>
        <translation>Formato Envío</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="335" />
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="432" />
        <source>Carregando dados. Por favor aguarde...</source>
        <translation>Cargando datos. Por favor espere...</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="355" />
        <source>Impresso</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="355" />
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="357" />
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="306" />
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="300" />
        <source>Enviar Convites</source>
        <translation>Enviar Invitaciones</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="301" />
        <source>Enviar convites da orden de compra </source>
        <translation>Enviar invitaciones de la orden de compra </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="304" />
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="309" />
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="297" />
        <source>Detalhes Compra de Suprimentos</source>
        <translation>Detalles Compra de Suministros</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="311" />
        <source>Final dos Fornecedores</source>
        <translation>Final de los Proveedores</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="310" />
        <source>Inicio dos Fornecedores</source>
        <translation>Inicio de los Proveedores</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="305" />
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="316" />
        <source>Local Entrega</source>
        <translation>Lugar Entrega</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="298" />
        <source>Localiza</source>
        <translation>Localiza</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="307" />
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="303" />
        <source>Processo Compra</source>
        <translation>Proceso Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="308" />
        <source>Redespacho</source>
        <translation>Redespacho</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="15" />
        <source>&amp;Reabrir Compra</source>
        <translation>&amp;Reabrir Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="15" />
        <source>&amp;Fechar Compra</source>
        <translation>&amp;Cerrar Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="16" />
        <source>Limpar Venced&amp;or</source>
        <translation>Limpiar Ganad&amp;or</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="16" />
        <source>&amp;Obter Vencedor</source>
        <translation>&amp;Obtener Ganador</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="21" />
        <source>Esta função ainda não está disponível.</source>
        <translation>Esta función aún no está disponible.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="98" />
        <source>Imprimir Proposta</source>
        <translation>Imprimir Propuesta</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="99" />
        <source>Imprimir a Proposta Compra</source>
        <translation>Imprimir la Propuesta Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="104" />
        <source>Enviar Proposta</source>
        <translation>Enviar Propuesta</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="105" />
        <source>Enviar por E-mail a Proposta Compra</source>
        <translation>Enviar por E-mail la Propuesta Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="110" />
        <source>Enviar Convite</source>
        <translation>Enviar Invitación</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="111" />
        <source>Enviar Convite por E-mail da Proposta Compra</source>
        <translation>Enviar Invitación por E-mail de la Propuesta Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="38" />
        <source>Disp.</source>
        <translation>Disp.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="39" />
        <source>Unitário</source>
        <translation>Unitario</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="40" />
        <source>%ICMS</source>
        <translation>%ICMS</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="41" />
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="42" />
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="43" />
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="44" />
        <source>Acresc</source>
        <translation>Recarg</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="45" />
        <source>Desc</source>
        <translation>Desc</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="46" />
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="319" />
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="47" />
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="253" />
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="254" />
        <source>Qtde</source>
        <translation>Ctd</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="255" />
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="256" />
        <location filename="../purchasing/CotacaoGrade.cpp" line="472" />
        <source>Valor Ideal</source>
        <translation>Valor Ideal</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="458" />
        <source>Código: </source>
        <translation>Código: </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="458" />
        <source>Descrição: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="459" />
        <source>Solicitante: </source>
        <translation>Solicitante: </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="459" />
        <source>Marca Solicitada: </source>
        <translation>Marca Solicitada: </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="474" />
        <source> menor que o ideal</source>
        <translation> menor que el ideal</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="474" />
        <source> maior que o ideal</source>
        <translation> mayor que el ideal</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="64" />
        <source>ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Proveedor no posee homologación BRC vigente. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="82" />
        <source>ATENÇÃO! O Tipo de Material </source>
        <translation>¡ATENCIÓN! El Tipo de Material </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="84" />
        <source> não está homologado para o fornecedor </source>
        <translation> no está homologado para el proveedor </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="85" />
        <source>. Por favor verifique.</source>
        <translation>. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="201" />
        <source>Desfazer Encerramento Cotação</source>
        <translation>Deshacer Cierre Cotización</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="203" />
        <source>Cotação encerrada</source>
        <translation>Cotización cerrada</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="205" />
        <source>Encerrar Cotação</source>
        <translation>Cerrar Cotización</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="211" />
        <source>Fornecedor finalizou digitação</source>
        <translation>Proveedor finalizó digitación</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="214" />
        <source>Liberado para digitação de preços</source>
        <translation>Liberado para digitación de precios</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="221" />
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="472" />
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="262" />
        <source>A Data de Validade deve ser maior ou igual a data atual! </source>
        <translation>¡La Fecha de Validez debe ser mayor o igual a la fecha actual! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="429" />
        <source>Prazo Pagamento não localizado para o Fornecedor!</source>
        <translation>¡Plazo de Pago no localizado para el Proveedor!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="446" />
        <source>Anexo</source>
        <translation>Anexo</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="446" />
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="451" />
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="504" />
        <source>O arquivo não foi encontrado!</source>
        <translation>¡El archivo no fue encontrado!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="455" />
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No fue posible leer el archivo %1: %2</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="471" />
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error al Anexar el Archivo. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="515" />
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="538" />
        <source>Deseja excluir o participante </source>
        <translation>¿Desea excluir el participante </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="539" />
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="544" />
        <source>Excluindo participante. Por favor aguarde...</source>
        <translation>Excluyendo participante. Por favor espere...</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="88" />
        <source>Tipo imposto inválido. Os valores permitidos são "%" e "$" !</source>
        <translation>Tipo impuesto inválido. Los valores permitidos son "%" y "$" !</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="101" />
        <source>A unidade de medida informada não está cadastrada para o material </source>
        <translation>La unidad de medida informada no está registrada para el material </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="102" />
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="103" />
        <source>Por favor informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , grupo Conversão de Unidades!</source>
        <translation>¡Por favor informe una unidad válida o regístrela en el Registro de Materiales, pestaña Compras, grupo Conversión de Unidades!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="183" />
        <source>Não é possivel alterar o valor do item, pois o mesmo é de origem de um contrato!</source>
        <translation>¡No es posible cambiar el valor del ítem, pues el mismo es de origen de un contrato!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="275" />
        <source>Não é possível alterar os dados, a cotação está encerrada!</source>
        <translation>¡No es posible cambiar los datos, la cotización está cerrada!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoConvites.cpp" line="43" />
        <source>Não foi possível criar a pasta de trabalho dos convites.</source>
        <translation>No fue posible crear la carpeta de trabajo de las invitaciones.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoConvites.cpp" line="159" />
        <source>ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s).</source>
        <translation>ATENCIÓN: No hay Proveedor(es) Seleccionado(s).</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFornecedor</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="114" />
        <source>Detalhes Participante</source>
        <translation>Detalles Participante</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="116" />
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="116" />
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="116" />
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="117" />
        <source>Nome Fantasia</source>
        <translation>Nombre Fantasía</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="117" />
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="117" />
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="118" />
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="118" />
        <source>Vendedor</source>
        <translation>Vendedor</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheJustificativa</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="49" />
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="50" />
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="51" />
        <source>Fechar a tela sem gravar</source>
        <translation>Cerrar la pantalla sin grabar</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="52" />
        <source>Digite a justificativa para mudar o vencedor da proposta de compra</source>
        <translation>Digite la justificación para cambiar el ganador de la propuesta de compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="53" />
        <source>Digite a justificativa para informar quantidade diferente da solicitada</source>
        <translation>Digite la justificación para informar cantidad diferente de la solicitada</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="80" />
        <source>Deseja realmente informar uma quantidade diferente da solicitada do material </source>
        <translation>¿Desea realmente informar una cantidad diferente de la solicitada del material </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="80" />
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="98" />
        <source>É necessário informar a justificativa!</source>
        <translation>¡Es necesario informar la justificación!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="102" />
        <source>A justificativa deve ter no mínimo 15 caracteres</source>
        <translation>La justificación debe tener como mínimo 15 caracteres</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheParticipante</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="176" />
        <source>Adiciona Participante na Cotação de Compra</source>
        <translation>Agrega Participante en la Cotización de Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="177" />
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="178" />
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="179" />
        <source>Sugeridos</source>
        <translation>Sugeridos</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="180" />
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="181" />
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="182" />
        <source>P&amp;esquisar</source>
        <translation>B&amp;uscar</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="186" />
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="197" />
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="186" />
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="198" />
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="186" />
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="199" />
        <source>Nome Fantasia</source>
        <translation>Nombre Fantasía</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="186" />
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="192" />
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="192" />
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="192" />
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="200" />
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="266" />
        <source>Selecione pelo menos um Fornecedor</source>
        <translation>Seleccione por lo menos un Proveedor</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="270" />
        <source>Adicionando fornecedor(es). Por favor aguarde...</source>
        <translation>Agregando proveedor(es). Por favor espere...</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="277" />
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraHistorico</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="43" />
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="41" />
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="40" />
        <source>Histórico de Alterações Efetuadas</source>
        <translation>Histórico de Cambios Efectuados</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="42" />
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="44" />
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="45" />
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
</context>
</TS>
