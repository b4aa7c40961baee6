// How much a person may type into a filter condition or a search word, and the editor
// of the filter condition that holds to it. A condition of megabytes froze the editor
// and the server's parser alike; past the limit the text is refused with a message
// and what was there stays.
#pragma once

#include <QPlainTextEdit>
#include <QString>

class QWidget;

namespace limites {

inline constexpr int kCondicao = 10000; // characters of a typed filter condition
inline constexpr int kPalavra = 250;    // characters of a search word

// False, after telling the person, when `texto` is longer than `maximo`.
bool dentroDoLimite(const QString &texto, int maximo, QWidget *parent);

} // namespace limites

// A plain-text editor that refuses a paste, a drop or a key that would take its text
// past a number of characters, with the same message.
class EditorCondicao : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit EditorCondicao(int maximo, QWidget *parent = nullptr);
    int maximo() const { return m_maximo; }

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // Whether `acrescimo` characters may replace the selection.
    bool cabe(qsizetype acrescimo);

    int m_maximo;
};
