// Places a stream of band instances on pages: the page header, the title (first page
// only) and the column header at the top of every page, the page footer at the bottom,
// a new page whenever a band does not fit in what is left, and bands marked "keep with
// next" (group headers) moved to the next page together with the band that follows
// them. Pure: it knows only heights, and asks for the page bands through callbacks.
#pragma once

#include "Document.h"
#include "Report.h"

#include <functional>
#include <optional>

namespace report {

class Paginator {
public:
    // Makes a page band (header, column header or footer) for a page; nullopt when the
    // report has none or its event hid it.
    using PageBand = std::function<std::optional<PlacedBand>(BandKind kind, int page)>;

    Paginator(const PageSetup &page, PageBand pageBand);

    // The title goes on the first page, between the page header and the column header.
    void setTitle(std::optional<PlacedBand> title) { m_title = std::move(title); }
    // Adds a band at the given indent from the left margin.
    void add(PlacedBand band, double indent, bool keepWithNext);
    // The next band starts a new page (unless the current page holds no band yet).
    void breakPage();
    // Closes the last page (there is always at least one) and gives every page.
    std::vector<Page> finish();

private:
    struct Pending { PlacedBand band; double indent; };

    void startPage();
    void closePage();
    void place(PlacedBand band, double indent);
    void flush(bool pendingIsComplete);
    double bottomLimit() const { return m_limit; }

    PageSetup m_setup;
    PageBand m_pageBand;
    std::optional<PlacedBand> m_title;
    std::vector<Page> m_pages;
    std::vector<Pending> m_pending;
    std::optional<PlacedBand> m_footer; // of the open page
    double m_y = 0;
    double m_limit = 0;
    bool m_open = false;
    bool m_fresh = true;      // no band of the stream on the open page yet
    bool m_breakPending = false;
};

} // namespace report
