<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>ConfiguracaoModulo</name>
    <message>
        <source>O arquivo de configuração &quot;%1&quot; guarda uma senha e pode ser lido pelo grupo ou por outros usuários; ele não foi usado. As permissões devem ser u=rw (0600) ou menos.</source>
        <translation>The settings file &quot;%1&quot; holds a password and can be read by its group or by other users; it was not used. Its permissions should be u=rw (0600) or less.</translation>
    </message>
</context>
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
