<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>ConfiguracaoModulo</name>
    <message>
        <source>O arquivo de configuração &quot;%1&quot; guarda uma senha e pode ser lido pelo grupo ou por outros usuários; ele não foi usado. As permissões devem ser u=rw (0600) ou menos.</source>
        <translation>El archivo de configuración &quot;%1&quot; guarda una contraseña y puede ser leído por el grupo o por otros usuarios; no se ha usado. Sus permisos deben ser u=rw (0600) o menos.</translation>
    </message>
</context>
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
