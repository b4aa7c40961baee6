/*
 * Asks the database anew on each call and keeps nothing in between, so a changed company shows at
 * the next question. Query errors reach the caller, except for the logo, where they become a null
 * image.
 */
#include "Sessao.h"

#include "Consultas.h"

#include <QCoreApplication>

QDateTime DataHoraServidor()
{
    auto q = AbreQuery(QStringLiteral("SELECT orben.sysdate() AS \"Data\""));
    return q->field(QStringLiteral("Data")).asDateTime();
}

QString UsuarioAtual()
{
    auto q = AbreQuery(QStringLiteral("SELECT orben.usuario_atual() AS \"USER\""));
    return q->field(QStringLiteral("USER")).asString();
}

int EmpresaAtual()
{
    auto q = AbreQuery(QStringLiteral("SELECT pkg_orben.get_empresa() AS empresa"));
    return int(q->field(QStringLiteral("EMPRESA")).asInteger());
}

QString MaiusculasAscii(const QString &texto)
{
    QString r = texto;
    // Subtracts 32 from the code: 'a' (97) becomes 'A' (65), while 'ç' lies outside the range and
    // stays.
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return r;
}

QString RazaoSocialEmpresa(double codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return QCoreApplication::translate("U_ORBEN", "<Todas>");
    auto q = NovaQuery(QStringLiteral(
        "SELECT razao_social AS nome FROM orben_fis.empresa WHERE codigo_empresa = :empresa"));
    q->param(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    q->open();
    if (q->isEmpty())
        return {};
    return MaiusculasAscii(q->field(QStringLiteral("NOME")).asString());
}

QImage LogotipoEmpresa()
{
    try {
        auto q = AbreQuery(QStringLiteral(
            "SELECT logotipo FROM orben_fis.empresa WHERE codigo_empresa = pkg_orben.get_empresa()"));
        if (q->isEmpty() || q->field(0).isNull())
            return {};
        QImage imagem;
        // Bytes in no readable image format leave `imagem` null, the same answer as having no
        // logo.
        imagem.loadFromData(q->field(0).asBytes());
        return imagem;
    } catch (...) {
        // A report without a logo is better than a report that does not print.
        return {};
    }
}
