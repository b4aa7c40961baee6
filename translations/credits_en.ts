<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>TF_IdentificacaoCreditoPagar</name>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="86" />
        <location filename="../credits/RelatorioCreditos.cpp" line="131" />
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="87" />
        <source>Identificado</source>
        <translation>Identified</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="107" />
        <source>Situação: Pendente</source>
        <translation>State: Pending</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="109" />
        <source>Situação: Identificado</source>
        <translation>State: Identified</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="110" />
        <source>Situação: Pendente, Identificado</source>
        <translation>State: Pending, Identified</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="125" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="155" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="174" />
        <source>Identificação Crédito Fornecedor</source>
        <translation>Supplier Credit Identification</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="126" />
        <source>Período: </source>
        <translation>Period: </translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="126" />
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="130" />
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="131" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="160" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="167" />
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="131" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="170" />
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="131" />
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="131" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="172" />
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="132" />
        <source>Situação</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="135" />
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="156" />
        <source>Exibe detalhes do registro corrente</source>
        <translation>Shows the details of the current record</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="157" />
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="158" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="161" />
        <source>Executar</source>
        <translation>Run</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="159" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="168" />
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="162" />
        <source>Executa a consulta</source>
        <translation>Runs the query</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="163" />
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="164" />
        <source>Identificados</source>
        <translation>Identified</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="166" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="261" />
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="169" />
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="171" />
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="173" />
        <source>Data Identificação</source>
        <translation>Identification Date</translation>
    </message>
</context>
<context>
    <name>TF_IdentificacaoCreditoPagarDetalhe</name>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="89" />
        <source>O título não tem saldo em aberto para esta baixa; outro usuário pode tê-lo baixado agora. Nada foi gravado: pesquise o título novamente.</source>
        <translation>The title has no open balance for this settlement; another user may have just settled it. Nothing was saved: search for the title again.</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="94" />
        <source>ATENÇÃO: O Total líquido dos títulos ultrapassaria o valor do crédito ! Outro usuário pode ter baixado títulos com este crédito agora. Nada foi gravado.</source>
        <translation>WARNING: The net total of the titles would exceed the credit amount! Another user may have just settled titles with this credit. Nothing was saved.</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="294" />
        <source>Detalhes Crédito Fornecedor</source>
        <translation>Supplier Credit Details</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="295" />
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="296" />
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="297" />
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="298" />
        <source>Tipo Baixa</source>
        <translation>Settlement Type</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="299" />
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="300" />
        <source>Valor Pendente</source>
        <translation>Pending Amount</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="301" />
        <source>Títulos</source>
        <translation>Titles</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="302" />
        <source>&amp;Critério</source>
        <translation>&amp;Criterion</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="303" />
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="311" />
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="304" />
        <source>Número Título</source>
        <translation>Title Number</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="305" />
        <source>Código Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="306" />
        <source>&amp;Baixar</source>
        <translation>&amp;Settle</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="307" />
        <source>Baixar(&amp;Detalhes)</source>
        <translation>Settle(&amp;Details)</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="308" />
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="309" />
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="310" />
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="312" />
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="313" />
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="314" />
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="315" />
        <source>Acréscimos</source>
        <translation>Surcharges</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="316" />
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="317" />
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="351" />
        <source>ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !</source>
        <translation>WARNING: The net total of the titles exceeds the credit amount!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="452" />
        <source>Título pagar inexistente nesta empresa!</source>
        <translation>Payable title does not exist in this company!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="454" />
        <source>Título pagar de moeda diferente do crédito !</source>
        <translation>Payable title in a currency other than the credit's!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="456" />
        <source>Este título não pertence ao fornecedor do crédito !</source>
        <translation>This title does not belong to the credit's supplier!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="468" />
        <source>Parâmetros Financeiros inexistente nesta empresa!</source>
        <translation>Financial parameters do not exist in this company!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="627" />
        <source>A conta acréscimo 1 não é do último nível !</source>
        <translation>Surcharge account 1 is not a last-level account!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="628" />
        <source>A conta acréscimo 2 não é do último nível !</source>
        <translation>Surcharge account 2 is not a last-level account!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="629" />
        <source>A conta desconto 1 não é do último nível !</source>
        <translation>Discount account 1 is not a last-level account!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="630" />
        <source>A conta desconto 2 não é do último nível !</source>
        <translation>Discount account 2 is not a last-level account!</translation>
    </message>
</context>
<context>
    <name>TF_IdentificacaoCreditoPagarDetalheTitulo</name>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="152" />
        <source>Detalhes Pagamento</source>
        <translation>Payment Details</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="153" />
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="154" />
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="155" />
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="156" />
        <source>Valor em Aberto</source>
        <translation>Open Amount</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="157" />
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="158" />
        <source>em</source>
        <translation>on</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="159" />
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="160" />
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="161" />
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="162" />
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
</context>
</TS>