<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
<context>
    <name>TF_Notify</name>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="139" />
        <source>Notificação</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="140" />
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="141" />
        <source>Enviar Notificação</source>
        <translation>Enviar Notificación</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="142" />
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="143" />
        <source>Assunto</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="144" />
        <source>Selecionar o Assunto</source>
        <translation>Seleccionar el Asunto</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="145" />
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="146" />
        <source>Destinatários</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="147" />
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="147" />
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="147" />
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="148" />
        <source>Selecionar outro e-mail do destinatário</source>
        <translation>Seleccionar otro e-mail del destinatario</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="149" />
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="150" />
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="151" />
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="152" />
        <source>Anexo</source>
        <translation>Anexo</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="153" />
        <location filename="../notifications/TF_Notify.cpp" line="369" />
        <source>Anexar Arquivo</source>
        <translation>Anexar Archivo</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="154" />
        <source>Remover Anexo</source>
        <translation>Quitar Anexo</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="155" />
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="155" />
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="341" />
        <source>ATENÇÃO: O Arquivo </source>
        <translation>ATENCIÓN: El Archivo </translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="342" />
        <source> já foi anexado. Por favor verifique.</source>
        <translation> ya fue anexado. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="431" />
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error al generar la Notificación. Error: </translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="443" />
        <source>Deseja Enviar as Notificações?</source>
        <translation>¿Desea Enviar las Notificaciones?</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="449" />
        <source>ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.</source>
        <translation>¡ATENCIÓN! No hay destinatario(s) seleccionado(s). Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="461" />
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <location filename="../notifications/TF_Notify.cpp" line="464" />
        <source>Notificações Geradas com Sucesso!</source>
        <translation>¡Notificaciones Generadas con Éxito!</translation>
    </message>
</context>
<context>
    <name>notificacao</name>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="43" />
        <source>É Necessário Informar uma Mensagem para a Entidade: </source>
        <translation>Es Necesario Informar un Mensaje para la Entidad: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="45" />
        <source>É Necessário Informar o Remetente para a Entidade: </source>
        <translation>Es Necesario Informar el Remitente para la Entidad: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="47" />
        <source>É Necessário Informar o Assunto para a Entidade: </source>
        <translation>Es Necesario Informar el Asunto para la Entidad: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="49" />
        <source>É Necessário informar o Email para a Entidade: </source>
        <translation>Es Necesario informar el Email para la Entidad: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="53" />
        <source>Email Inválido para a Entidade: </source>
        <translation>Email Inválido para la Entidad: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="55" />
        <source>Remetente Inválido para a Entidade: </source>
        <translation>Remitente Inválido para la Entidad: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="57" />
        <source>O Assunto não pode ter quebras de linha. Entidade: </source>
        <translation>El Asunto no puede tener saltos de línea. Entidad: </translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="89" />
        <source>O Anexo "%1" tem %2; a fila de notificações aceita anexos de até %3.</source>
        <translation>El Anexo "%1" tiene %2; la cola de notificaciones acepta anexos de hasta %3.</translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="93" />
        <location filename="../notifications/FilaNotificacoes.cpp" line="97" />
        <source>Não foi possível ler o Anexo "%1": %2</source>
        <translation>No fue posible leer el Anexo "%1": %2</translation>
    </message>
    <message>
        <location filename="../notifications/FilaNotificacoes.cpp" line="94" />
        <source>arquivo não encontrado</source>
        <translation>archivo no encontrado</translation>
    </message>
</context>
</TS>
