// Named parameters of a statement: a value with an optional declared type.
#pragma once

#include "Value.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <vector>

namespace db {

class Param {
public:
    explicit Param(QString name = {}) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    const QVariant &value() const { return m_value; }
    DataType dataType() const { return m_type; }
    bool isNull() const { return m_value.isNull(); }

    // A value of the QVariant's own type.
    void setValue(const QVariant &v) { m_value = v; m_type = v.isNull() ? m_type : dataTypeOfValue(v); }
    void setAsInteger(qlonglong v) { m_value = v; m_type = DataType::Integer; }
    void setAsFloat(double v) { m_value = v; m_type = DataType::Float; }
    // Sent as its exact text.
    void setAsDecimal(const Decimal &v) { m_value = QVariant::fromValue(v); m_type = DataType::Decimal; }
    void setAsString(const QString &v) { m_value = v; m_type = DataType::String; }
    void setAsDate(const QDate &v) { m_value = v; m_type = DataType::Date; }
    void setAsDateTime(const QDateTime &v) { m_value = v; m_type = DataType::DateTime; }
    void setAsBlob(const QByteArray &v) { m_value = v; m_type = DataType::Blob; }
    // A null of a declared type (bound with that type).
    void setNull(DataType t = DataType::Unknown) { m_value = QVariant(); m_type = t; }
    void clear() { m_value = QVariant(); }

    BoundValue bound() const { return bindValue(m_value, m_type); }

private:
    QString m_name;
    QVariant m_value;
    DataType m_type = DataType::Unknown;
};

// Parameters in the order of their first appearance; names match without regard to case.
class ParamList {
public:
    int count() const { return int(m_params.size()); }
    Param &operator[](int i) { return m_params[size_t(i)]; }
    const Param &operator[](int i) const { return m_params[size_t(i)]; }
    Param *find(const QString &name);
    // Throws UsageError for an unknown name.
    Param &byName(const QString &name);
    // Rebuilds the list for new names, keeping the values of names that stay.
    void rebuild(const QStringList &names);
    QStringList names() const;

private:
    std::vector<Param> m_params;
};

// Arrays for PQexecParams that stay valid while this object lives.
struct BoundParams {
    std::vector<BoundValue> values;
    std::vector<Oid> types;
    std::vector<const char *> pointers;
    std::vector<int> lengths, formats;

    void add(BoundValue v) { values.push_back(std::move(v)); }
    // Fills the arrays; call after the last add.
    void prepare();
    int count() const { return int(values.size()); }
};

} // namespace db
