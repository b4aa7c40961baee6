// A numeric edit with a fixed number of decimals: typing is filtered key by key (decimal
// separator, sign toggling, filled decimal places overwritten), the display shows
// thousands separators when not focused, and leaving with a value outside the range
// keeps the person in the box.
//
// Its value is an exact decimal. Whatever reaches the text (keys, pasting by keyboard,
// menu, middle button or dragging, an input method) must leave a number of the active
// language with at most `Decimals` decimals: a pasted "1,234.56" in Portuguese, "1e308",
// "0x1F" or 309 digits is refused with a message and the old value stays.
#pragma once

#include "Decimal.h"

#include <QLineEdit>
#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    db::Decimal Value() const;
    void setValue(const db::Decimal &v);
    int Decimals() const { return m_decimals; }
    void setDecimals(int d);
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool on);
    db::Decimal MinValue() const { return m_min; }
    db::Decimal MaxValue() const { return m_max; }
    void setRange(const db::Decimal &min, const db::Decimal &max) { m_min = min; m_max = max; }
    // Raised when the person leaves the box with a value out of range; without it the
    // box beeps.
    std::function<void(TNumEdit &)> OnOutOfRange;

    // The text of the value in fixed notation, without thousands separators.
    QString fixedText(const db::Decimal &v) const;
    // The text shown when the box has no focus.
    QString displayText(const db::Decimal &v) const;

    // Puts pasted text in place of the selection, when the result is a number this box
    // takes; otherwise tells the person why and keeps the text. True when taken.
    bool pasteText(const QString &pasted);

signals:
    // A key was refused (the box beeped).
    void refused();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    enum class Check { Ok, NotANumber, TooManyDigits, TooManyDecimals };
    // Whether a text is one this box may hold while editing ("", "-" and "," are the
    // beginnings of a number and read as zero).
    Check check(const QString &text) const;
    void refuse(Check why, const QString &text);
    void beep();
    // Handles one typed character; false when it was refused.
    bool typeChar(QChar c);
    void insertAtCursor(const QString &s);
    void textWasEdited(const QString &text);

    int m_decimals = 2;
    bool m_showSeparator = true;
    db::Decimal m_min, m_max;
    QString m_lastGood; // the last text that was a number, restored after a refusal
};
