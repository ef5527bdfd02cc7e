#pragma once

#include "FloorPlan/MemDC.h"

#include <QFont>

// Selects a font, a text colour and a background mode into the canvas for
// the scope's life and puts the previous ones back when it ends, so that no
// painter leaves its text settings behind.
class CTextStyleScope {
public:
    CTextStyleScope(CMemDC* dc, const QFont& font, TslColorRef colour, int bkMode)
        : m_dc(dc)
        , m_font(dc->SelectFont(font))
        , m_colour(dc->SetTextColor(colour))
        , m_bkMode(dc->SetBkMode(bkMode))
    {
    }
    CTextStyleScope(const CTextStyleScope&) = delete;
    CTextStyleScope& operator=(const CTextStyleScope&) = delete;
    ~CTextStyleScope()
    {
        m_dc->SetBkMode(m_bkMode);
        m_dc->SetTextColor(m_colour);
        m_dc->SelectFont(m_font);
    }

private:
    CMemDC* m_dc;
    QFont m_font;
    TslColorRef m_colour;
    int m_bkMode;
};
