<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>PainelFornecedor</name>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="102" />
        <source>Excluir Participante</source>
        <translation>Remove Participant</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="103" />
        <source>Cadastrar Condições de Pagamento</source>
        <translation>Register Payment Conditions</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="104" />
        <source>Alterar Observações</source>
        <translation>Change Remarks</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="105" />
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="106" />
        <source>Existem Créditos...</source>
        <translation>There are Credits...</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="107" />
        <source>Adicionar Vencedor</source>
        <translation>Add Winner</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="108" />
        <source>Adicionar/Remover Vencedor</source>
        <translation>Add/Remove Winner</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="109" />
        <source>Alterar Vencedor</source>
        <translation>Change Winner</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="110" />
        <source>Alterar o vencedor</source>
        <translation>Change the winner</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="115" />
        <source>Emitente</source>
        <translation>Issuer</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="115" />
        <source>Destinatário</source>
        <translation>Consignee</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="115" />
        <source>A Retirar</source>
        <translation>Pick Up</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="172" />
        <source>Desfazer Encerramento Cotação</source>
        <translation>Undo Quotation Closing</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="174" />
        <source>Cotação encerrada</source>
        <translation>Quotation closed</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="176" />
        <source>Encerrar Cotação</source>
        <translation>Close Quotation</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="182" />
        <source>Fornecedor finalizou digitação</source>
        <translation>Supplier finished typing</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="185" />
        <source>Liberado para digitação de preços</source>
        <translation>Released for price typing</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="247" />
        <source>Imprimir Proposta</source>
        <translation>Print Proposal</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="248" />
        <source>Imprimir a Proposta Compra</source>
        <translation>Print the Purchase Proposal</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="253" />
        <source>Enviar Proposta</source>
        <translation>Send Proposal</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="254" />
        <source>Enviar por E-mail a Proposta Compra</source>
        <translation>Send the Purchase Proposal by E-mail</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="259" />
        <source>Enviar Convite</source>
        <translation>Send Invitation</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="260" />
        <source>Enviar Convite por E-mail da Proposta Compra</source>
        <translation>Send the Purchase Proposal Invitation by E-mail</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="282" />
        <source>Moeda %1 não cadastrada!</source>
        <translation>Currency %1 is not registered!</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="337" />
        <source>Prazo Pagamento não localizado para o Fornecedor!</source>
        <translation>Payment Term not found for the Supplier!</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="193" />
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="207" />
        <source>dias a contar da Data Emissão da O.C.</source>
        <translation>days from the P.O. Issue Date</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="209" />
        <source>dias a contar da Data Aprovação da O.C.</source>
        <translation>days from the P.O. Approval Date</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="211" />
        <source>dias a contar da Data Envio da O.C.</source>
        <translation>days from the P.O. Sending Date</translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedorEditores.cpp" line="212" />
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Importar Planilha</source>
        <translation>Import Spreadsheet</translation>
    </message>
    <message>
        <source>Importar os preços da planilha preenchida pelo fornecedor</source>
        <translation>Import the prices from the spreadsheet filled in by the supplier</translation>
    </message>
</context>
<context>
    <name>RelatorioOrdemCompra</name>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="216" />
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="224" />
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="237" />
        <source>Faturar para:</source>
        <translation>Bill to:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="238" />
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="249" />
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="239" />
        <source>Município:</source>
        <translation>City:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="240" />
        <source>Fone/Fax:</source>
        <translation>Phone/Fax:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="241" />
        <source>CNPJ / I.E.</source>
        <translation>Tax ID / State Reg.</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="243" />
        <source>Ordem de Compra Nº</source>
        <translation>Purchase Order No.</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="245" />
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="419" />
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="248" />
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="250" />
        <source>CNPJ:</source>
        <translation>Tax ID:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="251" />
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="252" />
        <source>I.E.:</source>
        <translation>State Reg.:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="253" />
        <source>Vendedor(a):</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="254" />
        <source>Cep:</source>
        <translation>Postal Code:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="255" />
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="256" />
        <source>Fone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="257" />
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="259" />
        <source>Prazo de Entrega:</source>
        <translation>Delivery Term:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="260" />
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="376" />
        <source>Frete:</source>
        <translation>Freight:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="261" />
        <source>Moeda:</source>
        <translation>Currency:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="262" />
        <source>Condições de Pagamento:</source>
        <translation>Payment Terms:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="263" />
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="348" />
        <source>Observação:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="265" />
        <source>Processo de Compra:</source>
        <translation>Purchase Process:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="266" />
        <source>Local Entrega:</source>
        <translation>Delivery Place:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="267" />
        <source>Endereço Entrega:</source>
        <translation>Delivery Address:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="268" />
        <source>Bairro Entrega:</source>
        <translation>Delivery District:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="269" />
        <source>Município Entrega:</source>
        <translation>Delivery City:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="270" />
        <source>Cep Entrega:</source>
        <translation>Delivery Postal Code:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="271" />
        <source>Estado Entrega:</source>
        <translation>Delivery State:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="277" />
        <source>Dias Vencimento</source>
        <translation>Days to Due Date</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="278" />
        <source>Valor Parcela</source>
        <translation>Instalment Amount</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="288" />
        <source>Data Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="305" />
        <source>SEQ.</source>
        <translation>SEQ.</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="306" />
        <source>QTDE</source>
        <translation>QTY</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="307" />
        <source>UND</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="308" />
        <source>COD. INTERNO</source>
        <translation>INTERNAL CODE</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="309" />
        <source>MARCA</source>
        <translation>BRAND</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="310" />
        <source>PRODUTO</source>
        <translation>PRODUCT</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="311" />
        <source>VALOR UNITÁRIO</source>
        <translation>UNIT PRICE</translation>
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
        <translation>Request:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="342" />
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="343" />
        <source>Solicitante:</source>
        <translation>Requester:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="344" />
        <source>Obj. Custo:</source>
        <translation>Cost Object:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="345" />
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="438" />
        <source>Empenho:</source>
        <translation>Commitment:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="346" />
        <source>Aprovado Eletronicamente por:</source>
        <translation>Electronically Approved by:</translation>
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
        <translation>Discounts:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="381" />
        <source>Acréscimos:</source>
        <translation>Surcharges:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="382" />
        <source>LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO</source>
        <translation>READ THE GENERAL CONDITIONS OF SUPPLY CAREFULLY</translation>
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
        <translation>Purchase Order Electronically Approved by: </translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="394" />
        <source>Comprador(a):</source>
        <translation>Buyer:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="401" />
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="402" />
        <source>Gerente</source>
        <translation>Manager</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="403" />
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="406" />
        <source>Total USD:</source>
        <translation>Total USD:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="407" />
        <source>Total GS:</source>
        <translation>Total PYG:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="418" />
        <source>ORBEN - Sistemas Corporativos</source>
        <translation>ORBEN - Corporate Systems</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="421" />
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioOrdemCompra.cpp" line="438" />
        <source>Conta Contábil:</source>
        <translation>Ledger Account:</translation>
    </message>
</context>
<context>
    <name>RelatorioProposta</name>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="102" />
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="119" />
        <source>Proposta de Compra</source>
        <translation>Purchase Proposal</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="131" />
        <location filename="../purchasing/RelatorioProposta.cpp" line="142" />
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="132" />
        <source>Município:</source>
        <translation>City:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="133" />
        <source>Fone/Fax:</source>
        <translation>Phone/Fax:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="134" />
        <source>CNPJ / I.E:</source>
        <translation>Tax ID / State Reg.:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="135" />
        <source>e-mail:</source>
        <translation>e-mail:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="136" />
        <source>Processo Compra:</source>
        <translation>Purchase Process:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="138" />
        <source>Solicitamos proposta para fornecimento de materiais abaixo relacionados.</source>
        <translation>Please quote for the supply of the materials listed below.</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="139" />
        <source>Obs: Devolver sua proposta neste mesmo impresso.</source>
        <translation>Note: Return your proposal on this same form.</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="141" />
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="143" />
        <source>CNPJ:</source>
        <translation>Tax ID:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="144" />
        <source>Inscr. Estadual:</source>
        <translation>State Reg.:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="145" />
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="146" />
        <source>Vendedor(a):</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="147" />
        <source>Fone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="148" />
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="149" />
        <source>Data Entrega:</source>
        <translation>Delivery Date:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="163" />
        <source>SEQ</source>
        <translation>SEQ</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="164" />
        <source>PRODUTO</source>
        <translation>PRODUCT</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="165" />
        <source>QTDE</source>
        <translation>QTY</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="166" />
        <source>UND</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="167" />
        <location filename="../purchasing/RelatorioProposta.cpp" line="169" />
        <source>VALOR</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="167" />
        <source>UNITÁRIO</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="168" />
        <source>IMPOSTO</source>
        <translation>TAX</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="169" />
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="170" />
        <source>MARCA</source>
        <translation>BRAND</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="171" />
        <source>PRAZO</source>
        <translation>LEAD</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="171" />
        <source>ENTREGA</source>
        <translation>TIME</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="172" />
        <source>CÓDIGO</source>
        <translation>INTERNAL</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="172" />
        <source>INTERNO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="196" />
        <source>Observação:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="202" />
        <source>Valor Total:</source>
        <translation>Total Value:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="204" />
        <source>Local de Entrega:</source>
        <translation>Delivery Place:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="208" />
        <source>OBS:</source>
        <translation>NOTE:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="210" />
        <source>Condições de Fornecimentos:</source>
        <translation>Terms of Supply:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="211" />
        <source>Pagamento:</source>
        <translation>Payment:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="212" />
        <source>Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar</source>
        <translation>Freight Paid by:      (  ) Sender    (  ) Recipient    (  ) Pick-up</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="213" />
        <source>Entrega Local:</source>
        <translation>Local Delivery:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="214" />
        <source>Prazo Entrega:</source>
        <translation>Delivery Time:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="215" />
        <source>Frete:</source>
        <translation>Freight:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="219" />
        <source>ORBEN - Sistemas Corporativos</source>
        <translation>ORBEN - Sistemas Corporativos</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="220" />
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <location filename="../purchasing/RelatorioProposta.cpp" line="222" />
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>TF_CondicaoPagamentoCompra</name>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="112" />
        <source>Condições Pagamento</source>
        <translation>Payment Conditions</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="113" />
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="115" />
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="124" />
        <source>Globais</source>
        <translation>Global</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="116" />
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="117" />
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="118" />
        <source>Desconto(%)</source>
        <translation>Discount(%)</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="190" />
        <source>Informe a descrição da condição de pagamento!</source>
        <translation>Enter the payment condition's description!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="195" />
        <source>O desconto deve estar entre 0 e 100%!</source>
        <translation>The discount must be between 0 and 100%!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="200" />
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompra.cpp" line="228" />
        <source>Esta condição de pagamento está em uso em cotações ou ordens de compra e não pode ser excluída!</source>
        <translation>This payment condition is used by quotations or purchase orders and cannot be deleted!</translation>
    </message>
</context>
<context>
    <name>TF_CondicaoPagamentoCompraDetalhe</name>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="175" />
        <source>Detalhes Condição Pagamento</source>
        <translation>Payment Condition Details</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="176" />
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="177" />
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="186" />
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="178" />
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="180" />
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="181" />
        <source>Parcelas</source>
        <translation>Instalments</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="182" />
        <source>Inclui Itens Pedido</source>
        <translation>Adds Order Items</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="183" />
        <source>Exclui Itens Pedido</source>
        <translation>Deletes Order Items</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="184" />
        <source>Forma Pagamento</source>
        <translation>Payment Form</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="190" />
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="191" />
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="244" />
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="255" />
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>Supplier does not exist or is inactive!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="317" />
        <source>Forma de pagamento inexistente!</source>
        <translation>Payment form does not exist!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="328" />
        <source>A data da parcela não pode ser anterior à data atual!</source>
        <translation>The instalment's date cannot be before today!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="334" />
        <source>O percentual da parcela não pode ser negativo!</source>
        <translation>The instalment's percentage cannot be negative!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="338" />
        <source>Soma do percentual não deve ultrapassar 100%</source>
        <translation>The percentages must not add up to more than 100%</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CondicaoPagamentoCompraDetalhe.cpp" line="417" />
        <source>Soma do percentual das parcelas não atingiu 100%</source>
        <translation>The instalments' percentages do not add up to 100%</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompra</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="229" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="235" />
        <source>&amp;Localiza</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="255" />
        <source>'Total: ',0</source>
        <translation>'Total: ',0</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="250" />
        <source>Abertura</source>
        <translation>Opening</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="226" />
        <source>Aguardando Recebimento</source>
        <translation>Awaiting Receipt</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="241" />
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="224" />
        <source>Aprovado</source>
        <translation>Approved</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="228" />
        <source>Baixadas</source>
        <translation>Written Off</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="218" />
        <source>Compra de Suprimentos</source>
        <translation>Supplies Purchasing</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="251" />
        <source>Cotações</source>
        <translation>Quotations</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="244" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="258" />
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="219" />
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="231" />
        <source>En&amp;viar O.C.</source>
        <translation>Se&amp;nd P.O.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="236" />
        <source>Enviar O.C.</source>
        <translation>Send P.O.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="232" />
        <source>Enviar a(s) orden(s) de compra do processo selecionado</source>
        <translation>Send the purchase order(s) of the selected process</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="513" />
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <translation>Error communicating with the WEB Process server!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="233" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="237" />
        <source>Histórico Prorrogação</source>
        <translation>Extension History</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="234" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="276" />
        <source>Histórico de Prorrogação do processo selecionado</source>
        <translation>Extension history of the selected process</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="433" />
        <source>Informe o local de entrega.</source>
        <translation>Enter the delivery place.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="223" />
        <source>Liberado Aprovação</source>
        <translation>Released for Approval</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="257" />
        <source>Local Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="230" />
        <source>Localiza um registro</source>
        <translation>Locates a record</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="242" />
        <source>Mês</source>
        <translation>Month</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="259" />
        <source>Orden(s) Compra</source>
        <translation>Purchase Order(s)</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="222" />
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="220" />
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="243" />
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="227" />
        <source>Recebidas</source>
        <translation>Received</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="245" />
        <source>Redespacho</source>
        <translation>Redispatch</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="225" />
        <source>Reprovado</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="221" />
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="253" />
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompra.cpp" line="252" />
        <source>Usuário</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalhe</name>
    <message>
        <source>Restaurar larguras padrão</source>
        <translation>Restore default widths</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="302" />
        <source>Atualiza Tela</source>
        <translation>Refresh Screen</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="315" />
        <source>Incluir Solicitação</source>
        <translation>Add Request</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="316" />
        <source>Excluir Solicitação</source>
        <translation>Remove Request</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="317" />
        <source>Incluir Participante</source>
        <translation>Add Participant</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="319" />
        <source>Prazo Entrega</source>
        <translation>Delivery Term</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="320" />
        <source>Validade</source>
        <translation>Validity</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="320" />
        <source>Prazo Pagamento</source>
        <translation>Payment Term</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="320" />
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="321" />
        <source>Frete por Conta</source>
        <translation>Freight Paid By</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="321" />
        <source>Valor Frete</source>
        <translation>Freight Value</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="322" />
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="322" />
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="323" />
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="323" />
        <source>Formato Envio</source>
        <translation>Sending Format</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="338" />
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="435" />
        <source>Carregando dados. Por favor aguarde...</source>
        <translation>Loading data. Please wait...</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="358" />
        <source>Impresso</source>
        <translation>Printed</translation>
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
        <translation>Opening Date</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="303" />
        <source>Enviar Convites</source>
        <translation>Send Invitations</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="304" />
        <source>Enviar convites da orden de compra </source>
        <translation>Send the purchase order's invitations </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="307" />
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="312" />
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="300" />
        <source>Detalhes Compra de Suprimentos</source>
        <translation>Supplies Purchasing Details</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="314" />
        <source>Final dos Fornecedores</source>
        <translation>Last Suppliers</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="313" />
        <source>Inicio dos Fornecedores</source>
        <translation>First Suppliers</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="308" />
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="319" />
        <source>Local Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="301" />
        <source>Localiza</source>
        <translation>Locate</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="310" />
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="306" />
        <source>Processo Compra</source>
        <translation>Purchase Process</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalhe.cpp" line="311" />
        <source>Redespacho</source>
        <translation>Redispatch</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="15" />
        <location filename="../purchasing/CotacaoFechamento.cpp" line="223" />
        <source>&amp;Reabrir Compra</source>
        <translation>&amp;Reopen Purchase</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="15" />
        <location filename="../purchasing/CotacaoFechamento.cpp" line="153" />
        <location filename="../purchasing/CotacaoFechamento.cpp" line="204" />
        <location filename="../purchasing/CotacaoFechamento.cpp" line="324" />
        <source>&amp;Fechar Compra</source>
        <translation>&amp;Close Purchase</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="16" />
        <source>Limpar Venced&amp;or</source>
        <translation>Clear Winn&amp;er</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoEstado.cpp" line="16" />
        <location filename="../purchasing/CotacaoVencedor.cpp" line="172" />
        <source>&amp;Obter Vencedor</source>
        <translation>&amp;Get Winner</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="38" />
        <source>Disp.</source>
        <translation>Avail.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="39" />
        <source>Unitário</source>
        <translation>Unit Price</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="44" />
        <source>Acresc</source>
        <translation>Surch</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="45" />
        <source>Desc</source>
        <translation>Disc</translation>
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
        <translation>Brand</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="253" />
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="254" />
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="255" />
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="256" />
        <location filename="../purchasing/CotacaoGrade.cpp" line="472" />
        <source>Valor Ideal</source>
        <translation>Ideal Value</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="458" />
        <source>Código: </source>
        <translation>Code: </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="458" />
        <source>Descrição: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="459" />
        <source>Solicitante: </source>
        <translation>Requester: </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="459" />
        <source>Marca Solicitada: </source>
        <translation>Requested Brand: </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="474" />
        <source> menor que o ideal</source>
        <translation> below the ideal</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoGrade.cpp" line="474" />
        <source> maior que o ideal</source>
        <translation> above the ideal</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="64" />
        <source>ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.</source>
        <translation>WARNING! The Supplier has no BRC approval in force. Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="82" />
        <source>ATENÇÃO! O Tipo de Material </source>
        <translation>WARNING! Material Type </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="84" />
        <source> não está homologado para o fornecedor </source>
        <translation> is not approved for supplier </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="85" />
        <source>. Por favor verifique.</source>
        <translation>. Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="264" />
        <source>A Data de Validade deve ser maior ou igual a data atual! </source>
        <translation>The Validity Date must be on or after today! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="460" />
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="460" />
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="465" />
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="518" />
        <source>O arquivo não foi encontrado!</source>
        <translation>The file was not found!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="469" />
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>Could not read file %1: %2</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="485" />
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error Attaching the File. Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="552" />
        <source>Deseja excluir o participante </source>
        <translation>Do you want to remove participant </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="553" />
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoParticipacao.cpp" line="558" />
        <source>Excluindo participante. Por favor aguarde...</source>
        <translation>Removing participant. Please wait...</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="88" />
        <source>Tipo imposto inválido. Os valores permitidos são "%" e "$" !</source>
        <translation>Invalid tax type. The allowed values are "%" and "$"!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="101" />
        <source>A unidade de medida informada não está cadastrada para o material </source>
        <translation>The unit of measure given is not registered for material </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="102" />
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="103" />
        <source>Por favor informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , grupo Conversão de Unidades!</source>
        <translation>Please give a valid unit or register it in the Material Register, Purchasing tab, Unit Conversion group!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="183" />
        <source>Não é possivel alterar o valor do item, pois o mesmo é de origem de um contrato!</source>
        <translation>The item's price cannot be changed: it comes from a contract!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoPrecos.cpp" line="275" />
        <source>Não é possível alterar os dados, a cotação está encerrada!</source>
        <translation>The data cannot be changed: the quotation is closed!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="44" />
        <source>O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>The winner determination has already been undone by another user! Please leave and open this Purchase Process again to refresh your screen! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="50" />
        <source>O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>The winner has already been determined by another user! Please leave and open this Purchase Process again to refresh your screen! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="69" />
        <location filename="../purchasing/CotacaoVencedor.cpp" line="90" />
        <source>Os participantes (</source>
        <translation>The participants (</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="70" />
        <location filename="../purchasing/CotacaoVencedor.cpp" line="90" />
        <source>) ainda não encerraram a cotação !</source>
        <translation>) have not closed their quotation yet!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="110" />
        <source>ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material </source>
        <translation>WARNING: No price was entered in any quotation for material </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="111" />
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="134" />
        <source>ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver %1 fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir</source>
        <translation>WARNING. For the value of this process's quotations %1 participating suppliers are required. Please add more participants to the process to proceed</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="153" />
        <source>ATENÇÃO. Não foi possível obter o Vendedor para o Material (</source>
        <translation>WARNING. No winner could be determined for Material (</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="155" />
        <source>, não há fornecedor(es) informado(s) com homologação BRC Vigente.</source>
        <translation>, there is no supplier with a BRC approval in force.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="176" />
        <source>Deseja apurar o vencedor deste processo de compra ?</source>
        <translation>Do you want to determine the winner of this purchase process?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="180" />
        <source>Deseja cancelar o processo de apuração do vencedor deste processo de compra ?</source>
        <translation>Do you want to undo the winner determination of this purchase process?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="228" />
        <source>Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !</source>
        <translation>This supplier cannot be the winner, as no prices were entered for it!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="347" />
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>WARNING! There are traced items already and an untraced item is not allowed. Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoVencedor.cpp" line="353" />
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>WARNING! There are untraced items already and a traced item is not allowed. Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="66" />
        <source>A solicitação não pertence mais a este processo: outro usuário a retirou. A tela foi atualizada.</source>
        <translation>The request no longer belongs to this process: another user removed it. The screen was refreshed.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="68" />
        <source>Nenhuma solicitação foi adicionada: a(s) solicitação(ões) %1 foi(ram) incluída(s) em outro processo ou alterada(s) por outro usuário. A lista foi atualizada.</source>
        <translation>No request was added: request(s) %1 was (were) added to another process or changed by another user. The list was refreshed.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="82" />
        <source>Adicionando material(is). Por favor aguarde...</source>
        <translation>Adding material(s). Please wait...</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="162" />
        <source>Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!</source>
        <translation>Not all suppliers with a contract can be added automatically, as that exceeds the limit of 5 suppliers in the quotation. Please add them manually!</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="166" />
        <source>Existe fornecedor com contrato para esse material. Será incluso automaticamente.</source>
        <translation>There is a supplier with a contract for this material. It will be added automatically.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="187" />
        <source>Deseja excluir a solicitação?</source>
        <translation>Do you want to remove the request?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoSolicitacoes.cpp" line="226" />
        <source>Excluindo solicitação. Por favor aguarde...</source>
        <translation>Removing request. Please wait...</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoDialogosLaterais.cpp" line="26" />
        <source>Últimas compras, estoque e quantidades ajustadas do item</source>
        <translation>Last purchases, stock and adjusted quantities of the item</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoConvites.cpp" line="43" />
        <source>Não foi possível criar a pasta de trabalho dos convites.</source>
        <translation>The working folder of the invitations could not be created.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoConvites.cpp" line="159" />
        <source>ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s).</source>
        <translation>WARNING: No Supplier is Selected.</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="57" />
        <source>É necessário informar os Prazos! </source>
        <translation>The Terms must be entered! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="87" />
        <source>Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>Quotation already Undone by Another User! Please leave and open this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="91" />
        <source>É necessário digitar os valores dos materiais !</source>
        <translation>The materials' values must be entered !</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="95" />
        <source>Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>Quotation already closed by Another User! Please leave and open this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="127" />
        <source>Não é possível Fechar a Compra sem antes Apurar o Vencedor! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>The Purchase cannot be Closed before the Winner is Determined! Please leave and open this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="133" />
        <location filename="../purchasing/CotacaoFechamento.cpp" line="232" />
        <source>Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>This Purchase was already reopened by another user! Please leave and open this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="139" />
        <source>Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>This Purchase was already closed by another user! Please leave and open this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="155" />
        <source>Deseja fechar a compra?</source>
        <translation>Do you want to close the purchase?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="155" />
        <source>Deseja reabrir a compra?</source>
        <translation>Do you want to reopen the purchase?</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoFechamento.cpp" line="159" />
        <source>! Atenção! Não é possível fechar a compra sem os itens informados! </source>
        <translation>! Attention! The purchase cannot be closed without its items! </translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="54" />
        <source>Adicionando fornecedor(es). Por favor aguarde...</source>
        <translation>Adding supplier(s). Please wait...</translation>
    </message>
    <message>
        <location filename="../purchasing/CotacaoInclusao.cpp" line="57" />
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <location filename="../purchasing/PainelFornecedor.cpp" line="112" />
        <source>Imprimir Proposta Compra</source>
        <translation>Print Purchase Proposal</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheCredito</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="61" />
        <source>Detalhes Créditos</source>
        <translation>Credit Details</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="62" />
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="63" />
        <source>Exibir detalhes do titulo</source>
        <translation>Show the title details</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="64" />
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="65" />
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="66" />
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="67" />
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheCredito.cpp" line="68" />
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFechamento</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="168" />
        <source>OC</source>
        <translation>PO</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="169" />
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="170" />
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="171" />
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="172" />
        <source>Tipo Frete</source>
        <translation>Freight Type</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="173" />
        <source>Prazo Entrega</source>
        <translation>Delivery Term</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="174" />
        <source>Data Emissão OC</source>
        <translation>PO Issue Date</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="175" />
        <source>Previsão Entrega</source>
        <translation>Expected Delivery</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="224" />
        <source>SubTotal</source>
        <translation>SubTotal</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="225" />
        <source>(+) Valor Frete</source>
        <translation>(+) Freight</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="226" />
        <source>(- ) Desconto</source>
        <translation>(- ) Discount</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="227" />
        <source>(+) Acréscimo</source>
        <translation>(+) Surcharge</translation>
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
        <translation>Purchase Total</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="252" />
        <source>Fechamento Cotação de Compra</source>
        <translation>Purchase Quotation Closing</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="253" />
        <source>&amp;Desfazer Fechamento</source>
        <translation>&amp;Undo Closing</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="254" />
        <source>&amp;Enviar Aprovação</source>
        <translation>&amp;Send for Approval</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="255" />
        <source>Alterar Vencimentos</source>
        <translation>Change Due Dates</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="256" />
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="257" />
        <source>Condição Pagamento</source>
        <translation>Payment Condition</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="258" />
        <source>Itens Comprados</source>
        <translation>Purchased Items</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="261" />
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="263" />
        <source>Valor Parcela</source>
        <translation>Instalment Value</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="269" />
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="270" />
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="271" />
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="272" />
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="273" />
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="274" />
        <source>Vlr. Unit.</source>
        <translation>Unit Price</translation>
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
        <translation>Total Value</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="334" />
        <source>Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!</source>
        <translation>Attention! There are no Instalments registered for the given Payment Condition. Please check!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="374" />
        <source>Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (</source>
        <translation>Attention! The average term of the due dates exceeded the tolerance set (</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="378" />
        <source> dias) nos parâmetros de Compra.</source>
        <translation> days) in the Purchasing parameters.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="379" />
        <source> %) nos parâmetros de Compra.</source>
        <translation> %) in the Purchasing parameters.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="388" />
        <source>Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?</source>
        <translation>All Purchase Orders of this process will be sent for approval! Confirm?</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="401" />
        <source>Atenção! Ordem de Compra (</source>
        <translation>Attention! Purchase Order (</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="402" />
        <source>), não confere os valores das parcelas com os valores da compra, total das parcelas (</source>
        <translation>), the instalments do not match the purchase's values, instalments total (</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="403" />
        <source>), total da compra (</source>
        <translation>), purchase total (</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="404" />
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamento.cpp" line="413" />
        <source>Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?</source>
        <translation>This will cancel the purchase orders released for approval, do you want to continue ?</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFechamentoCondicao</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamentoCondicao.cpp" line="49" />
        <source>Condição de Pagamento</source>
        <translation>Payment Condition</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamentoCondicao.cpp" line="50" />
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamentoCondicao.cpp" line="51" />
        <source>Valor Parcela</source>
        <translation>Instalment Value</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFechamentoCondicao.cpp" line="52" />
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheFornecedor</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="114" />
        <source>Detalhes Participante</source>
        <translation>Participant Details</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="116" />
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="116" />
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="116" />
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="117" />
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheFornecedor.cpp" line="117" />
        <source>Telefone</source>
        <translation>Phone</translation>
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
        <translation>Salesperson</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheJustificativa</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="49" />
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="50" />
        <source>Grava e fecha a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="51" />
        <source>Fechar a tela sem gravar</source>
        <translation>Close the screen without saving</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="52" />
        <source>Digite a justificativa para mudar o vencedor da proposta de compra</source>
        <translation>Type the justification for changing the winner of the purchase proposal</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="53" />
        <source>Digite a justificativa para informar quantidade diferente da solicitada</source>
        <translation>Type the justification for a quantity different from the one requested</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="80" />
        <source>Deseja realmente informar uma quantidade diferente da solicitada do material </source>
        <translation>Do you really want to give a quantity different from the one requested for material </translation>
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
        <translation>Do you want to change the winner of material </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="94" />
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="118" />
        <source>É necessário informar a justificativa!</source>
        <translation>A justification is required!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="98" />
        <source>A justificativa deve ter no minimo 15 caracteres</source>
        <translation>The justification must have at least 15 characters</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheJustificativa.cpp" line="122" />
        <source>A justificativa deve ter no mínimo 15 caracteres</source>
        <translation>The justification must have at least 15 characters</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheParticipante</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="176" />
        <source>Adiciona Participante na Cotação de Compra</source>
        <translation>Add Participant to the Purchase Quotation</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="177" />
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="178" />
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="179" />
        <source>Sugeridos</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="180" />
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="181" />
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="182" />
        <source>P&amp;esquisar</source>
        <translation>S&amp;earch</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="186" />
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="197" />
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="186" />
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="198" />
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="186" />
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="199" />
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="186" />
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="192" />
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="192" />
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="192" />
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="200" />
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheParticipante.cpp" line="266" />
        <source>Selecione pelo menos um Fornecedor</source>
        <translation>Select at least one Supplier</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheSolicitacao</name>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="15" />
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are traced items already and an untraced item cannot be added. Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="19" />
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are untraced items already and a traced item cannot be added. Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="26" />
        <source>ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) com homologação BRC não vigente . Por favor verifique.</source>
        <translation>ATTENTION! A traced item cannot be added because there are suppliers without a BRC homologation in force . Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="31" />
        <source>ATENÇÃO! O Tipo de Material </source>
        <translation>ATTENTION! The Material Type </translation>
    </message>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="32" />
        <source> não está homologado para o fornecedor </source>
        <translation> is not homologated for supplier </translation>
    </message>
    <message>
        <location filename="../purchasing/RegrasBRCSolicitacao.cpp" line="33" />
        <source>. Por favor verifique.</source>
        <translation>. Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="170" />
        <source>Adiciona Solicitação na Cotação de Compra</source>
        <translation>Add Request to the Purchase Quotation</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="171" />
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="172" />
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="173" />
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="174" />
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="175" />
        <source>&amp;Detalhe Solicitação</source>
        <translation>Request &amp;Detail</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="176" />
        <source>Últimas &amp;Compras</source>
        <translation>Last &amp;Purchases</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="177" />
        <source>E&amp;mpresa</source>
        <translation>Co&amp;mpany</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="178" />
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="178" />
        <source>Nome Família</source>
        <translation>Family Name</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="179" />
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="179" />
        <source>Nome Grupo</source>
        <translation>Group Name</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="180" />
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="181" />
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="182" />
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="183" />
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="184" />
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="185" />
        <source>Unid.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="186" />
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="187" />
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="188" />
        <source>Aplic. Direta</source>
        <translation>Direct Use</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="189" />
        <source>Previsão Entrega</source>
        <translation>Expected Delivery</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="190" />
        <source>Tipo Material BRC</source>
        <translation>BRC Material Type</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="191" />
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="192" />
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="193" />
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="335" />
        <source>Selecione pelo menos uma Solicitação</source>
        <translation>Select at least one Request</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="385" />
        <source>Não Houve Compras no Período de </source>
        <translation>There Were No Purchases in the Period from </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheSolicitacao.cpp" line="385" />
        <source> à </source>
        <translation> to </translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheVencedores</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="92" />
        <source>Vencedores</source>
        <translation>Winners</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="96" />
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="97" />
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="98" />
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="99" />
        <source>Vencedor</source>
        <translation>Winner</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="120" />
        <source>Informe uma quantidade maior ou igual a zero!</source>
        <translation>Enter a quantity of zero or more!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedores.cpp" line="171" />
        <source>Informe a quantidade comprada de cada vencedor!</source>
        <translation>Enter the quantity bought from each winner!</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraDetalheVencedoresJustificativa</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="59" />
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="60" />
        <source>Digite a justificativa por adicionar/remover vencedores na proposta de compra</source>
        <translation>Type the justification for adding/removing winners in the purchase proposal</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="61" />
        <source>Digite a justificativa por informar quantidade maior que a solicitada</source>
        <translation>Type the justification for a quantity above the requested one</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="79" />
        <source>É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!</source>
        <translation>A justification for adding/removing winners in the Purchase Process is required!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraDetalheVencedoresJustificativa.cpp" line="85" />
        <source>É necessário informar a justificativa por informar quantidade maior que a solicitada!</source>
        <translation>A justification for a quantity above the requested one is required!</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraEnviarOrdemCompra</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="119" />
        <source>Enviar Orden(s) de Compra</source>
        <translation>Send Purchase Order(s)</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="120" />
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="125" />
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="121" />
        <source>Enviar a(s) orden(s) de compra</source>
        <translation>Send the purchase order(s)</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="122" />
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="126" />
        <source>Se&amp;lecionar Todos</source>
        <translation>Se&amp;lect All</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="123" />
        <source>Selecionar todos os fornecedores</source>
        <translation>Select all suppliers</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="124" />
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="127" />
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="128" />
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="129" />
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="129" />
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="129" />
        <source>Formato Envio</source>
        <translation>Sending Format</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="129" />
        <source>Enviar</source>
        <translation>Send</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="132" />
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="203" />
        <source>Impresso</source>
        <translation>Printed</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="242" />
        <source>É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !</source>
        <translation>You must choose the supplier(s) to send the purchase order to!</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="259" />
        <source>Deseja enviar o E-Mail para todos os fornecedores selecionados ?</source>
        <translation>Do you want to send the e-mail to all selected suppliers?</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="267" />
        <source>As ordens de compra abaixo já foram enviadas por outro usuário e não foram enviadas novamente:
%1</source>
        <translation>The purchase orders below were already sent by another user and were not sent again:
%1</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="297" />
        <source>Não foi possível criar a pasta de trabalho das ordens de compra.</source>
        <translation>The purchase orders' working folder could not be created.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="330" />
        <source>Não foi possível gravar o arquivo "%1" na pasta temporária: %2</source>
        <translation>The file "%1" could not be written to the temporary folder: %2</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="404" />
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>ATTENTION! The Auto Text of the Purchase Order group, Purchasing tab of the Materials Parameters, was not set. Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="408" />
        <source>ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa.</source>
        <translation>ATTENTION: There is no data for sending the e-mail. Please check the parameters in the Company register.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="415" />
        <source>ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique.</source>
        <translation>ATTENTION! The Sender was not set in the Notification process register. Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="420" />
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>ATTENTION! The Auto Text of the Purchase Order group in the Materials Parameters was not set. Please check.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="450" />
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="457" />
        <source>Arquivo: </source>
        <translation>File: </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="450" />
        <source> Processo: </source>
        <translation> Process: </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="457" />
        <source> Solicitação: </source>
        <translation> Request: </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="462" />
        <source>ATENÇÃO: Cada arquivo anexado deverá ter no máximo %1 Mb.</source>
        <translation>ATTENTION: Each attached file may have at most %1 Mb.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="464" />
        <source>Os Arquivos abaixo não serão anexados.</source>
        <translation>The files below will not be attached.</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraEnviarOrdemCompra.cpp" line="484" />
        <source>ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.</source>
        <translation>ATTENTION: Error while creating the e-mail notification. Please try again.</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraHistorico</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="43" />
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="41" />
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="40" />
        <source>Histórico de Alterações Efetuadas</source>
        <translation>History of Changes Made</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="42" />
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="44" />
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraHistorico.cpp" line="45" />
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraObservacao</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="133" />
        <source>Observações e Histórico</source>
        <translation>Remarks and History</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="134" />
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="135" />
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="136" />
        <source>&amp;Histórico Alterações Materiais</source>
        <translation>Material Changes &amp;History</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="137" />
        <source>Observações &amp;Proposta</source>
        <translation>&amp;Proposal Remarks</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="138" />
        <source>Observações &amp;Fornecedor</source>
        <translation>&amp;Supplier Remarks</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="141" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="311" />
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="142" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="311" />
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="143" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="311" />
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="144" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="312" />
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="145" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="312" />
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="149" />
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="150" />
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="175" />
        <source>Observações e Histórico - </source>
        <translation>Remarks and History - </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="304" />
        <source>Observações e Histórico do Processo </source>
        <translation>Remarks and History of Process </translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="305" />
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="310" />
        <source>Histórico Alterações Materiais</source>
        <translation>Material Changes History</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="315" />
        <source>Observações Proposta</source>
        <translation>Proposal Remarks</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraObservacao.cpp" line="316" />
        <source>Observações Fornecedor</source>
        <translation>Supplier Remarks</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraUltimasCompras</name>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="100" />
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="156" />
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="155" />
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="157" />
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="158" />
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="159" />
        <source>Qtde Solicitada</source>
        <translation>Requested Qty</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="160" />
        <source>Últimas Compras</source>
        <translation>Last Purchases</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="161" />
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="162" />
        <source>Quantidades Ajustadas</source>
        <translation>Adjusted Quantities</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="163" />
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="164" />
        <source>Alterar Remessa</source>
        <translation>Change Shipment</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="165" />
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="166" />
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="167" />
        <source>Nota Entrada</source>
        <translation>Receipt Invoice</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="168" />
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="175" />
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="169" />
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="176" />
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="180" />
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="170" />
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="171" />
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="172" />
        <source>Código Empresa</source>
        <translation>Company Code</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="173" />
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="177" />
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="174" />
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="178" />
        <source>Participante</source>
        <translation>Participant</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="179" />
        <source>Qtde Ajustada</source>
        <translation>Adjusted Qty</translation>
    </message>
    <message>
        <location filename="../purchasing/TF_CotacaoCompraUltimasCompras.cpp" line="181" />
        <source>Justiticativa</source>
        <translation>Justification</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompra</name>
    <message>
        <source>Recebimento em Atraso</source>
        <translation>Late Receipt</translation>
    </message>
    <message>
        <source>Recebimento Parcial</source>
        <translation>Partial Receipt</translation>
    </message>
    <message>
        <source>Recebimento Integral</source>
        <translation>Full Receipt</translation>
    </message>
</context>
<context>
    <name>TF_CotacaoCompraEnviarOrdemCompra</name>
    <message>
        <source>Ordem(ns) de compra enviada(s).</source>
        <translation>Purchase order(s) sent.</translation>
    </message>
    <message>
        <source>Enviada(s) por e-mail (na fila de envio): %1</source>
        <translation>Sent by e-mail (in the sending queue): %1</translation>
    </message>
    <message>
        <source>Impressa(s): %1</source>
        <translation>Printed: %1</translation>
    </message>
</context>
<context>
    <name>PrazoRespostaCotacao</name>
    <message>
        <source>Prazo Resposta</source>
        <translation>Answer Deadline</translation>
    </message>
    <message>
        <source>Prazo para os fornecedores responderem à cotação; os que ainda não responderam recebem lembretes por e-mail perto do prazo e depois dele. Desmarcado: sem prazo e sem lembretes.</source>
        <translation>Deadline for the suppliers to answer the quotation; those who have not answered yet get e-mail reminders near the deadline and after it. Unticked: no deadline and no reminders.</translation>
    </message>
</context>
<context>
    <name>LembreteFornecedor</name>
    <message>
        <source>Lembretes</source>
        <translation>Reminders</translation>
    </message>
    <message>
        <source>Enviar lembretes a este fornecedor enquanto ele não responder à cotação</source>
        <translation>Send reminders to this supplier while it has not answered the quotation</translation>
    </message>
    <message>
        <source>Nenhum lembrete enviado</source>
        <translation>No reminder sent</translation>
    </message>
    <message>
        <source>Lembrete enviado em %1</source>
        <translation>Reminder sent on %1</translation>
    </message>
    <message>
        <source>(%1 enviado(s))</source>
        <translation>(%1 sent)</translation>
    </message>
</context>
<context>
    <name>PlanilhaProposta</name>
    <message>
        <source>Não foi possível gravar a planilha %1.</source>
        <translation>The spreadsheet %1 could not be written.</translation>
    </message>
    <message>
        <source>Não foi possível gravar a planilha %1: %2</source>
        <translation>The spreadsheet %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Quotation</translation>
    </message>
    <message>
        <source>Processo Compra:</source>
        <translation>Purchase Process:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Data Entrega:</source>
        <translation>Delivery Date:</translation>
    </message>
    <message>
        <source>Solicitamos proposta para fornecimento de materiais abaixo relacionados. Preencha as células em amarelo (impostos em %, prazo de entrega em dias) e devolva esta mesma planilha.</source>
        <translation>We request a quotation for the materials listed below. Fill in the yellow cells (taxes in %, delivery term in days) and return this same spreadsheet.</translation>
    </message>
    <message>
        <source>SEQ</source>
        <translation>SEQ</translation>
    </message>
    <message>
        <source>PRODUTO</source>
        <translation>PRODUCT</translation>
    </message>
    <message>
        <source>QTDE</source>
        <translation>QTY</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>VALOR UNITÁRIO</source>
        <translation>UNIT PRICE</translation>
    </message>
    <message>
        <source>QTDE OFERTADA</source>
        <translation>QTY OFFERED</translation>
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
        <translation>ICMS ST (AMOUNT)</translation>
    </message>
    <message>
        <source>MARCA</source>
        <translation>BRAND</translation>
    </message>
    <message>
        <source>PRAZO ENTREGA (DIAS)</source>
        <translation>DELIVERY TERM (DAYS)</translation>
    </message>
    <message>
        <source>CÓDIGO INTERNO</source>
        <translation>INTERNAL CODE</translation>
    </message>
    <message>
        <source>OBSERVAÇÃO</source>
        <translation>REMARKS</translation>
    </message>
    <message>
        <source>Local de Entrega:</source>
        <translation>Delivery Place:</translation>
    </message>
    <message>
        <source>OBS:</source>
        <translation>NOTES:</translation>
    </message>
</context>
<context>
    <name>ImportacaoPlanilha</name>
    <message>
        <source>Planilha do fornecedor</source>
        <translation>Supplier's spreadsheet</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Qtde Ofertada</source>
        <translation>Qty Offered</translation>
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
        <translation>Brand</translation>
    </message>
    <message>
        <source>Prazo Entrega</source>
        <translation>Delivery Term</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Texto em uma célula de número (%1).</source>
        <translation>Text in a number cell (%1).</translation>
    </message>
    <message>
        <source>Número negativo (%1).</source>
        <translation>Negative number (%1).</translation>
    </message>
    <message>
        <source>Prazo de entrega inválido: informe de 0 a 3650 dias.</source>
        <translation>Invalid delivery term: enter 0 to 3650 days.</translation>
    </message>
    <message>
        <source>Texto com mais de 100 caracteres (%1).</source>
        <translation>Text longer than 100 characters (%1).</translation>
    </message>
    <message>
        <source>Código de material que não está nesta proposta.</source>
        <translation>Material code that is not in this offer.</translation>
    </message>
    <message>
        <source>Linha da planilha de outro fornecedor.</source>
        <translation>Line from another supplier's spreadsheet.</translation>
    </message>
    <message>
        <source>Material repetido na planilha.</source>
        <translation>Material repeated in the spreadsheet.</translation>
    </message>
    <message>
        <source>O valor do item vem de um contrato e não pode ser alterado.</source>
        <translation>The item's price comes from a contract and cannot be changed.</translation>
    </message>
    <message>
        <source>A planilha não é um convite desta instalação ou foi alterada fora das células de preenchimento.</source>
        <translation>The spreadsheet is not an invitation of this installation or was changed outside the cells to fill in.</translation>
    </message>
    <message>
        <source>A planilha é de outra cotação.</source>
        <translation>The spreadsheet belongs to another quotation.</translation>
    </message>
    <message>
        <source>A planilha é de outro fornecedor desta cotação.</source>
        <translation>The spreadsheet belongs to another supplier of this quotation.</translation>
    </message>
    <message>
        <source>A proposta deste fornecedor está encerrada.</source>
        <translation>This supplier's offer is closed.</translation>
    </message>
    <message>
        <source>A planilha não tem nenhuma linha preenchida desta proposta.</source>
        <translation>The spreadsheet has no filled line of this offer.</translation>
    </message>
    <message>
        <source>Importar Planilha</source>
        <translation>Import Spreadsheet</translation>
    </message>
    <message>
        <source>Planilhas (*.xlsx)</source>
        <translation>Spreadsheets (*.xlsx)</translation>
    </message>
    <message>
        <source>%1 linha(s) da planilha gravadas na proposta.</source>
        <translation>%1 spreadsheet line(s) written to the offer.</translation>
    </message>
</context>
<context>
    <name>TF_ImportacaoPlanilha</name>
    <message>
        <source>Importar Planilha - %1</source>
        <translation>Import Spreadsheet - %1</translation>
    </message>
    <message>
        <source>Ignorar as linhas recusadas e importar as demais</source>
        <translation>Skip the refused lines and import the others</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Será alterada</source>
        <translation>Will change</translation>
    </message>
    <message>
        <source>Sem alteração</source>
        <translation>No change</translation>
    </message>
    <message>
        <source>%1 linha(s) serão alteradas.</source>
        <translation>%1 line(s) will change.</translation>
    </message>
    <message>
        <source>%1 linha(s) recusadas: nada será gravado enquanto houver linha recusada, a menos que as recusadas sejam ignoradas.</source>
        <translation>%1 line(s) refused: nothing is written while a line is refused, unless the refused lines are skipped.</translation>
    </message>
</context>
<context>
    <name>xlsx::XlsxReader</name>
    <message>
        <source>O arquivo não é uma planilha válida (.xlsx) ou está danificado.</source>
        <translation>The file is not a valid spreadsheet (.xlsx) or is damaged.</translation>
    </message>
    <message>
        <source>A planilha é grande demais para ser lida (o conteúdo descompactado passa do limite).</source>
        <translation>The spreadsheet is too large to be read (its uncompressed content exceeds the limit).</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
    <message>
        <source>O arquivo tem %1 MB; o limite é %2 MB.</source>
        <translation>The file has %1 MB; the limit is %2 MB.</translation>
    </message>
</context>
<context>
    <name>GraficoCotacao</name>
    <message>
        <source>Valor Ideal</source>
        <translation>Ideal Value</translation>
    </message>
    <message>
        <source>Total convertido por fornecedor</source>
        <translation>Converted total per supplier</translation>
    </message>
    <message>
        <source>Total convertido</source>
        <translation>Converted total</translation>
    </message>
    <message>
        <source>Preço unitário do item</source>
        <translation>Unit price of the item</translation>
    </message>
    <message>
        <source>Preço unitário: %1</source>
        <translation>Unit price: %1</translation>
    </message>
    <message>
        <source>Preço unitário</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <source>Menor preço</source>
        <translation>Lowest price</translation>
    </message>
    <message>
        <source>Gráfico da Cotação</source>
        <translation>Quotation Chart</translation>
    </message>
</context>
<context>
    <name>AlternadorGrafico</name>
    <message>
        <source>Gráfico</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Mostrar ou ocultar o gráfico da comparação</source>
        <translation>Show or hide the comparison chart</translation>
    </message>
</context>
</TS>