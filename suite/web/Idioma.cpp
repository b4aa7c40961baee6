// Texts of the page in the three languages; see Idioma.h.
#include "Idioma.h"

#include <QStringList>

#include <array>
#include <map>

namespace web {

// Picks the page's language from the browser's Accept-Language header and supplies the fixed texts
// in it. idiomaDoNavegador turns the header into an Idioma, codigoIdioma gives that value's
// language code, and texto looks a text up in a table built once and shared by all callers. The
// table's columns stand in the order Portuguese, Spanish, English, and the number behind Idioma
// selects the column, so the enumeration and each row must keep that same order. Portuguese is the
// fallback for a header that names no supported language.
Idioma idiomaDoNavegador(const QString &acceptLanguage)
{
    // Starting at 0, together with the strict comparison below, means an entry with q=0, which in
    // HTTP marks a language as not acceptable, is not chosen. With an empty header the loop does
    // not run and Portuguese is returned.
    double melhorQ = 0;
    Idioma melhor = Idioma::Portugues;
    // Empty pieces are dropped, so stray commas do not matter: "es,,en;q=0.5" gives the two
    // entries "es" and "en;q=0.5". The header's order is kept, which decides ties.
    const QStringList partes = acceptLanguage.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &parte : partes) {
        // campos[0] is the language tag and the rest are its parameters. split gives at least one
        // element even when there is no semicolon, so index 0 exists.
        const QStringList campos = parte.split(QLatin1Char(';'));
        // Only the part before the first hyphen counts, in lower case: " pt-BR" and "PT" both
        // become "pt". Regional variants therefore share one text, and es-AR and es-MX both lead
        // to the Spanish column. Trimming is needed because a header may have a space after each
        // comma.
        const QString primario = campos[0].trimmed().section(QLatin1Char('-'), 0, 0).toLower();
        // An entry without a q parameter has the full weight of 1, as HTTP defines it. The
        // variable is declared inside the loop so that one entry's weight does not carry over to
        // the next.
        double q = 1;
        // Parameters start at index 1; those that do not begin with q= are passed over and leave
        // the weight as it is. Should q= appear more than once, the last one counts.
        for (int k = 1; k < campos.size(); ++k) {
            const QString c = campos[k].trimmed();
            if (c.startsWith(QLatin1String("q="))) {
                bool ok = false;
                q = c.mid(2).toDouble(&ok);
                // A weight that cannot be read drops the entry instead of giving it the full
                // weight: "en;q=abc" ends with 0, which does not beat even the starting value.
                if (!ok)
                    q = 0;
            }
        }
        // Each branch below either sets i or leaves the entry through continue, so i is not read
        // unset. A language added here also needs a case in codigoIdioma and a column in the
        // table; without the column texto would read past the end of the row.
        Idioma i;
        if (primario == QLatin1String("pt"))
            i = Idioma::Portugues;
        else if (primario == QLatin1String("es"))
            i = Idioma::Espanhol;
        else if (primario == QLatin1String("en"))
            i = Idioma::Ingles;
        else
            continue;
        // Strictly greater, so the earlier entry wins a tie. For "fr,en-US;q=0.8,es;q=0.8", fr is
        // skipped, en sets melhorQ to 0.8, and es with the same 0.8 does not replace it: the
        // answer is English. An unsupported language does not raise melhorQ, however much the
        // browser prefers it.
        if (q > melhorQ) {
            melhorQ = q;
            melhor = i;
        }
    }
    // Still Portuguese when nothing was taken: "fr,de;q=0.7" skips both entries, and "en;q=0" is
    // recognised but does not rise above 0.
    return melhor;
}

// Gives the language code for an Idioma. Spanish and English carry no region, while Portuguese
// names Brazil; idiomaDoNavegador maps all three codes back to the same value, since it looks only
// at the part before the hyphen.
QString codigoIdioma(Idioma i)
{
    switch (i) {
    case Idioma::Espanhol: return QStringLiteral("es");
    case Idioma::Ingles: return QStringLiteral("en");
    // Portuguese shares the default, so a value outside the enumeration also gets a code and the
    // function returns on every path. The cost is that a new language without its own case would
    // silently be reported as pt-BR.
    default: return QStringLiteral("pt-BR");
    }
}

namespace {

using Tres = std::array<const char *, 3>;

// Maps each Texto to its row of three strings. The entries are plain pointers to string literals,
// which live as long as the program, so the table owns no text. The strings hold UTF-8, and texto
// is the place that decodes them.
const std::map<Texto, Tres> &tabela()
{
    // Built on the first call; C++ runs the initialisation of a local static once even when
    // several threads arrive together, and the map is const afterwards, so lookups need no lock.
    // Each row needs its three strings: the compiler accepts fewer, leaving null pointers, which
    // QString::fromUtf8 would turn into an empty text. If a Texto were listed twice, only one of
    // its rows would remain, without an error.
    static const std::map<Texto, Tres> t{
        {Texto::Titulo, {"Cotação de compra", "Cotización de compra", "Purchase quotation"}},
        {Texto::Processo, {"Processo", "Proceso", "Process"}},
        {Texto::Fornecedor, {"Fornecedor", "Proveedor", "Supplier"}},
        {Texto::CondicoesProposta, {"Condições da proposta", "Condiciones de la propuesta", "Offer terms"}},
        {Texto::PrazoEntregaDias, {"Prazo de entrega (dias)", "Plazo de entrega (días)", "Delivery term (days)"}},
        {Texto::Validade, {"Validade da proposta", "Validez de la propuesta", "Offer valid until"}},
        {Texto::CondicaoPagamento, {"Condição de pagamento", "Condición de pago", "Payment condition"}},
        {Texto::Frete, {"Frete", "Flete", "Freight"}},
        {Texto::FreteEmitente, {"Emitente (incluso)", "Emisor (incluido)", "Supplier (included)"}},
        {Texto::FreteDestinatario, {"Destinatário", "Destinatario", "Buyer"}},
        {Texto::FreteRetirar, {"A retirar", "A retirar", "Collected by the buyer"}},
        {Texto::ValorFrete, {"Valor do frete", "Valor del flete", "Freight amount"}},
        {Texto::Observacoes, {"Observações", "Observaciones", "Remarks"}},
        {Texto::Itens, {"Itens", "Ítems", "Items"}},
        {Texto::Material, {"Material", "Material", "Material"}},
        {Texto::QtdeSolicitada, {"Qtde solicitada", "Cant. solicitada", "Requested qty"}},
        {Texto::Unidade, {"Unid.", "Unid.", "Unit"}},
        {Texto::QtdeOfertada, {"Qtde ofertada", "Cant. ofertada", "Offered qty"}},
        {Texto::PrecoUnitario, {"Preço unitário", "Precio unitario", "Unit price"}},
        {Texto::TipoImposto, {"Tipo imposto", "Tipo impuesto", "Tax type"}},
        {Texto::Icms, {"ICMS", "ICMS", "ICMS"}},
        {Texto::Ipi, {"IPI", "IPI", "IPI"}},
        {Texto::IcmsSt, {"ICMS-ST", "ICMS-ST", "ICMS-ST"}},
        {Texto::Desconto, {"Desconto", "Descuento", "Discount"}},
        {Texto::Acrescimo, {"Acréscimo", "Recargo", "Surcharge"}},
        {Texto::Marca, {"Marca", "Marca", "Brand"}},
        {Texto::PrazoItem, {"Prazo (dias)", "Plazo (días)", "Term (days)"}},
        {Texto::TotalItem, {"Total", "Total", "Total"}},
        {Texto::TotalItens, {"Total dos itens", "Total de los ítems", "Items total"}},
        {Texto::TotalProposta, {"Total da proposta", "Total de la propuesta", "Offer total"}},
        {Texto::SalvarRascunho, {"Salvar rascunho", "Guardar borrador", "Save draft"}},
        {Texto::Finalizar, {"Finalizar proposta", "Finalizar propuesta", "Finish offer"}},
        {Texto::ConfirmaFinalizar,
         {"Depois de finalizada, a proposta não poderá mais ser alterada. Finalizar?",
          "Una vez finalizada, la propuesta ya no podrá modificarse. ¿Finalizar?",
          "Once finished, the offer can no longer be changed. Finish?"}},
        {Texto::Anexo, {"Anexo", "Adjunto", "Attachment"}},
        {Texto::EnviarAnexo, {"Enviar anexo", "Enviar adjunto", "Upload attachment"}},
        {Texto::RemoverAnexo, {"Remover anexo", "Quitar adjunto", "Remove attachment"}},
        {Texto::NenhumAnexo, {"Nenhum", "Ninguno", "None"}},
        {Texto::Salvo, {"Rascunho salvo. Você pode voltar depois pelo mesmo link.",
                        "Borrador guardado. Puede volver más tarde con el mismo enlace.",
                        "Draft saved. You can come back later with the same link."}},
        {Texto::Finalizado, {"Proposta finalizada. Obrigado!", "Propuesta finalizada. ¡Gracias!",
                             "Offer finished. Thank you!"}},
        {Texto::AnexoSalvo, {"Anexo salvo.", "Adjunto guardado.", "Attachment saved."}},
        {Texto::AnexoRemovido, {"Anexo removido.", "Adjunto quitado.", "Attachment removed."}},
        {Texto::SomenteLeituraFinalizada,
         {"A proposta foi finalizada e não pode mais ser alterada.",
          "La propuesta fue finalizada y ya no puede modificarse.",
          "The offer was finished and can no longer be changed."}},
        {Texto::SomenteLeituraEncerrada,
         {"O comprador encerrou esta proposta; ela não pode mais ser alterada.",
          "El comprador cerró esta propuesta; ya no puede modificarse.",
          "The buyer closed this offer; it can no longer be changed."}},
        {Texto::SomenteLeituraVencedor,
         {"A cotação já tem vencedores; a proposta não pode mais ser alterada.",
          "La cotización ya tiene ganadores; la propuesta ya no puede modificarse.",
          "The quotation already has winners; the offer can no longer be changed."}},
        {Texto::ErrosFormulario,
         {"Corrija os campos indicados; nada foi salvo.", "Corrija los campos indicados; no se guardó nada.",
          "Correct the marked fields; nothing was saved."}},
        {Texto::ErroNumero, {"Informe um número não negativo, com até 6 casas decimais.",
                             "Ingrese un número no negativo, con hasta 6 decimales.",
                             "Enter a non-negative number with at most 6 decimals."}},
        {Texto::ErroNumeroSeparador,
         {"Número ambíguo: use vírgula para os decimais e ponto só para os milhares, por exemplo 1.500,00 ou 1,5.",
          "Número ambiguo: use coma para los decimales y punto solo para los miles, por ejemplo 1.500,00 o 1,5.",
          "Ambiguous number: use a point for decimals and a comma only for thousands, for example 1,500.00 or 1.5."}},
        {Texto::ErroInteiro, {"Informe um número inteiro de dias (0 a 3650).",
                              "Ingrese un número entero de días (0 a 3650).",
                              "Enter a whole number of days (0 to 3650)."}},
        {Texto::ErroData, {"Informe uma data válida.", "Ingrese una fecha válida.", "Enter a valid date."}},
        {Texto::ErroTexto, {"Texto longo demais.", "Texto demasiado largo.", "Text too long."}},
        {Texto::ErroPercentual, {"Um percentual vai de 0 a 100.", "Un porcentaje va de 0 a 100.",
                                 "A percentage goes from 0 to 100."}},
        {Texto::ErroValidade, {"A data de validade deve ser maior ou igual à data atual.",
                               "La fecha de validez debe ser mayor o igual a la fecha actual.",
                               "The validity date must be today or later."}},
        {Texto::ErroCondicao, {"Escolha uma condição de pagamento da lista.",
                               "Elija una condición de pago de la lista.",
                               "Choose a payment condition from the list."}},
        {Texto::ErroEscolha, {"Escolha um valor da lista.", "Elija un valor de la lista.", "Choose a value from the list."}},
        {Texto::ErroItem, {"Os itens enviados não são os desta proposta.",
                           "Los ítems enviados no son los de esta propuesta.",
                           "The items sent are not those of this offer."}},
        {Texto::ErroAnexoTamanho, {"O anexo é grande demais.", "El adjunto es demasiado grande.",
                                   "The attachment is too large."}},
        {Texto::ErroFormularioGrande,
         {"A proposta enviada passa do tamanho que o serviço aceita; nada foi salvo. Encurte as observações e marcas ou fale com o comprador.",
          "La propuesta enviada supera el tamaño que el servicio acepta; no se guardó nada. Acorte las observaciones y marcas o hable con el comprador.",
          "The offer sent is larger than the service accepts; nothing was saved. Shorten the remarks and brands or contact the buyer."}},
        {Texto::ErroAnexoTipo, {"Tipo de arquivo não aceito (PDF, imagem PNG ou JPEG, planilha ou documento de escritório).",
                                "Tipo de archivo no aceptado (PDF, imagen PNG o JPEG, planilla o documento de oficina).",
                                "File type not accepted (PDF, PNG or JPEG image, office spreadsheet or document)."}},
        {Texto::ErroAnexoVazio, {"Escolha um arquivo.", "Elija un archivo.", "Choose a file."}},
        {Texto::ErroFormularioExpirado,
         {"O formulário expirou. Abra o link novamente; nada foi salvo.",
          "El formulario expiró. Abra el enlace de nuevo; no se guardó nada.",
          "The form has expired. Open the link again; nothing was saved."}},
        {Texto::LinkInvalido, {"Link inválido", "Enlace inválido", "Invalid link"}},
        {Texto::LinkInvalidoDetalhe,
         {"Este link de cotação não é válido ou expirou. Peça um novo convite ao comprador.",
          "Este enlace de cotización no es válido o expiró. Pida una nueva invitación al comprador.",
          "This quotation link is not valid or has expired. Ask the buyer for a new invitation."}},
        {Texto::MuitasTentativas, {"Muitas tentativas. Aguarde alguns minutos e tente novamente.",
                                   "Demasiados intentos. Espere unos minutos e intente de nuevo.",
                                   "Too many attempts. Wait a few minutes and try again."}},
        {Texto::Indisponivel, {"Serviço temporariamente indisponível. Tente novamente mais tarde.",
                               "Servicio temporalmente no disponible. Intente de nuevo más tarde.",
                               "Service temporarily unavailable. Please try again later."}},
        {Texto::Contrato, {"preço de contrato", "precio de contrato", "contract price"}},
        {Texto::Selecione, {"(nenhuma)", "(ninguna)", "(none)"}},
        {Texto::Planilha, {"Planilha do convite", "Planilla de la invitación", "Invitation spreadsheet"}},
        {Texto::PlanilhaExplica,
         {"Se você preencheu a planilha que veio com o convite, envie-a aqui: os valores dela vão para os campos acima, e nada é gravado até você salvar a proposta.",
          "Si completó la planilla que vino con la invitación, envíela aquí: sus valores pasan a los campos de arriba, y no se guarda nada hasta que guarde la propuesta.",
          "If you filled in the spreadsheet that came with the invitation, upload it here: its values go into the fields above, and nothing is stored until you save the offer."}},
        {Texto::EnviarPlanilha, {"Enviar planilha preenchida", "Enviar planilla completada", "Upload filled spreadsheet"}},
        {Texto::PlanilhaEnviando, {"Lendo a planilha…", "Leyendo la planilla…", "Reading the spreadsheet…"}},
        {Texto::PlanilhaLida,
         {"Planilha lida: %1 linha(s) levada(s) aos campos, %2 recusada(s). Nada foi gravado ainda: confira os valores e salve a proposta.",
          "Planilla leída: %1 línea(s) llevada(s) a los campos, %2 rechazada(s). Todavía no se guardó nada: revise los valores y guarde la propuesta.",
          "Spreadsheet read: %1 row(s) put into the fields, %2 rejected. Nothing is stored yet: check the values and save the offer."}},
        {Texto::PlanilhaRecusadas, {"Linhas recusadas", "Líneas rechazadas", "Rejected rows"}},
        {Texto::PlanilhaLinha, {"Linha %1 (código %2): %3", "Línea %1 (código %2): %3", "Row %1 (code %2): %3"}},
        {Texto::PlanilhaFalhaRede,
         {"Não foi possível enviar a planilha. Verifique a conexão e tente novamente.",
          "No se pudo enviar la planilla. Verifique la conexión e intente de nuevo.",
          "The spreadsheet could not be sent. Check the connection and try again."}},
        {Texto::CodigoMaterial, {"Código", "Código", "Code"}},
        {Texto::PlanilhaIndisponivel,
         {"Este serviço não está configurado para receber planilhas; digite os valores na página ou fale com o comprador.",
          "Este servicio no está configurado para recibir planillas; ingrese los valores en la página o hable con el comprador.",
          "This service is not set up to take spreadsheets; type the values on the page or contact the buyer."}},
        {Texto::PlanilhaEscolha, {"Escolha o arquivo da planilha (.xlsx).", "Elija el archivo de la planilla (.xlsx).",
                                  "Choose the spreadsheet file (.xlsx)."}},
        {Texto::PlanilhaTamanho, {"A planilha passa de %1 MB, o tamanho que o serviço aceita; nada foi lido.",
                                  "La planilla supera los %1 MB que el servicio acepta; no se leyó nada.",
                                  "The spreadsheet is over the %1 MB the service takes; nothing was read."}},
        {Texto::PlanilhaIlegivel,
         {"O arquivo não é uma planilha .xlsx válida ou está danificado; nada foi lido.",
          "El archivo no es una planilla .xlsx válida o está dañado; no se leyó nada.",
          "The file is not a valid .xlsx spreadsheet or is damaged; nothing was read."}},
        {Texto::PlanilhaConteudoGrande,
         {"O conteúdo da planilha, descompactado, é grande demais para ser lido; nada foi lido.",
          "El contenido de la planilla, descomprimido, es demasiado grande para leerlo; no se leyó nada.",
          "The spreadsheet's content, once unpacked, is too large to read; nothing was read."}},
        {Texto::PlanilhaSemReferencia,
         {"Esta não é a planilha de um convite de cotação, ou foi alterada fora das células de preenchimento; nada foi lido.",
          "Esta no es la planilla de una invitación a cotizar, o fue modificada fuera de las celdas a completar; no se leyó nada.",
          "This is not a quotation invitation's spreadsheet, or it was changed outside the cells to fill in; nothing was read."}},
        {Texto::PlanilhaOutraCotacao,
         {"Esta planilha é de outra cotação; envie a planilha do convite desta; nada foi lido.",
          "Esta planilla es de otra cotización; envíe la planilla de la invitación de esta; no se leyó nada.",
          "This spreadsheet belongs to another quotation; upload this one's invitation spreadsheet; nothing was read."}},
        {Texto::PlanilhaOutroFornecedor,
         {"Esta planilha é do convite de outro fornecedor; envie a planilha que veio no seu convite; nada foi lido.",
          "Esta planilla es de la invitación de otro proveedor; envíe la planilla que vino en su invitación; no se leyó nada.",
          "This spreadsheet is another supplier's invitation; upload the one that came with your invitation; nothing was read."}},
        {Texto::PlanilhaEncerrada,
         {"A proposta não pode mais ser alterada; nada foi lido.", "La propuesta ya no puede modificarse; no se leyó nada.",
          "The offer can no longer be changed; nothing was read."}},
        {Texto::PlanilhaSemLinhas,
         {"A planilha não tem nenhuma linha preenchida desta proposta.",
          "La planilla no tiene ninguna línea completada de esta propuesta.",
          "The spreadsheet has no filled row of this offer."}},
        {Texto::RecusaTextoEmNumero, {"texto em uma célula de número (%1).", "texto en una celda de número (%1).",
                                      "text in a number cell (%1)."}},
        {Texto::RecusaNegativo, {"número negativo (%1).", "número negativo (%1).", "negative number (%1)."}},
        {Texto::RecusaPrazo, {"prazo de entrega inválido: informe de 0 a 3650 dias, ou uma data até 3650 dias depois da abertura do processo.",
                              "plazo de entrega inválido: ingrese de 0 a 3650 días, o una fecha hasta 3650 días después de la apertura del proceso.",
                              "invalid delivery term: enter 0 to 3650 days, or a date at most 3650 days after the process opened."}},
        {Texto::RecusaTextoLongo, {"texto com mais de 100 caracteres (%1).", "texto de más de 100 caracteres (%1).",
                                   "text over 100 characters (%1)."}},
        {Texto::RecusaCodigo, {"código de material que não está nesta proposta.", "código de material que no está en esta propuesta.",
                               "material code that is not in this offer."}},
        {Texto::RecusaOutraParticipacao, {"linha copiada da planilha de outro fornecedor.",
                                          "línea copiada de la planilla de otro proveedor.",
                                          "row copied from another supplier's spreadsheet."}},
        {Texto::RecusaRepetida, {"material repetido na planilha.", "material repetido en la planilla.",
                                 "material repeated in the spreadsheet."}},
        {Texto::RecusaContrato, {"o preço do item vem de um contrato e não pode ser alterado.",
                                 "el precio del ítem viene de un contrato y no puede modificarse.",
                                 "the item's price comes from a contract and cannot be changed."}},
    };
    // Some rows hold markers for the caller to fill: PlanilhaLida takes %1 for the rows put into
    // the fields and %2 for the rejected ones, PlanilhaLinha takes %1 to %3. A marker has to stand
    // in all three languages, or its value is lost in one of them. Limits such as 3650 days, 6
    // decimals or 100 characters are written out in the sentences, so changing one means editing
    // three strings. ErroNumeroSeparador differs in substance: Portuguese and Spanish show
    // 1.500,00 where English shows 1,500.00.
    return t;
}

} // namespace

// Returns the text t in language i as a new QString, with any %1 marker still unfilled. It changes
// no shared state once the table is built, so threads may call it at the same time.
QString texto(Idioma i, Texto t)
{
    // find is used rather than operator[], which a const map does not offer and which on a mutable
    // one would insert an empty row for an unknown text.
    const auto it = tabela().find(t);
    // A Texto without a row gives an empty string rather than an exception, so a forgotten row
    // shows up as a blank where the text belongs.
    if (it == tabela().end())
        return {};
    // The enumerator's number is the column, so the languages must number 0 for Portuguese, 1 for
    // Spanish and 2 for English; Texto::Frete then gives "Frete", "Flete" or "Freight". operator[]
    // of std::array promises no bounds check, so i must be one of the three. Decoding as UTF-8
    // keeps the accents: read as Latin-1, the two bytes of the ç in "Preço" would become two
    // characters.
    return QString::fromUtf8(it->second[static_cast<int>(i)]);
}

} // namespace web
