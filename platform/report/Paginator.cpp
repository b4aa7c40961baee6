#include "Paginator.h"

#include "Units.h"

namespace report {

Paginator::Paginator(const PageSetup &page, PageBand pageBand)
    : m_setup(page), m_pageBand(std::move(pageBand))
{
}

void Paginator::startPage()
{
    m_pages.emplace_back();
    m_open = true;
    m_fresh = true;
    const int index = int(m_pages.size()) - 1;
    const QSizeF paper = m_setup.paperSize();
    m_y = m_setup.marginTop;
    // The footer is made first: its height decides how much room the page has.
    m_footer = m_pageBand ? m_pageBand(BandKind::PageFooter, index) : std::nullopt;
    m_limit = paper.height() - m_setup.marginBottom - (m_footer ? m_footer->height : 0.0);

    auto put = [this](PlacedBand band) {
        band.origin = QPointF(m_setup.marginLeft, m_y);
        m_y += band.height;
        m_pages.back().bands.push_back(std::move(band));
    };
    if (m_pageBand)
        if (auto header = m_pageBand(BandKind::PageHeader, index))
            put(std::move(*header));
    if (index == 0 && m_title)
        put(std::move(*m_title));
    if (m_pageBand)
        if (auto columns = m_pageBand(BandKind::ColumnHeader, index))
            put(std::move(*columns));
}

void Paginator::closePage()
{
    if (!m_open)
        return;
    if (m_footer) {
        const QSizeF paper = m_setup.paperSize();
        m_footer->origin = QPointF(m_setup.marginLeft,
                                   paper.height() - m_setup.marginBottom - m_footer->height);
        m_pages.back().bands.push_back(std::move(*m_footer));
        m_footer.reset();
    }
    m_open = false;
}

void Paginator::place(PlacedBand band, double indent)
{
    if (!m_open) {
        startPage();
    } else if (m_breakPending && !m_fresh) {
        closePage();
        startPage();
    } else if (m_y + band.height > bottomLimit() + mmEpsilon && !m_fresh) {
        closePage();
        startPage();
    }
    m_breakPending = false;
    // A band taller than an empty page is placed anyway (and cut at the footer):
    // moving it on would never end.
    band.origin = QPointF(m_setup.marginLeft + indent, m_y);
    m_y += band.height;
    m_fresh = false;
    m_pages.back().bands.push_back(std::move(band));
}

void Paginator::flush(bool pendingIsComplete)
{
    if (m_pending.empty())
        return;
    if (pendingIsComplete && m_open && !m_fresh && !m_breakPending) {
        double total = 0;
        for (const auto &p : m_pending)
            total += p.band.height;
        const double room = bottomLimit() - m_y;
        // The run does not fit here: it starts on a new page, so that a page never
        // ends with a group header whose first row went to the next one.
        if (total > room + mmEpsilon) {
            closePage();
            startPage();
        }
    }
    for (auto &p : m_pending)
        place(std::move(p.band), p.indent);
    m_pending.clear();
}

void Paginator::add(PlacedBand band, double indent, bool keepWithNext)
{
    m_pending.push_back({std::move(band), indent});
    if (!keepWithNext)
        flush(true);
}

void Paginator::breakPage()
{
    flush(false);
    if (m_open && !m_fresh)
        m_breakPending = true;
}

std::vector<Page> Paginator::finish()
{
    flush(false);
    if (!m_open && m_pages.empty())
        startPage();
    closePage();
    return std::move(m_pages);
}

} // namespace report
