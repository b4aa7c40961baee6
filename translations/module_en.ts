<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Modulo</name>
    <message>
        <source>A lista de processos de compra (Compra de Suprimentos) ainda não faz parte desta versão do módulo. O módulo está conectado e pronto para ela.</source>
        <translation>The purchase-process list (Supplies Purchasing) is not part of this version of the module yet. The module is connected and ready for it.</translation>
    </message>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server's date/time is very different from the local computer's.</translation>
    </message>
</context>
<context>
    <name>TDataModule_Library</name>
    <message>
        <source>Não há conexão com o banco de dados</source>
        <translation>There is no connection to the database</translation>
    </message>
</context>
</TS>
