// Length limits of typed conditions and search words.
#include "LimitesTexto.h"

#include "Dialogs.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace limites {
namespace {
// The size comes from the caller: dentroDoLimite passes the length of the text it was given, cabe
// the length the text would reach if the input went in.
void avisa(qsizetype tamanho, int maximo, QWidget *parent)
{
    ui::error(QCoreApplication::translate("LimitesTexto", "O texto digitado tem %1 caracteres; o máximo permitido é %2.")
                  .arg(tamanho)
                  .arg(maximo),
              parent);
}
} // namespace

// The limit itself is allowed: with maximo 250, 250 characters pass and 251 bring the message.
bool dentroDoLimite(const QString &texto, int maximo, QWidget *parent)
{
    if (texto.size() <= maximo)
        return true;
    avisa(texto.size(), maximo, parent);
    return false;
}

} // namespace limites

EditorCondicao::EditorCondicao(int maximo, QWidget *parent) : QPlainTextEdit(parent), m_maximo(maximo) {}

bool EditorCondicao::cabe(qsizetype acrescimo)
{
    // The document counts one paragraph end more than the text has.
    const qsizetype atual = document()->characterCount() - 1;
    // Selected text is about to be replaced, so it is subtracted: 9990 characters with 5 selected
    // take 15 more and end at exactly 10000.
    const qsizetype depois = atual - textCursor().selectedText().size() + acrescimo;
    if (depois <= m_maximo)
        return true;
    limites::avisa(depois, m_maximo, this);
    return false;
}

void EditorCondicao::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText() && !cabe(source->text().size()))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}

void EditorCondicao::keyPressEvent(QKeyEvent *e)
{
    const QString t = e->text();
    // Backspace and Delete carry control characters, so they skip the check and a full text can
    // still be shortened.
    const bool escreve = !t.isEmpty() && (t[0].isPrint() || t[0] == u'\r' || t[0] == u'\t')
                         && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (escreve && !cabe(t.size())) {
        // Accepted although nothing is inserted, so the key does not travel on to the parent
        // widget.
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}
