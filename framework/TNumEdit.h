// A numeric edit with a fixed number of decimals: typing is filtered key by key (decimal
// separator, sign toggling, filled decimal places overwritten), the display shows
// thousands separators when not focused, and leaving with a value outside the range
// keeps the person in the box.
#pragma once

#include <QLineEdit>
#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    double Value() const;
    void setValue(double v);
    int Decimals() const { return m_decimals; }
    void setDecimals(int d);
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool on);
    double MinValue() const { return m_min; }
    double MaxValue() const { return m_max; }
    void setRange(double min, double max) { m_min = min; m_max = max; }
    // Raised when the person leaves the box with a value out of range; without it the
    // box beeps.
    std::function<void(TNumEdit &)> OnOutOfRange;

    // The text of the value in fixed notation, without thousands separators.
    QString fixedText(double v) const;
    // The text shown when the box has no focus.
    QString displayText(double v) const;

signals:
    // A key was refused (the box beeped).
    void refused();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void beep();
    // Handles one typed character; false when it was refused.
    bool typeChar(QChar c);
    void insertAtCursor(const QString &s);

    int m_decimals = 2;
    bool m_showSeparator = true;
    double m_min = 0, m_max = 0;
};
