/*
 * Builds up a report's design: the add methods create bands and groups, keep them in the design
 * and return references for the caller to fill in. Calling a band method again destroys the band
 * it made before, so a reference kept from the first call dangles. Groups are appended instead, in
 * their nesting order.
 */
#include "Report.h"

#include "Units.h"

namespace report {

QSizeF PageSetup::paperSize() const
{
    // Portrait A4 is 210 by 297 mm, so the default margins leave 190 by 277 mm of content;
    // landscape swaps the sides.
    const QSizeF a4 = a4PortraitMm();
    return orientation == QPageLayout::Landscape ? a4.transposed() : a4;
}

double PageSetup::contentWidth() const { return paperSize().width() - marginLeft - marginRight; }

double PageSetup::contentHeight() const { return paperSize().height() - marginTop - marginBottom; }

Band &Group::addHeader(double height)
{
    m_header = std::make_unique<Band>(BandKind::GroupHeader, height);
    return *m_header;
}

Band &Group::addFooter(double height)
{
    m_footer = std::make_unique<Band>(BandKind::GroupFooter, height);
    return *m_footer;
}

Section::~Section() = default;

Band &Section::addTitle(double height)
{
    m_title = std::make_unique<Band>(BandKind::Title, height);
    return *m_title;
}

Band &Section::addDetail(double height)
{
    m_detail = std::make_unique<Band>(BandKind::Detail, height);
    return *m_detail;
}

Band &Section::addSummary(double height)
{
    m_summary = std::make_unique<Band>(BandKind::Summary, height);
    return *m_summary;
}

Group &Section::addGroup(const QString &name, const QString &field)
{
    // Each group sits behind its own pointer, so references returned earlier stay valid when the
    // vector grows.
    m_groups.push_back(std::make_unique<Group>(name, field));
    return *m_groups.back();
}

Group *Section::group(const QString &name) const
{
    for (const auto &g : m_groups)
        if (g->name().compare(name, Qt::CaseInsensitive) == 0)
            return g.get();
    return nullptr;
}

Band &Report::addPageHeader(double height)
{
    m_pageHeader = std::make_unique<Band>(BandKind::PageHeader, height);
    return *m_pageHeader;
}

Band &Report::addColumnHeader(double height)
{
    m_columnHeader = std::make_unique<Band>(BandKind::ColumnHeader, height);
    return *m_columnHeader;
}

Band &Report::addPageFooter(double height)
{
    m_pageFooter = std::make_unique<Band>(BandKind::PageFooter, height);
    return *m_pageFooter;
}

} // namespace report
