// The error a report output raises when a file or a printer cannot be written; its
// message is for a person and travels to the error form like any other exception.
#pragma once

#include <QString>
#include <stdexcept>

namespace report {

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace report
