<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>TF_Notify</name>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="139" />
        <source>Notificação</source>
        <translation>Notification</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="140" />
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="141" />
        <source>Enviar Notificação</source>
        <translation>Send Notification</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="142" />
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="143" />
        <source>Assunto</source>
        <translation>Subject</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="144" />
        <source>Selecionar o Assunto</source>
        <translation>Choose the Subject</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="145" />
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="146" />
        <source>Destinatários</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="147" />
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="147" />
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="147" />
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="148" />
        <source>Selecionar outro e-mail do destinatário</source>
        <translation>Choose another of the recipient's e-mails</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="149" />
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="150" />
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="151" />
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="152" />
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="153" />
        <location filename="../notifications/TF_Notify.cpp" line="369" />
        <source>Anexar Arquivo</source>
        <translation>Attach File</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="154" />
        <source>Remover Anexo</source>
        <translation>Remove Attachment</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="155" />
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="155" />
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="341" />
        <source>ATENÇÃO: O Arquivo </source>
        <translation>WARNING: The File </translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="342" />
        <source> já foi anexado. Por favor verifique.</source>
        <translation> is already attached. Please check.</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="431" />
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error creating the Notification. Error: </translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="443" />
        <source>Deseja Enviar as Notificações?</source>
        <translation>Send the Notifications?</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="449" />
        <source>ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.</source>
        <translation>WARNING! No recipient is selected. Please check.</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="461" />
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="464" />
        <source>Notificações Geradas com Sucesso!</source>
        <translation>Notifications Created Successfully!</translation>
    </message>
</context>
<context>
    <name>notificacao</name>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="43" />
        <source>É Necessário Informar uma Mensagem para a Entidade: </source>
        <translation>A Message is Required for the Entity: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="45" />
        <source>É Necessário Informar o Remetente para a Entidade: </source>
        <translation>A Sender is Required for the Entity: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="47" />
        <source>É Necessário Informar o Assunto para a Entidade: </source>
        <translation>A Subject is Required for the Entity: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="49" />
        <source>É Necessário informar o Email para a Entidade: </source>
        <translation>An E-mail is Required for the Entity: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="53" />
        <source>Email Inválido para a Entidade: </source>
        <translation>Invalid E-mail for the Entity: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="55" />
        <source>Remetente Inválido para a Entidade: </source>
        <translation>Invalid Sender for the Entity: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="57" />
        <source>O Assunto não pode ter quebras de linha. Entidade: </source>
        <translation>The Subject cannot hold line breaks. Entity: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="89" />
        <source>O Anexo "%1" tem %2; a fila de notificações aceita anexos de até %3.</source>
        <translation>The Attachment "%1" has %2; the notification queue takes attachments of up to %3.</translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="93" />
        <location filename="../notifications/FilaNotificacoes.cpp" line="97" />
        <source>Não foi possível ler o Anexo "%1": %2</source>
        <translation>The Attachment "%1" could not be read: %2</translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="94" />
        <source>arquivo não encontrado</source>
        <translation>file not found</translation>
    </message>
</context>
</TS>
