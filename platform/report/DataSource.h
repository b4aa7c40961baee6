// What a report or sub-report reads its rows from: a query of the database layer
// (QueryData, the usual case) or rows held in memory (TableData). The engine reads
// values by row index and moves the source's cursor to the row being printed, so that
// before-print events may read the query's current row as screens always do.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>

namespace db { class Query; }

namespace report {

class DataSource;

// One row of a source, as seen by events and sub-report parameters.
struct Row {
    DataSource *data = nullptr;
    int index = -1;

    bool valid() const;
    QVariant value(const QString &field) const;
    QString text(const QString &field) const; // the value's text in the current conventions
};

class DataSource {
public:
    virtual ~DataSource() = default;

    virtual int rowCount() const = 0;
    virtual bool hasField(const QString &field) const = 0;
    // Unknown fields raise std::invalid_argument: a misspelt name in a layout is a
    // fault of the layout, not an empty value.
    virtual QVariant value(int row, const QString &field) const = 0;
    // The display format the source itself keeps for a field ("" = none).
    virtual QString displayFormat(const QString &field) const { return {}; }

    // Called by the engine for the row being printed.
    virtual void setCurrent(int row) {}
    // Called before a sub-report reads its rows, with the parent's current row.
    virtual void refresh(const Row &parent) {}
    // Called around a whole run, so that a query's cursor and views are left as found.
    virtual void beginRun() {}
    virtual void endRun() {}
};

// Rows in memory, with case-insensitive field names.
class TableData : public DataSource {
public:
    explicit TableData(QStringList fields, std::vector<QVariantList> rows = {});

    void addRow(QVariantList values);
    int rowCount() const override { return int(m_rows.size()); }
    bool hasField(const QString &field) const override;
    QVariant value(int row, const QString &field) const override;

private:
    QStringList m_fields;
    QHash<QString, int> m_index;
    std::vector<QVariantList> m_rows;
};

// A query of the database layer. As a sub-report's source it is reopened for each
// parent row, with the bound parameters taken from the parent row's fields.
class QueryData : public DataSource {
public:
    explicit QueryData(db::Query &query) : m_query(query) {}

    // Parameter `param` of the query takes the parent row's `parentField`.
    QueryData &bind(const QString &param, const QString &parentField);
    db::Query &query() const { return m_query; }

    int rowCount() const override;
    bool hasField(const QString &field) const override;
    QVariant value(int row, const QString &field) const override;
    QString displayFormat(const QString &field) const override;
    void setCurrent(int row) override;
    void refresh(const Row &parent) override;
    void beginRun() override;
    void endRun() override;

private:
    db::Query &m_query;
    std::vector<std::pair<QString, QString>> m_bindings;
    qint64 m_savedBookmark = 0;
    int m_runDepth = 0;
};

} // namespace report
