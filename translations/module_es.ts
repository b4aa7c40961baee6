<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Modulo</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del ordenador local.</translation>
    </message>
</context>
<context>
    <name>TDataModule_Library</name>
    <message>
        <source>Não há conexão com o banco de dados</source>
        <translation>No hay conexión con la base de datos</translation>
    </message>
</context>
</TS>
