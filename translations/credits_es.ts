<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
<context>
    <name>TF_IdentificacaoCreditoPagar</name>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="86" />
        <location filename="../credits/RelatorioCreditos.cpp" line="131" />
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="87" />
        <source>Identificado</source>
        <translation>Identificado</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="107" />
        <source>Situação: Pendente</source>
        <translation>Situación: Pendiente</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="109" />
        <source>Situação: Identificado</source>
        <translation>Situación: Identificado</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="110" />
        <source>Situação: Pendente, Identificado</source>
        <translation>Situación: Pendiente, Identificado</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="125" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="155" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="174" />
        <source>Identificação Crédito Fornecedor</source>
        <translation>Identificación Crédito Proveedor</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="126" />
        <source>Período: </source>
        <translation>Período: </translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="126" />
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="130" />
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="131" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="160" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="167" />
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="131" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="170" />
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="131" />
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="131" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="172" />
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="132" />
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../credits/RelatorioCreditos.cpp" line="135" />
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="156" />
        <source>Exibe detalhes do registro corrente</source>
        <translation>Muestra detalles del registro actual</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="157" />
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="158" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="161" />
        <source>Executar</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="159" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="168" />
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="162" />
        <source>Executa a consulta</source>
        <translation>Ejecuta la consulta</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="163" />
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="164" />
        <source>Identificados</source>
        <translation>Identificados</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="166" />
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="261" />
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="169" />
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="171" />
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagar.cpp" line="173" />
        <source>Data Identificação</source>
        <translation>Fecha Identificación</translation>
    </message>
</context>
<context>
    <name>TF_IdentificacaoCreditoPagarDetalhe</name>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="89" />
        <source>O título não tem saldo em aberto para esta baixa; outro usuário pode tê-lo baixado agora. Nada foi gravado: pesquise o título novamente.</source>
        <translation>El título no tiene saldo pendiente para esta baja; otro usuario puede haberlo dado de baja ahora. No se grabó nada: busque el título nuevamente.</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="94" />
        <source>ATENÇÃO: O Total líquido dos títulos ultrapassaria o valor do crédito ! Outro usuário pode ter baixado títulos com este crédito agora. Nada foi gravado.</source>
        <translation>ATENCIÓN: ¡El total neto de los títulos superaría el valor del crédito! Otro usuario puede haber dado de baja títulos con este crédito ahora. No se grabó nada.</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="294" />
        <source>Detalhes Crédito Fornecedor</source>
        <translation>Detalles Crédito Proveedor</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="295" />
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="296" />
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="297" />
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="298" />
        <source>Tipo Baixa</source>
        <translation>Tipo Baja</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="299" />
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="300" />
        <source>Valor Pendente</source>
        <translation>Valor Pendiente</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="301" />
        <source>Títulos</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="302" />
        <source>&amp;Critério</source>
        <translation>&amp;Criterio</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="303" />
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="311" />
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="304" />
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="305" />
        <source>Código Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="306" />
        <source>&amp;Baixar</source>
        <translation>&amp;Dar de baja</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="307" />
        <source>Baixar(&amp;Detalhes)</source>
        <translation>Dar de baja(&amp;Detalles)</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="308" />
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="309" />
        <source>Exclui</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="310" />
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="312" />
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="313" />
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="314" />
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="315" />
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="316" />
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="317" />
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="351" />
        <source>ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !</source>
        <translation>ATENCIÓN: ¡El total neto de los títulos supera el valor del crédito!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="452" />
        <source>Título pagar inexistente nesta empresa!</source>
        <translation>¡Título a pagar inexistente en esta empresa!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="454" />
        <source>Título pagar de moeda diferente do crédito !</source>
        <translation>¡Título a pagar de moneda diferente del crédito!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="456" />
        <source>Este título não pertence ao fornecedor do crédito !</source>
        <translation>¡Este título no pertenece al proveedor del crédito!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="468" />
        <source>Parâmetros Financeiros inexistente nesta empresa!</source>
        <translation>¡Parámetros Financieros inexistentes en esta empresa!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="627" />
        <source>A conta acréscimo 1 não é do último nível !</source>
        <translation>¡La cuenta recargo 1 no es del último nivel!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="628" />
        <source>A conta acréscimo 2 não é do último nível !</source>
        <translation>¡La cuenta recargo 2 no es del último nivel!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="629" />
        <source>A conta desconto 1 não é do último nível !</source>
        <translation>¡La cuenta descuento 1 no es del último nivel!</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalhe.cpp" line="630" />
        <source>A conta desconto 2 não é do último nível !</source>
        <translation>¡La cuenta descuento 2 no es del último nivel!</translation>
    </message>
</context>
<context>
    <name>TF_IdentificacaoCreditoPagarDetalheTitulo</name>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="152" />
        <source>Detalhes Pagamento</source>
        <translation>Detalles Pago</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="153" />
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="154" />
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="155" />
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="156" />
        <source>Valor em Aberto</source>
        <translation>Valor Pendiente</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="157" />
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="158" />
        <source>em</source>
        <translation>en</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="159" />
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="160" />
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="161" />
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <location filename="../credits/TF_IdentificacaoCreditoPagarDetalheTitulo.cpp" line="162" />
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
</context>
</TS>