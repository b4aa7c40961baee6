// The localizer of the grid framework's own texts (the texts the grid and its helpers
// write themselves, not the screens' captions): a translator that answers from the
// file "traducaodevexpress.ini" next to the host program.
//
// The grid framework reads nothing of this class: its texts go through Qt's tr() like
// any other, and this translator, installed in the application above the language
// files, gives the file's wording for them.
//
// File format (UTF-8, INI-like):
//   ; comment                 lines starting with ';' or '#' are ignored
//   [Português]               a language section; sections count from 0 in file order
//   contexto|texto original=tradução
// `contexto` is the translation context of the text (the grid's class, such as
// ui::DBGrid), `texto original` the Portuguese text in the code. A '=' or '|' that
// belongs to the original text is written "\=" or "\|"; "\n" stands for a line break
// and "\\" for a backslash. Blanks around the key and the value are dropped.
// The module uses section number 1 (the second), whatever the screens' language is.
#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

class LocalizadorGrade : public QTranslator {
    Q_OBJECT
public:
    explicit LocalizadorGrade(QObject *parent = nullptr);
    ~LocalizadorGrade() override;

    // Reads a section of a file; false (and nothing kept) when the file cannot be read
    // or has no such section.
    bool carrega(const QString &arquivo, int idioma);
    // Installs the localizer in the application above every translator installed so
    // far (again, if it was already installed).
    void ativa();
    bool ativo() const { return m_ativo; }
    int quantidade() const { return int(m_textos.size()); }

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return m_textos.isEmpty(); }

private:
    QHash<QString, QString> m_textos; // "contexto|texto" -> tradução
    bool m_ativo = false;
};
