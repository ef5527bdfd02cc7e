#pragma once

#include "dialogs/settings/SettingsPage.h"

#include <QFont>

#include <array>
#include <functional>
#include <optional>

class CFontDesc;
class QColor;
class QLabel;

// "Fonts": the seven fonts the plan, the cut list, the reports and the
// proposal sheets are drawn with, edited as copies and stored on apply.
class CSysFontPage : public CSettingsPage {
    Q_OBJECT
public:
    enum Font { kLabel, kDimension, kCutList, kOther, kReport, kProposalTitle, kWorksheetText, kFontCount };

    explicit CSysFontPage(QWidget* parent = nullptr);
    ~CSysFontPage() override;

    bool OnApply() override;
    // The "Change ..." button of the font.
    void OnChange(Font which);

    // What the font chooser answered: a font and a colour, or nothing after
    // Cancel. Tests install their own chooser.
    struct TslFontChoice {
        QFont font;
        unsigned int color = 0;
    };
    using Chooser = std::function<std::optional<TslFontChoice>(const QFont& current, unsigned int color, QWidget*)>;
    void SetChooser(Chooser chooser) { m_chooser = std::move(chooser); }

    // The page's own copy of the font; the page keeps it.
    CFontDesc* GetFontCopy(Font which) const { return m_fonts[which]; }
    QString Description(Font which) const;
    QLabel* DescriptionLabel(Font which) const { return m_descriptions[which]; }

    // Copies colour, italic, face, size and weight; nothing when either is
    // missing.
    static void CopyFont(CFontDesc* target, const CFontDesc* source);
    // The store's descriptor of the font.
    static CFontDesc* StoreFont(Font which);

private:
    std::array<CFontDesc*, kFontCount> m_fonts {};
    std::array<QLabel*, kFontCount> m_descriptions {};
    Chooser m_chooser;
};
