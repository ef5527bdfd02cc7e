#pragma once

#include "widgets/OwnerDrawCombo.h"

#include <QColor>

// A drop-down list of the desktop's font families. By the display mode an
// entry shows its name and a sample text, each in the list's own font or in
// the entry's font; scalable (TrueType-like) fonts carry a small mark. The
// item data of an entry is its font type (4 for a scalable font, else 0).
class CFontNameCombo : public COwnerDrawCombo {
    Q_OBJECT
public:
    // What an entry shows.
    enum DisplayMode {
        kNameInOwnFont = 0,
        kName = 1,
        kNameThenSample = 2,
        kSampleThenName = 3,
        kSampleOnly = 4,
    };
    static constexpr int kTrueTypeFont = 4;

    explicit CFontNameCombo(QWidget* parent = nullptr);

    // Lists every family of the desktop and selects the first.
    void FillFonts();
    // The first entry of that name without regard to case; the first entry
    // for an empty name or one not listed.
    void SelectFont(const QString& name);

    void SetDisplayMode(int mode) { m_mode = mode; }
    int GetDisplayMode() const { return m_mode; }
    void SetSampleText(const QString& text) { m_sample = text; }
    void SetSampleColor(const QColor& color) { m_sampleColor = color; }
    void SetFontHeight(int height) { m_fontHeight = height; }

    // The width the drop-down list gets when it opens: the scroll bar and
    // 15 pixels, and the widest name and sample as the mode shows them.
    int GetDropWidth();
    void showPopup() override;

    // The font an entry is drawn in: the family at the font height.
    QFont EntryFont(int index) const;
    int ItemHeight(int index) const override;
    void DrawItem(QPainter& painter, const QRect& rect, int index, QStyle::State state, bool inField) const override;

private:
    QString m_sample = QStringLiteral("abcdeABCDE");
    QColor m_sampleColor = QColor(60, 0, 0);
    int m_mode = kNameThenSample;
    int m_fontHeight = 16;
    int m_widestName = 0;
    int m_widestSample = 0;
};
