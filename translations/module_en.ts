<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Modulo</name>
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
