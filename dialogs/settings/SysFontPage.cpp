#include "dialogs/settings/SysFontPage.h"

#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/SystemSetting.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kCaptions[] = { "Room Label:", "Dimension:", "Cut List:", "Others:", "Report:",
    "Proposal/Work Sheet Title:", "Proposal/Work Sheet Text:" };

unsigned int ToColorRef(const QColor& color)
{
    return static_cast<unsigned int>(color.red()) | (static_cast<unsigned int>(color.green()) << 8)
        | (static_cast<unsigned int>(color.blue()) << 16);
}

QColor FromColorRef(unsigned int color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
        static_cast<int>((color >> 16) & 0xFF));
}

// The desktop's font chooser, with the text colour asked for after it.
std::optional<CSysFontPage::TslFontChoice> AskFont(const QFont& current, unsigned int color, QWidget* parent)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, parent);
    if (!ok)
        return std::nullopt;
    const QColor chosen = QColorDialog::getColor(FromColorRef(color), parent);
    return CSysFontPage::TslFontChoice { font, chosen.isValid() ? ToColorRef(chosen) : color };
}

} // namespace

CFontDesc* CSysFontPage::StoreFont(Font which)
{
    CSystemSetting* s = GetSystemSetting();
    switch (which) {
    case kLabel: return s->GetLabelFont();
    case kDimension: return s->GetDimensionFont();
    case kCutList: return s->GetCutListFont();
    case kOther: return s->GetOtherFont();
    case kReport: return s->GetReportFont();
    case kProposalTitle: return s->GetProposalFont();
    default: return s->GetWorksheetFont();
    }
}

void CSysFontPage::CopyFont(CFontDesc* target, const CFontDesc* source)
{
    if (target == nullptr || source == nullptr)
        return;
    target->SetColor2(source->GetColor2());
    target->SetItalic(source->IsItalic());
    target->SetFaceName(source->GetFaceName());
    target->SetPointSize(source->GetPointSize());
    target->SetColor(source->GetColor());
    target->SetWeight(source->GetWeight());
}

CSysFontPage::CSysFontPage(QWidget* parent)
    : CSettingsPage(QStringLiteral("Fonts"), parent)
    , m_chooser(AskFont)
{
    auto* group = new QGroupBox(QStringLiteral("Font Settings"));
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < kFontCount; ++i) {
        const auto which = static_cast<Font>(i);
        m_fonts[i] = GetFontFactory()->CreateFont();
        CopyFont(m_fonts[i], StoreFont(which));
        m_descriptions[i] = new QLabel(Description(which));
        m_descriptions[i]->setObjectName(QStringLiteral("description%1").arg(i));
        auto* change = new QPushButton(QStringLiteral("Change ..."));
        change->setObjectName(QStringLiteral("change%1").arg(i));
        connect(change, &QPushButton::clicked, this, [this, which] { OnChange(which); });
        grid->addWidget(new QLabel(QString::fromLatin1(kCaptions[i])), i, 0);
        grid->addWidget(m_descriptions[i], i, 1);
        grid->addWidget(change, i, 2);
    }
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
}

CSysFontPage::~CSysFontPage()
{
    for (CFontDesc* font : m_fonts)
        GetFontFactory()->ReleaseFont(font);
}

QString CSysFontPage::Description(Font which) const
{
    const CFontDesc* font = m_fonts[which];
    if (font == nullptr)
        return QString();
    return QString::asprintf("Font: %s; font-size: %d; font-color: %x; font-weight: %d", font->GetFaceName().c_str(),
        font->GetPointSize(), font->GetColor(), font->GetWeight());
}

void CSysFontPage::OnChange(Font which)
{
    CFontDesc* font = m_fonts[which];
    QFont current(QString::fromStdString(font != nullptr ? font->GetFaceName() : std::string()));
    if (font != nullptr) {
        current.setPointSize(std::max(1, font->GetPointSize()));
        current.setItalic(font->IsItalic() != 0);
        current.setWeight(static_cast<QFont::Weight>(std::clamp(font->GetWeight(), 1, 1000)));
    }
    const auto choice = m_chooser(current, font != nullptr ? font->GetColor() : 0u, this);
    if (!choice)
        return;
    if (font == nullptr)
        font = m_fonts[which] = GetFontFactory()->CreateFont();
    font->SetItalic(choice->font.italic() ? 1 : 0);
    const QString face = choice->font.family();
    font->SetFaceName(face.isEmpty() ? "MS Sans Serif" : face.toStdString());
    // Sizes come in tenths of a point and are kept whole, never below 8.
    const int tenths = static_cast<int>(choice->font.pointSizeF() * 10.0 + 0.5);
    font->SetPointSize(std::max(8, tenths / 10));
    font->SetColor(choice->color);
    // Qt's weights are on the same 100 to 900 scale the settings keep.
    font->SetWeight(choice->font.weight());
    m_descriptions[which]->setText(Description(which));
    SetModified();
}

bool CSysFontPage::OnApply()
{
    for (int i = 0; i < kFontCount; ++i)
        CopyFont(StoreFont(static_cast<Font>(i)), m_fonts[i]);
    SetModified(false);
    return true;
}
