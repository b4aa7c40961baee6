// The design of a report: the page, the bands of the report's body over its data
// source, nested groups with their headers and footers, and sub-reports over sources
// of their own. A design is built in code (at run time for listings) and rendered by
// the Engine into a Document.
#pragma once

#include "Band.h"
#include "DataSource.h"

#include <QPageLayout>
#include <functional>
#include <memory>
#include <vector>

namespace report {

// A4 paper; every length in millimetres.
struct PageSetup {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;

    QSizeF paperSize() const;     // A4 in the orientation
    double contentWidth() const;  // between the side margins
    double contentHeight() const; // between the top and bottom margins
};

// A group breaks whenever its key changes from one row to the next; groups nest in
// the order they are added (the first is the outermost). The key is a field's value
// unless a key function is set.
class Group {
public:
    Group(QString name, QString field) : m_name(std::move(name)), m_field(std::move(field)) {}

    const QString &name() const { return m_name; }
    const QString &field() const { return m_field; }
    QVariant key(const Row &row) const { return keyOf ? keyOf(row) : row.value(m_field); }

    Band &addHeader(double height);
    Band &addFooter(double height);
    Band *header() const { return m_header.get(); }
    Band *footer() const { return m_footer.get(); }

    bool startNewPage = false; // every group but the first starts on a fresh page
    std::function<QVariant(const Row &)> keyOf;

private:
    QString m_name, m_field;
    std::unique_ptr<Band> m_header, m_footer;
};

// Rows of one source with the bands that print them: title, groups, detail, summary.
class Section {
public:
    explicit Section(DataSource *data) : m_data(data) {}
    virtual ~Section();
    Section(const Section &) = delete;
    Section &operator=(const Section &) = delete;

    DataSource *data() const { return m_data; }
    void setData(DataSource *data) { m_data = data; }

    Band &addTitle(double height);
    Band &addDetail(double height);
    Band &addSummary(double height);
    Group &addGroup(const QString &name, const QString &field);

    Band *title() const { return m_title.get(); }
    Band *detail() const { return m_detail.get(); }
    Band *summary() const { return m_summary.get(); }
    const std::vector<std::unique_ptr<Group>> &groups() const { return m_groups; }
    Group *group(const QString &name) const;

    // A section without rows prints its title and summary only when this is set.
    bool printWhenEmpty = false;

private:
    DataSource *m_data;
    std::unique_ptr<Band> m_title, m_detail, m_summary;
    std::vector<std::unique_ptr<Group>> m_groups;
};

// Printed below its parent band for every instance of it; its source is refreshed
// with the parent's row first (QueryData::bind fills the parameters).
class SubReport : public Section {
public:
    explicit SubReport(DataSource &data) : Section(&data) {}
    double left = 0; // indent from the parent band's left edge, in millimetres
};

class Report : public Section {
public:
    explicit Report(DataSource *data = nullptr) : Section(data) {}

    PageSetup page;
    QString title; // the document's name (PDF title, print job)

    // Page bands are made when a page starts, with the row printed first on it; their
    // sub-reports are not printed (page bands hold no lists).
    Band &addPageHeader(double height);
    Band &addColumnHeader(double height);
    Band &addPageFooter(double height);
    Band *pageHeader() const { return m_pageHeader.get(); }
    Band *columnHeader() const { return m_columnHeader.get(); }
    Band *pageFooter() const { return m_pageFooter.get(); }

    // Runs once at the start of every generation (loading a logo, setting header texts).
    std::function<void(Report &)> beforePrint;

private:
    std::unique_ptr<Band> m_pageHeader, m_columnHeader, m_pageFooter;
};

} // namespace report
