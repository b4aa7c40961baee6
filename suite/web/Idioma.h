// The page's languages: Portuguese, Spanish or English chosen from the browser's
// Accept-Language, every text of the page in the three, and numbers written and read the
// way each language writes them (decimal comma in Portuguese and Spanish).
#pragma once

#include <QString>

namespace web {

enum class Idioma { Portugues, Espanhol, Ingles };

// The best of the three for an Accept-Language header (quality order); Portuguese when
// none of them is asked for.
Idioma idiomaDoNavegador(const QString &acceptLanguage);
// "pt-BR", "es" or "en", for the page's lang attribute.
QString codigoIdioma(Idioma i);

enum class Texto {
    Titulo, Processo, Fornecedor, CondicoesProposta, PrazoEntregaDias, Validade, CondicaoPagamento,
    Frete, FreteEmitente, FreteDestinatario, FreteRetirar, ValorFrete, Observacoes, Itens, Material,
    QtdeSolicitada, Unidade, QtdeOfertada, PrecoUnitario, TipoImposto, Icms, Ipi, IcmsSt, Desconto,
    Acrescimo, Marca, PrazoItem, TotalItem, TotalItens, TotalProposta, SalvarRascunho, Finalizar,
    ConfirmaFinalizar, Anexo, EnviarAnexo, RemoverAnexo, NenhumAnexo, Salvo, Finalizado, AnexoSalvo,
    AnexoRemovido, SomenteLeituraFinalizada, SomenteLeituraEncerrada, SomenteLeituraVencedor,
    ErrosFormulario, ErroNumero, ErroNumeroSeparador, ErroInteiro, ErroData, ErroTexto, ErroPercentual, ErroValidade,
    ErroCondicao, ErroEscolha, ErroItem, ErroAnexoTamanho, ErroFormularioGrande, ErroAnexoTipo, ErroAnexoVazio, ErroFormularioExpirado,
    LinkInvalido, LinkInvalidoDetalhe, MuitasTentativas, Indisponivel, Contrato, Selecione,
    // the filled invitation sheet sent back on the page
    Planilha, PlanilhaExplica, EnviarPlanilha, PlanilhaEnviando, PlanilhaLida, PlanilhaRecusadas, PlanilhaLinha,
    PlanilhaFalhaRede, CodigoMaterial, PlanilhaIndisponivel, PlanilhaEscolha, PlanilhaTamanho, PlanilhaIlegivel,
    PlanilhaConteudoGrande, PlanilhaSemReferencia, PlanilhaOutraCotacao, PlanilhaOutroFornecedor,
    PlanilhaEncerrada, PlanilhaSemLinhas, RecusaTextoEmNumero, RecusaNegativo, RecusaPrazo, RecusaTextoLongo,
    RecusaCodigo, RecusaOutraParticipacao, RecusaRepetida, RecusaContrato,
};

QString texto(Idioma i, Texto t);

} // namespace web
