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
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="172" />
        <source>Desfazer Encerramento Cotação</source>
        <translation>Deshacer Cierre Cotización</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="174" />
        <source>Cotação encerrada</source>
        <translation>Cotización cerrada</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="176" />
        <source>Encerrar Cotação</source>
        <translation>Cerrar Cotización</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="182" />
        <source>Fornecedor finalizou digitação</source>
        <translation>Proveedor finalizó digitación</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="185" />
        <source>Liberado para digitação de preços</source>
        <translation>Liberado para digitación de precios</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="247" />
        <source>Imprimir Proposta</source>
        <translation>Imprimir Propuesta</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="248" />
        <source>Imprimir a Proposta Compra</source>
        <translation>Imprimir la Propuesta Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="253" />
        <source>Enviar Proposta</source>
        <translation>Enviar Propuesta</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="254" />
        <source>Enviar por E-mail a Proposta Compra</source>
        <translation>Enviar por E-mail la Propuesta Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="259" />
        <source>Enviar Convite</source>
        <translation>Enviar Invitación</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="260" />
        <source>Enviar Convite por E-mail da Proposta Compra</source>
        <translation>Enviar Invitación por E-mail de la Propuesta Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="282" />
        <source>Moeda %1 não cadastrada!</source>
        <translation>¡Moneda %1 no registrada!</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="337" />
        <source>Prazo Pagamento não localizado para o Fornecedor!</source>
        <translation>¡Plazo de Pago no localizado para el Proveedor!</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="193" />
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="207" />
        <source>dias a contar da Data Emissão da O.C.</source>
        <translation>días a contar de la Fecha de Emisión de la O.C.</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="209" />
        <source>dias a contar da Data Aprovação da O.C.</source>
        <translation>días a contar de la Fecha de Aprobación de la O.C.</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="211" />
        <source>dias a contar da Data Envio da O.C.</source>
        <translation>días a contar de la Fecha de Envío de la O.C.</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="212" />
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Importar Planilha</source>
        <translation>Importar Planilla</translation>
    </message>
    <message>
        <source>Importar os preços da planilha preenchida pelo fornecedor</source>
        <translation>Importar los precios de la planilla completada por el proveedor</translation>
    </message>
</context>
<context>
    <name>RelatorioOrdemCompra</name>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="216" />
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="224" />
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="237" />
        <source>Faturar para:</source>
        <translation>Facturar a:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="238" />
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="249" />
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="239" />
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="240" />
        <source>Fone/Fax:</source>
        <translation>Tel./Fax:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="241" />
        <source>CNPJ / I.E.</source>
        <translation>RUC / I.E.</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="243" />
        <source>Ordem de Compra Nº</source>
        <translation>Orden de Compra Nº</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="245" />
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="419" />
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="248" />
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="250" />
        <source>CNPJ:</source>
        <translation>RUC:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="251" />
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="252" />
        <source>I.E.:</source>
        <translation>I.E.:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="253" />
        <source>Vendedor(a):</source>
        <translation>Vendedor(a):</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="254" />
        <source>Cep:</source>
        <translation>Código Postal:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="255" />
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="256" />
        <source>Fone:</source>
        <translation>Tel.:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="257" />
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="259" />
        <source>Prazo de Entrega:</source>
        <translation>Plazo de Entrega:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="260" />
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="376" />
        <source>Frete:</source>
        <translation>Flete:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="261" />
        <source>Moeda:</source>
        <translation>Moneda:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="262" />
        <source>Condições de Pagamento:</source>
        <translation>Condiciones de Pago:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="263" />
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="348" />
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="265" />
        <source>Processo de Compra:</source>
        <translation>Proceso de Compra:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="266" />
        <source>Local Entrega:</source>
        <translation>Lugar de Entrega:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="267" />
        <source>Endereço Entrega:</source>
        <translation>Dirección de Entrega:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="268" />
        <source>Bairro Entrega:</source>
        <translation>Barrio de Entrega:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="269" />
        <source>Município Entrega:</source>
        <translation>Municipio de Entrega:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="270" />
        <source>Cep Entrega:</source>
        <translation>Código Postal de Entrega:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="271" />
        <source>Estado Entrega:</source>
        <translation>Estado de Entrega:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="277" />
        <source>Dias Vencimento</source>
        <translation>Días Vencimiento</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="278" />
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="288" />
        <source>Data Vencimento</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="305" />
        <source>SEQ.</source>
        <translation>SEC.</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="306" />
        <source>QTDE</source>
        <translation>CANT</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="307" />
        <source>UND</source>
        <translation>UND</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="308" />
        <source>COD. INTERNO</source>
        <translation>COD. INTERNO</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="309" />
        <source>MARCA</source>
        <translation>MARCA</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="310" />
        <source>PRODUTO</source>
        <translation>PRODUCTO</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="311" />
        <source>VALOR UNITÁRIO</source>
        <translation>VALOR UNITARIO</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="312" />
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="313" />
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="314" />
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="315" />
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="341" />
        <source>Solicitação:</source>
        <translation>Solicitud:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="342" />
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="343" />
        <source>Solicitante:</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="344" />
        <source>Obj. Custo:</source>
        <translation>Obj. Costo:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="345" />
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="438" />
        <source>Empenho:</source>
        <translation>Compromiso:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="346" />
        <source>Aprovado Eletronicamente por:</source>
        <translation>Aprobado Electrónicamente por:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="375" />
        <source>Sub Total:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="377" />
        <source>ICMS:</source>
        <translation>ICMS:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="378" />
        <source>IPI:</source>
        <translation>IPI:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="379" />
        <source>ST:</source>
        <translation>ST:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="380" />
        <source>Descontos:</source>
        <translation>Descuentos:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="381" />
        <source>Acréscimos:</source>
        <translation>Recargos:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="382" />
        <source>LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO</source>
        <translation>LEER CON ATENCIÓN LAS CONDICIONES GENERALES DE SUMINISTRO</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="389" />
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="408" />
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="391" />
        <source>Ordem de Compra Aprovada Eletronicamente por: </source>
        <translation>Orden de Compra Aprobada Electrónicamente por: </translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="394" />
        <source>Comprador(a):</source>
        <translation>Comprador(a):</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="401" />
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="402" />
        <source>Gerente</source>
        <translation>Gerente</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="403" />
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="406" />
        <source>Total USD:</source>
        <translation>Total USD:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="407" />
        <source>Total GS:</source>
        <translation>Total GS:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="418" />
        <source>ORBEN - Sistemas Corporativos</source>
        <translation>ORBEN - Sistemas Corporativos</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="421" />
        <source>Página %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="438" />
        <source>Conta Contábil:</source>
        <translation>Cuenta Contable:</translation>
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
    <name>TF_CondicaoPagamentoCompra</name>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="112" />
        <source>Condições Pagamento</source>
        <translation>Condiciones de Pago</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="113" />
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="115" />
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="124" />
        <source>Globais</source>
        <translation>Globales</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="116" />
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="117" />
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="118" />
        <source>Desconto(%)</source>
        <translation>Descuento(%)</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="190" />
        <source>Informe a descrição da condição de pagamento!</source>
        <translation>¡Informe la descripción de la condición de pago!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="195" />
        <source>O desconto deve estar entre 0 e 100%!</source>
        <translation>¡El descuento debe estar entre 0 y 100%!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="200" />
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="228" />
        <source>Esta condição de pagamento está em uso em cotações ou ordens de compra e não pode ser excluída!</source>
        <translation>¡Esta condición de pago está en uso en cotizaciones u órdenes de compra y no puede ser eliminada!</translation>
    </message>
</context>
<context>
    <name>TF_CondicaoPagamentoCompraDetalhe</name>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="175" />
        <source>Detalhes Condição Pagamento</source>
        <translation>Detalles Condición de Pago</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="176" />
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="177" />
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="186" />
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="178" />
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="180" />
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="181" />
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="182" />
        <source>Inclui Itens Pedido</source>
        <translation>Incluye Ítems Pedido</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="183" />
        <source>Exclui Itens Pedido</source>
        <translation>Elimina Ítems Pedido</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="184" />
        <source>Forma Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="190" />
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="191" />
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="244" />
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="255" />
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>¡Proveedor inexistente o inactivo!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="317" />
        <source>Forma de pagamento inexistente!</source>
        <translation>¡Forma de pago inexistente!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="328" />
        <source>A data da parcela não pode ser anterior à data atual!</source>
        <translation>¡La fecha de la cuota no puede ser anterior a la fecha actual!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="334" />
        <source>O percentual da parcela não pode ser negativo!</source>
        <translation>¡El porcentaje de la cuota no puede ser negativo!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="338" />
        <source>Soma do percentual não deve ultrapassar 100%</source>
        <translation>La suma del porcentaje no debe superar 100%</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="417" />
        <source>Soma do percentual das parcelas não atingiu 100%</source>
        <translation>La suma del porcentaje de las cuotas no alcanzó 100%</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompra</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="229" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="235" />
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="255" />
        <source>'Total: ',0</source>
        <translation>'Total: ',0</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="250" />
        <source>Abertura</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="226" />
        <source>Aguardando Recebimento</source>
        <translation>Esperando Recepción</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="241" />
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="224" />
        <source>Aprovado</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="228" />
        <source>Baixadas</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="218" />
        <source>Compra de Suprimentos</source>
        <translation>Compra de Suministros</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="251" />
        <source>Cotações</source>
        <translation>Cotizaciones</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="244" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="258" />
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="219" />
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="231" />
        <source>En&amp;viar O.C.</source>
        <translation>En&amp;viar O.C.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="236" />
        <source>Enviar O.C.</source>
        <translation>Enviar O.C.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="232" />
        <source>Enviar a(s) orden(s) de compra do processo selecionado</source>
        <translation>Enviar la(s) orden(es) de compra del proceso seleccionado</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="513" />
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <translation>¡Error al comunicar con el servidor del Proceso WEB!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="233" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="237" />
        <source>Histórico Prorrogação</source>
        <translation>Histórico Prórroga</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="234" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="276" />
        <source>Histórico de Prorrogação do processo selecionado</source>
        <translation>Histórico de prórroga del proceso seleccionado</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="433" />
        <source>Informe o local de entrega.</source>
        <translation>Informe el lugar de entrega.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="223" />
        <source>Liberado Aprovação</source>
        <translation>Liberado Aprobación</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="257" />
        <source>Local Entrega</source>
        <translation>Lugar Entrega</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="230" />
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="242" />
        <source>Mês</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="259" />
        <source>Orden(s) Compra</source>
        <translation>Orden(es) Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="222" />
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="220" />
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="243" />
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="227" />
        <source>Recebidas</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="245" />
        <source>Redespacho</source>
        <translation>Redespacho</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="225" />
        <source>Reprovado</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="221" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="253" />
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="252" />
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalhe</name>
    <message>
        <source>Restaurar larguras padrão</source>
        <translation>Restaurar anchos predeterminados</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="302" />
        <source>Atualiza Tela</source>
        <translation>Actualiza Pantalla</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="315" />
        <source>Incluir Solicitação</source>
        <translation>Incluir Solicitud</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="316" />
        <source>Excluir Solicitação</source>
        <translation>Excluir Solicitud</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="317" />
        <source>Incluir Participante</source>
        <translation>Incluir Participante</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="319" />
        <source>Prazo Entrega</source>
        <translation>Plazo Entrega</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="320" />
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="320" />
        <source>Prazo Pagamento</source>
        <translation>Plazo Pago</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="320" />
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="321" />
        <source>Frete por Conta</source>
        <translation>Flete por Cuenta</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="321" />
        <source>Valor Frete</source>
        <translation>Valor Flete</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="322" />
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="322" />
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="323" />
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="323" />
        <source>Formato Envio</source>
        <translation>Formato Envío</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="338" />
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="435" />
        <source>Carregando dados. Por favor aguarde...</source>
        <translation>Cargando datos. Por favor espere...</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="358" />
        <source>Impresso</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="358" />
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="360" />
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="309" />
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="303" />
        <source>Enviar Convites</source>
        <translation>Enviar Invitaciones</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="304" />
        <source>Enviar convites da orden de compra </source>
        <translation>Enviar invitaciones de la orden de compra </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="307" />
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="312" />
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="300" />
        <source>Detalhes Compra de Suprimentos</source>
        <translation>Detalles Compra de Suministros</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="314" />
        <source>Final dos Fornecedores</source>
        <translation>Final de los Proveedores</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="313" />
        <source>Inicio dos Fornecedores</source>
        <translation>Inicio de los Proveedores</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="308" />
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="319" />
        <source>Local Entrega</source>
        <translation>Lugar Entrega</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="301" />
        <source>Localiza</source>
        <translation>Localiza</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="310" />
        <source>Ordem Compra</source>
        <translation>Orden Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="306" />
        <source>Processo Compra</source>
        <translation>Proceso Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="311" />
        <source>Redespacho</source>
        <translation>Redespacho</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="15" />
        <location filename="../purchasing/CotacaoFechamento.cpp" line="223" />
        <source>&amp;Reabrir Compra</source>
        <translation>&amp;Reabrir Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="15" />
        <location filename="../purchasing/CotacaoFechamento.cpp" line="153" />
        <location filename="../purchasing/CotacaoFechamento.cpp" line="204" />
        <location filename="../purchasing/CotacaoFechamento.cpp" line="324" />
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
        <location filename="../purchasing/CotacaoVencedor.cpp" line="172" />
        <source>&amp;Obter Vencedor</source>
        <translation>&amp;Obtener Ganador</translation>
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
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="322" />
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
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="264" />
        <source>A Data de Validade deve ser maior ou igual a data atual! </source>
        <translation>¡La Fecha de Validez debe ser mayor o igual a la fecha actual! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="460" />
        <source>Anexo</source>
        <translation>Anexo</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="460" />
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="465" />
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="518" />
        <source>O arquivo não foi encontrado!</source>
        <translation>¡El archivo no fue encontrado!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="469" />
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No fue posible leer el archivo %1: %2</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="485" />
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error al Anexar el Archivo. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="552" />
        <source>Deseja excluir o participante </source>
        <translation>¿Desea excluir el participante </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="553" />
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="558" />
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
        <location filename="../purchasing/CotacaoVencedor.cpp" line="44" />
        <source>O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡La cancelación de la determinación del ganador ya fue hecha por otro usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para actualizar su pantalla! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="50" />
        <source>O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡El ganador ya fue determinado por otro usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para actualizar su pantalla! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="69" />
        <location filename="../purchasing/CotacaoVencedor.cpp" line="90" />
        <source>Os participantes (</source>
        <translation>¡Los participantes (</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="70" />
        <location filename="../purchasing/CotacaoVencedor.cpp" line="90" />
        <source>) ainda não encerraram a cotação !</source>
        <translation>) todavía no cerraron la cotización!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="110" />
        <source>ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material </source>
        <translation>ATENCIÓN: No se ingresó valor en ninguna cotización para el material </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="111" />
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="134" />
        <source>ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver %1 fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir</source>
        <translation>ATENCIÓN. De acuerdo con el valor de las cotizaciones de este proceso serán necesarios %1 proveedores participantes. Por favor, agregue más participantes al proceso para continuar</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="153" />
        <source>ATENÇÃO. Não foi possível obter o Vendedor para o Material (</source>
        <translation>ATENCIÓN. No fue posible obtener el Ganador para el Material (</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="155" />
        <source>, não há fornecedor(es) informado(s) com homologação BRC Vigente.</source>
        <translation>, no hay proveedor(es) informado(s) con homologación BRC vigente.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="176" />
        <source>Deseja apurar o vencedor deste processo de compra ?</source>
        <translation>¿Desea determinar el ganador de este proceso de compra?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="180" />
        <source>Deseja cancelar o processo de apuração do vencedor deste processo de compra ?</source>
        <translation>¿Desea cancelar la determinación del ganador de este proceso de compra?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="228" />
        <source>Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !</source>
        <translation>¡Este proveedor no puede ser el ganador, pues no se ingresaron sus valores!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="347" />
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) rastreado(s) y no se permite insertar un ítem no rastreado. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="353" />
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) no rastreado(s) y no se permite insertar un ítem rastreado. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="66" />
        <source>A solicitação não pertence mais a este processo: outro usuário a retirou. A tela foi atualizada.</source>
        <translation>La solicitud ya no pertenece a este proceso: otro usuario la retiró. La pantalla fue actualizada.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="68" />
        <source>Nenhuma solicitação foi adicionada: a(s) solicitação(ões) %1 foi(ram) incluída(s) em outro processo ou alterada(s) por outro usuário. A lista foi atualizada.</source>
        <translation>No se agregó ninguna solicitud: la(s) solicitud(es) %1 fue(ron) incluida(s) en otro proceso o modificada(s) por otro usuario. La lista fue actualizada.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="82" />
        <source>Adicionando material(is). Por favor aguarde...</source>
        <translation>Agregando material(es). Por favor espere...</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="162" />
        <source>Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!</source>
        <translation>No es posible agregar automáticamente todos los proveedores con contrato, pues supera el límite máximo de 5 proveedores en la cotización. ¡Por favor, agréguelos manualmente!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="166" />
        <source>Existe fornecedor com contrato para esse material. Será incluso automaticamente.</source>
        <translation>Existe un proveedor con contrato para este material. Será incluido automáticamente.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="187" />
        <source>Deseja excluir a solicitação?</source>
        <translation>¿Desea excluir la solicitud?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="226" />
        <source>Excluindo solicitação. Por favor aguarde...</source>
        <translation>Excluyendo solicitud. Por favor espere...</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoDialogosLaterais.cpp" line="26" />
        <source>Últimas compras, estoque e quantidades ajustadas do item</source>
        <translation>Últimas compras, existencias y cantidades ajustadas del ítem</translation>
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
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="57" />
        <source>É necessário informar os Prazos! </source>
        <translation>¡Es necesario informar los Plazos! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="87" />
        <source>Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>¡Cotización ya Deshecha por Otro Usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="91" />
        <source>É necessário digitar os valores dos materiais !</source>
        <translation>¡Es necesario digitar los valores de los materiales !</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="95" />
        <source>Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>¡Cotización ya cerrada por Otro Usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="127" />
        <source>Não é possível Fechar a Compra sem antes Apurar o Vencedor! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡No es posible Cerrar la Compra sin antes Determinar el Ganador! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="133" />
        <location filename="../purchasing/CotacaoFechamento.cpp" line="232" />
        <source>Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡Esta Compra ya fue reabierta por otro usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="139" />
        <source>Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡Esta Compra ya fue cerrada por otro usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="155" />
        <source>Deseja fechar a compra?</source>
        <translation>¿Desea cerrar la compra?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="155" />
        <source>Deseja reabrir a compra?</source>
        <translation>¿Desea reabrir la compra?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="159" />
        <source>! Atenção! Não é possível fechar a compra sem os itens informados! </source>
        <translation>¡ Atención! ¡No es posible cerrar la compra sin los ítems informados! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="54" />
        <source>Adicionando fornecedor(es). Por favor aguarde...</source>
        <translation>Agregando proveedor(es). Por favor espere...</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="57" />
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor está inactivo en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="112" />
        <source>Imprimir Proposta Compra</source>
        <translation>Imprimir Propuesta Compra</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheCredito</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="61" />
        <source>Detalhes Créditos</source>
        <translation>Detalles Créditos</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="62" />
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="63" />
        <source>Exibir detalhes do titulo</source>
        <translation>Mostrar detalles del título</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="64" />
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="65" />
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="66" />
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="67" />
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="68" />
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFechamento</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="168" />
        <source>OC</source>
        <translation>OC</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="169" />
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="170" />
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="171" />
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="172" />
        <source>Tipo Frete</source>
        <translation>Tipo Flete</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="173" />
        <source>Prazo Entrega</source>
        <translation>Plazo Entrega</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="174" />
        <source>Data Emissão OC</source>
        <translation>Fecha Emisión OC</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="175" />
        <source>Previsão Entrega</source>
        <translation>Previsión Entrega</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="224" />
        <source>SubTotal</source>
        <translation>SubTotal</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="225" />
        <source>(+) Valor Frete</source>
        <translation>(+) Valor Flete</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="226" />
        <source>(- ) Desconto</source>
        <translation>(- ) Descuento</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="227" />
        <source>(+) Acréscimo</source>
        <translation>(+) Recargo</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="228" />
        <source>(+) IPI</source>
        <translation>(+) IPI</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="229" />
        <source>(+) ST</source>
        <translation>(+) ST</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="230" />
        <source>(+) ICMS</source>
        <translation>(+) ICMS</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="231" />
        <source>Total Compra</source>
        <translation>Total Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="252" />
        <source>Fechamento Cotação de Compra</source>
        <translation>Cierre Cotización de Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="253" />
        <source>&amp;Desfazer Fechamento</source>
        <translation>&amp;Deshacer Cierre</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="254" />
        <source>&amp;Enviar Aprovação</source>
        <translation>&amp;Enviar Aprobación</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="255" />
        <source>Alterar Vencimentos</source>
        <translation>Modificar Vencimientos</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="256" />
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="257" />
        <source>Condição Pagamento</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="258" />
        <source>Itens Comprados</source>
        <translation>Ítems Comprados</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="261" />
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="263" />
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="269" />
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="270" />
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="271" />
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="272" />
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="273" />
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="274" />
        <source>Vlr. Unit.</source>
        <translation>Vlr. Unit.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="275" />
        <source>%ICMS</source>
        <translation>%ICMS</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="276" />
        <source>%IPI</source>
        <translation>%IPI</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="277" />
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="278" />
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="334" />
        <source>Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!</source>
        <translation>¡Atención! No existen Cuotas registradas para la Condición de Pago informada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="374" />
        <source>Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (</source>
        <translation>¡Atención! El plazo medio de los vencimientos superó el límite de días de tolerancia parametrizado (</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="378" />
        <source> dias) nos parâmetros de Compra.</source>
        <translation> días) en los parámetros de Compra.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="379" />
        <source> %) nos parâmetros de Compra.</source>
        <translation> %) en los parámetros de Compra.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="388" />
        <source>Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?</source>
        <translation>¡Todas las Órdenes de Compra relacionadas a este proceso serán enviadas para aprobación! ¿Confirma?</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="401" />
        <source>Atenção! Ordem de Compra (</source>
        <translation>¡Atención! Orden de Compra (</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="402" />
        <source>), não confere os valores das parcelas com os valores da compra, total das parcelas (</source>
        <translation>), los valores de las cuotas no coinciden con los valores de la compra, total de las cuotas (</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="403" />
        <source>), total da compra (</source>
        <translation>), total de la compra (</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="404" />
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="413" />
        <source>Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?</source>
        <translation>Este proceso cancelará las órdenes de compra que fueron liberadas para aprobación, ¿desea continuar ?</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFechamentoCondicao</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamentoCondicao.cpp" line="49" />
        <source>Condição de Pagamento</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamentoCondicao.cpp" line="50" />
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamentoCondicao.cpp" line="51" />
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamentoCondicao.cpp" line="52" />
        <source>Descrição</source>
        <translation>Descripción</translation>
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
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="90" />
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="90" />
        <source>Deseja mudar o vencedor do material </source>
        <translation>¿Desea cambiar el ganador del material </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="94" />
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="118" />
        <source>É necessário informar a justificativa!</source>
        <translation>¡Es necesario informar la justificación!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="98" />
        <source>A justificativa deve ter no minimo 15 caracteres</source>
        <translation>La justificación debe tener como mínimo 15 caracteres</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="122" />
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
</context>
<context>
    <name>TF_CotacaoCompraDetalheSolicitacao</name>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="15" />
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) rastreado(s) y no se permite insertar un ítem no rastreado. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="19" />
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) no rastreado(s) y no se permite insertar un ítem rastreado. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="26" />
        <source>ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) com homologação BRC não vigente . Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se permite insertar un ítem rastreado pues existe(n) proveedor(es) con homologación BRC no vigente . Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="31" />
        <source>ATENÇÃO! O Tipo de Material </source>
        <translation>¡ATENCIÓN! El Tipo de Material </translation>
    </message>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="32" />
        <source> não está homologado para o fornecedor </source>
        <translation> no está homologado para el proveedor </translation>
    </message>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="33" />
        <source>. Por favor verifique.</source>
        <translation>. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="170" />
        <source>Adiciona Solicitação na Cotação de Compra</source>
        <translation>Agrega Solicitud en la Cotización de Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="171" />
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="172" />
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="173" />
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="174" />
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="175" />
        <source>&amp;Detalhe Solicitação</source>
        <translation>&amp;Detalle Solicitud</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="176" />
        <source>Últimas &amp;Compras</source>
        <translation>Últimas &amp;Compras</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="177" />
        <source>E&amp;mpresa</source>
        <translation>E&amp;mpresa</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="178" />
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="178" />
        <source>Nome Família</source>
        <translation>Nombre Familia</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="179" />
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="179" />
        <source>Nome Grupo</source>
        <translation>Nombre Grupo</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="180" />
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="181" />
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="182" />
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="183" />
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="184" />
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="185" />
        <source>Unid.</source>
        <translation>Unid.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="186" />
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="187" />
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="188" />
        <source>Aplic. Direta</source>
        <translation>Aplic. Directa</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="189" />
        <source>Previsão Entrega</source>
        <translation>Previsión Entrega</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="190" />
        <source>Tipo Material BRC</source>
        <translation>Tipo Material BRC</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="191" />
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="192" />
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="193" />
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="335" />
        <source>Selecione pelo menos uma Solicitação</source>
        <translation>Seleccione por lo menos una Solicitud</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="385" />
        <source>Não Houve Compras no Período de </source>
        <translation>No Hubo Compras en el Período de </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="385" />
        <source> à </source>
        <translation> a </translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheVencedores</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="92" />
        <source>Vencedores</source>
        <translation>Ganadores</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="96" />
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="97" />
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="98" />
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="99" />
        <source>Vencedor</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="120" />
        <source>Informe uma quantidade maior ou igual a zero!</source>
        <translation>¡Informe una cantidad mayor o igual a cero!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="171" />
        <source>Informe a quantidade comprada de cada vencedor!</source>
        <translation>¡Informe la cantidad comprada de cada ganador!</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheVencedoresJustificativa</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="59" />
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="60" />
        <source>Digite a justificativa por adicionar/remover vencedores na proposta de compra</source>
        <translation>Escriba la justificación por agregar/quitar ganadores en la propuesta de compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="61" />
        <source>Digite a justificativa por informar quantidade maior que a solicitada</source>
        <translation>Escriba la justificación por informar una cantidad mayor que la solicitada</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="79" />
        <source>É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!</source>
        <translation>¡Es necesario informar la justificación por agregar/quitar ganadores en el Proceso de Compra!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="85" />
        <source>É necessário informar a justificativa por informar quantidade maior que a solicitada!</source>
        <translation>¡Es necesario informar la justificación por informar una cantidad mayor que la solicitada!</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraEnviarOrdemCompra</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="119" />
        <source>Enviar Orden(s) de Compra</source>
        <translation>Enviar Orden(es) de Compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="120" />
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="125" />
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="121" />
        <source>Enviar a(s) orden(s) de compra</source>
        <translation>Enviar la(s) orden(es) de compra</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="122" />
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="126" />
        <source>Se&amp;lecionar Todos</source>
        <translation>Se&amp;leccionar Todos</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="123" />
        <source>Selecionar todos os fornecedores</source>
        <translation>Seleccionar todos los proveedores</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="124" />
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="127" />
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="128" />
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="129" />
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="129" />
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="129" />
        <source>Formato Envio</source>
        <translation>Formato Envío</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="129" />
        <source>Enviar</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="132" />
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="203" />
        <source>Impresso</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="242" />
        <source>É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !</source>
        <translation>¡Es necesario informar el/los proveedor(es) a los que desea enviar la orden de compra!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="259" />
        <source>Deseja enviar o E-Mail para todos os fornecedores selecionados ?</source>
        <translation>¿Desea enviar el E-Mail a todos los proveedores seleccionados?</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="267" />
        <source>As ordens de compra abaixo já foram enviadas por outro usuário e não foram enviadas novamente:
%1</source>
        <translation>Las órdenes de compra siguientes ya fueron enviadas por otro usuario y no se enviaron nuevamente:
%1</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="297" />
        <source>Não foi possível criar a pasta de trabalho das ordens de compra.</source>
        <translation>No fue posible crear la carpeta de trabajo de las órdenes de compra.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="330" />
        <source>Não foi possível gravar o arquivo "%1" na pasta temporária: %2</source>
        <translation>No fue posible grabar el archivo "%1" en la carpeta temporal: %2</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="404" />
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se informó el Texto Automático del grupo Orden de Compra, pestaña Compras en los Parámetros de Materiales. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="408" />
        <source>ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa.</source>
        <translation>ATENCIÓN: No existen datos para el envío del e-mail. Por favor verifique los parámetros en el Registro de Empresa.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="415" />
        <source>ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Remitente no fue informado en el registro de Proceso de notificación. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="420" />
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se informó el Texto Automático del grupo Orden de Compra en los Parámetros de Materiales. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="450" />
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="457" />
        <source>Arquivo: </source>
        <translation>Archivo: </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="450" />
        <source> Processo: </source>
        <translation> Proceso: </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="457" />
        <source> Solicitação: </source>
        <translation> Solicitud: </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="462" />
        <source>ATENÇÃO: Cada arquivo anexado deverá ter no máximo %1 Mb.</source>
        <translation>ATENCIÓN: Cada archivo adjunto deberá tener como máximo %1 Mb.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="464" />
        <source>Os Arquivos abaixo não serão anexados.</source>
        <translation>Los Archivos siguientes no serán adjuntados.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="484" />
        <source>ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.</source>
        <translation>ATENCIÓN: Error al generar la notificación de e-mail. Por favor intente nuevamente.</translation>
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
<context>
    <name>TF_CotacaoCompraObservacao</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="133" />
        <source>Observações e Histórico</source>
        <translation>Observaciones e Historial</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="134" />
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="135" />
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="136" />
        <source>&amp;Histórico Alterações Materiais</source>
        <translation>&amp;Historial de Cambios de Materiales</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="137" />
        <source>Observações &amp;Proposta</source>
        <translation>Observaciones &amp;Propuesta</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="138" />
        <source>Observações &amp;Fornecedor</source>
        <translation>Observaciones &amp;Proveedor</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="139" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="311" />
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="140" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="311" />
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="141" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="311" />
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="142" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="311" />
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="143" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="311" />
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="144" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="312" />
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="145" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="312" />
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="149" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="150" />
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="175" />
        <source>Observações e Histórico - </source>
        <translation>Observaciones e Historial - </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="304" />
        <source>Observações e Histórico do Processo </source>
        <translation>Observaciones e Historial del Proceso </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="305" />
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="310" />
        <source>Histórico Alterações Materiais</source>
        <translation>Historial de Cambios de Materiales</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="315" />
        <source>Observações Proposta</source>
        <translation>Observaciones Propuesta</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="316" />
        <source>Observações Fornecedor</source>
        <translation>Observaciones Proveedor</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraUltimasCompras</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="100" />
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="156" />
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="155" />
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="157" />
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="158" />
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="159" />
        <source>Qtde Solicitada</source>
        <translation>Cant. Solicitada</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="160" />
        <source>Últimas Compras</source>
        <translation>Últimas Compras</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="161" />
        <source>Estoque</source>
        <translation>Existencias</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="162" />
        <source>Quantidades Ajustadas</source>
        <translation>Cantidades Ajustadas</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="163" />
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="164" />
        <source>Alterar Remessa</source>
        <translation>Modificar Remesa</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="165" />
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="166" />
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="167" />
        <source>Nota Entrada</source>
        <translation>Factura Entrada</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="168" />
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="175" />
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="169" />
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="176" />
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="180" />
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="170" />
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="171" />
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="172" />
        <source>Código Empresa</source>
        <translation>Código Empresa</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="173" />
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="177" />
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="174" />
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="178" />
        <source>Participante</source>
        <translation>Participante</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="179" />
        <source>Qtde Ajustada</source>
        <translation>Cant. Ajustada</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="181" />
        <source>Justiticativa</source>
        <translation>Justificación</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompra</name>
    <message>
        <source>Recebimento em Atraso</source>
        <translation>Recepción con Atraso</translation>
    </message>
    <message>
        <source>Recebimento Parcial</source>
        <translation>Recepción Parcial</translation>
    </message>
    <message>
        <source>Recebimento Integral</source>
        <translation>Recepción Integral</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraEnviarOrdemCompra</name>
    <message>
        <source>Ordem(ns) de compra enviada(s).</source>
        <translation>Orden(es) de compra enviada(s).</translation>
    </message>
    <message>
        <source>Enviada(s) por e-mail (na fila de envio): %1</source>
        <translation>Enviada(s) por e-mail (en la cola de envío): %1</translation>
    </message>
    <message>
        <source>Impressa(s): %1</source>
        <translation>Impresa(s): %1</translation>
    </message>
</context>
<context>
    <name>PrazoRespostaCotacao</name>
    <message>
        <source>Prazo Resposta</source>
        <translation>Plazo de Respuesta</translation>
    </message>
    <message>
        <source>Prazo para os fornecedores responderem à cotação; os que ainda não responderam recebem lembretes por e-mail perto do prazo e depois dele. Desmarcado: sem prazo e sem lembretes.</source>
        <translation>Plazo para que los proveedores respondan a la cotización; los que aún no respondieron reciben recordatorios por correo electrónico cerca del plazo y después de él. Desmarcado: sin plazo y sin recordatorios.</translation>
    </message>
</context>
<context>
    <name>LembreteFornecedor</name>
    <message>
        <source>Lembretes</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Enviar lembretes a este fornecedor enquanto ele não responder à cotação</source>
        <translation>Enviar recordatorios a este proveedor mientras no responda a la cotización</translation>
    </message>
    <message>
        <source>Nenhum lembrete enviado</source>
        <translation>Ningún recordatorio enviado</translation>
    </message>
    <message>
        <source>Lembrete enviado em %1</source>
        <translation>Recordatorio enviado el %1</translation>
    </message>
    <message>
        <source>(%1 enviado(s))</source>
        <translation>(%1 enviado(s))</translation>
    </message>
</context>
<context>
    <name>PlanilhaProposta</name>
    <message>
        <source>Não foi possível gravar a planilha %1.</source>
        <translation>No fue posible grabar la planilla %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar a planilha %1: %2</source>
        <translation>No fue posible grabar la planilla %1: %2</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Cotización</translation>
    </message>
    <message>
        <source>Processo Compra:</source>
        <translation>Proceso Compra:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Data Entrega:</source>
        <translation>Fecha Entrega:</translation>
    </message>
    <message>
        <source>Solicitamos proposta para fornecimento de materiais abaixo relacionados. Preencha as células em amarelo (impostos em %, prazo de entrega em dias) e devolva esta mesma planilha.</source>
        <translation>Solicitamos propuesta para el suministro de los materiales relacionados abajo. Complete las celdas en amarillo (impuestos en %, plazo de entrega en días) y devuelva esta misma planilla.</translation>
    </message>
    <message>
        <source>SEQ</source>
        <translation>SEC</translation>
    </message>
    <message>
        <source>PRODUTO</source>
        <translation>PRODUCTO</translation>
    </message>
    <message>
        <source>QTDE</source>
        <translation>CANT</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>VALOR UNITÁRIO</source>
        <translation>VALOR UNITARIO</translation>
    </message>
    <message>
        <source>QTDE OFERTADA</source>
        <translation>CANT OFRECIDA</translation>
    </message>
    <message>
        <source>ICMS %</source>
        <translation>ICMS %</translation>
    </message>
    <message>
        <source>IPI %</source>
        <translation>IPI %</translation>
    </message>
    <message>
        <source>ICMS ST (VALOR)</source>
        <translation>ICMS ST (VALOR)</translation>
    </message>
    <message>
        <source>MARCA</source>
        <translation>MARCA</translation>
    </message>
    <message>
        <source>PRAZO ENTREGA (DIAS)</source>
        <translation>PLAZO ENTREGA (DÍAS)</translation>
    </message>
    <message>
        <source>CÓDIGO INTERNO</source>
        <translation>CÓDIGO INTERNO</translation>
    </message>
    <message>
        <source>OBSERVAÇÃO</source>
        <translation>OBSERVACIÓN</translation>
    </message>
    <message>
        <source>Local de Entrega:</source>
        <translation>Lugar de Entrega:</translation>
    </message>
    <message>
        <source>OBS:</source>
        <translation>OBS:</translation>
    </message>
</context>
<context>
    <name>ImportacaoPlanilha</name>
    <message>
        <source>Planilha do fornecedor</source>
        <translation>Planilla del proveedor</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Qtde Ofertada</source>
        <translation>Cant. Ofrecida</translation>
    </message>
    <message>
        <source>ICMS %</source>
        <translation>ICMS %</translation>
    </message>
    <message>
        <source>IPI %</source>
        <translation>IPI %</translation>
    </message>
    <message>
        <source>ICMS ST</source>
        <translation>ICMS ST</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Prazo Entrega</source>
        <translation>Plazo Entrega</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Texto em uma célula de número (%1).</source>
        <translation>Texto en una celda de número (%1).</translation>
    </message>
    <message>
        <source>Número negativo (%1).</source>
        <translation>Número negativo (%1).</translation>
    </message>
    <message>
        <source>Prazo de entrega inválido: informe de 0 a 3650 dias.</source>
        <translation>Plazo de entrega inválido: informe de 0 a 3650 días.</translation>
    </message>
    <message>
        <source>Texto com mais de 100 caracteres (%1).</source>
        <translation>Texto con más de 100 caracteres (%1).</translation>
    </message>
    <message>
        <source>Código de material que não está nesta proposta.</source>
        <translation>Código de material que no está en esta propuesta.</translation>
    </message>
    <message>
        <source>Linha da planilha de outro fornecedor.</source>
        <translation>Línea de la planilla de otro proveedor.</translation>
    </message>
    <message>
        <source>Material repetido na planilha.</source>
        <translation>Material repetido en la planilla.</translation>
    </message>
    <message>
        <source>O valor do item vem de um contrato e não pode ser alterado.</source>
        <translation>El valor del ítem viene de un contrato y no puede ser modificado.</translation>
    </message>
    <message>
        <source>A planilha não é um convite desta instalação ou foi alterada fora das células de preenchimento.</source>
        <translation>La planilla no es una invitación de esta instalación o fue modificada fuera de las celdas a completar.</translation>
    </message>
    <message>
        <source>A planilha é de outra cotação.</source>
        <translation>La planilla es de otra cotización.</translation>
    </message>
    <message>
        <source>A planilha é de outro fornecedor desta cotação.</source>
        <translation>La planilla es de otro proveedor de esta cotización.</translation>
    </message>
    <message>
        <source>A proposta deste fornecedor está encerrada.</source>
        <translation>La propuesta de este proveedor está cerrada.</translation>
    </message>
    <message>
        <source>A planilha não tem nenhuma linha preenchida desta proposta.</source>
        <translation>La planilla no tiene ninguna línea completada de esta propuesta.</translation>
    </message>
    <message>
        <source>Importar Planilha</source>
        <translation>Importar Planilla</translation>
    </message>
    <message>
        <source>Planilhas (*.xlsx)</source>
        <translation>Planillas (*.xlsx)</translation>
    </message>
    <message>
        <source>%1 linha(s) da planilha gravadas na proposta.</source>
        <translation>%1 línea(s) de la planilla grabadas en la propuesta.</translation>
    </message>
</context>
<context>
    <name>TF_ImportacaoPlanilha</name>
    <message>
        <source>Importar Planilha - %1</source>
        <translation>Importar Planilla - %1</translation>
    </message>
    <message>
        <source>Ignorar as linhas recusadas e importar as demais</source>
        <translation>Ignorar las líneas rechazadas e importar las demás</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Será alterada</source>
        <translation>Será modificada</translation>
    </message>
    <message>
        <source>Sem alteração</source>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>%1 linha(s) serão alteradas.</source>
        <translation>%1 línea(s) serán modificadas.</translation>
    </message>
    <message>
        <source>%1 linha(s) recusadas: nada será gravado enquanto houver linha recusada, a menos que as recusadas sejam ignoradas.</source>
        <translation>%1 línea(s) rechazadas: nada será grabado mientras haya una línea rechazada, a menos que las rechazadas sean ignoradas.</translation>
    </message>
</context>
<context>
    <name>xlsx::XlsxReader</name>
    <message>
        <source>O arquivo não é uma planilha válida (.xlsx) ou está danificado.</source>
        <translation>El archivo no es una planilla válida (.xlsx) o está dañado.</translation>
    </message>
    <message>
        <source>A planilha é grande demais para ser lida (o conteúdo descompactado passa do limite).</source>
        <translation>La planilla es demasiado grande para ser leída (el contenido descomprimido supera el límite).</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>No fue posible abrir el archivo %1.</translation>
    </message>
    <message>
        <source>O arquivo tem %1 MB; o limite é %2 MB.</source>
        <translation>El archivo tiene %1 MB; el límite es %2 MB.</translation>
    </message>
</context>
<context>
    <name>GraficoCotacao</name>
    <message>
        <source>Valor Ideal</source>
        <translation>Valor Ideal</translation>
    </message>
    <message>
        <source>Total convertido por fornecedor</source>
        <translation>Total convertido por proveedor</translation>
    </message>
    <message>
        <source>Total convertido</source>
        <translation>Total convertido</translation>
    </message>
    <message>
        <source>Preço unitário do item</source>
        <translation>Precio unitario del ítem</translation>
    </message>
    <message>
        <source>Preço unitário: %1</source>
        <translation>Precio unitario: %1</translation>
    </message>
    <message>
        <source>Preço unitário</source>
        <translation>Precio unitario</translation>
    </message>
    <message>
        <source>Menor preço</source>
        <translation>Menor precio</translation>
    </message>
    <message>
        <source>Gráfico da Cotação</source>
        <translation>Gráfico de la Cotización</translation>
    </message>
</context>
<context>
    <name>AlternadorGrafico</name>
    <message>
        <source>Gráfico</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o gráfico da comparação</source>
        <translation>Mostrar u ocultar el gráfico de la comparación</translation>
    </message>
</context>
</TS>