#include "FloorPlan/Dialogs/CommentSettingsDlg.h"

#include "FloorPlan/Dialogs/DialogFields.h"
#include "widgets/ColorNameCombo.h"
#include "widgets/FontNameCombo.h"
#include "core/FontDesc.h"
#include "core/SystemSetting.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

using namespace DialogFields;

namespace {

const char* const kSizes[] = { "8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36",
    "48", "72" };
// A character format's face name holds at most 31 characters.
constexpr int kMaximumFaceLength = 31;

} // namespace

CCommentSettingsDlg::CCommentSettingsDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Comment Settings"));
    m_fontCombo = new CFontNameCombo(this);
    m_fontCombo->setObjectName(QStringLiteral("fontCombo"));
    // Room for a usual face name beside the sample mark the box draws.
    m_fontCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_fontCombo->setMinimumContentsLength(16);
    SetControlId(m_fontCombo, 1012);
    m_sizeCombo = new QComboBox(this);
    m_sizeCombo->setObjectName(QStringLiteral("sizeCombo"));
    SetControlId(m_sizeCombo, 1014);
    for (const char* size : kSizes)
        m_sizeCombo->addItem(QString::fromLatin1(size));
    m_colorCombo = new CColorNameCombo(this);
    m_colorCombo->setObjectName(QStringLiteral("colorCombo"));
    SetControlId(m_colorCombo, 1013);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    SetControlId(m_textEdit, 1011);
    m_arrowCheck = new QCheckBox(tr("Show arrow"), this);
    m_arrowCheck->setObjectName(QStringLiteral("arrowCheck"));
    SetControlId(m_arrowCheck, 1129);


    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Font:"), this), 0, 0);
    grid->addWidget(m_fontCombo, 0, 1);
    grid->addWidget(new QLabel(tr("Size:"), this), 0, 2);
    grid->addWidget(m_sizeCombo, 0, 3);
    grid->addWidget(new QLabel(tr("Color:"), this), 1, 0);
    grid->addWidget(m_colorCombo, 1, 1);
    grid->addWidget(m_arrowCheck, 1, 3);
    grid->addWidget(m_textEdit, 2, 0, 1, 4);
    QHBoxLayout* buttons = MakeOkCancelRow(this, [this] { OnOK(); }, 1035, 1036);
    grid->addLayout(buttons, 3, 0, 1, 4);
}

void CCommentSettingsDlg::showEvent(QShowEvent* event)
{
    // The caller sets the values between construction and the run, so the
    // controls are filled when the dialog first shows.
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CCommentSettingsDlg::OnInitDialog()
{
    m_fontCombo->FillFonts();
    m_colorCombo->FillColors();
    if (CFontDesc* labelFont = GetSystemSetting()->GetLabelFont()) {
        if (m_faceName.empty())
            m_faceName = labelFont->GetFaceName();
        if (m_color == 0)
            m_color = labelFont->GetColor();
    }
    int sizeIndex = 1;
    if (m_pointSize != 9) {
        const int found = m_sizeCombo->findText(QString::number(m_pointSize), Qt::MatchExactly);
        sizeIndex = found;
    }
    m_colorCombo->FindColor(m_color);
    m_fontCombo->SelectFont(ToQt(m_faceName));
    m_textEdit->setPlainText(ToQt(m_text));
    m_sizeCombo->setCurrentIndex(sizeIndex);
    m_arrowCheck->setChecked(m_showArrow != 0);
    Restyle();

    connect(m_colorCombo, &QComboBox::currentIndexChanged, this, [this] {
        TslColorRef color = 0;
        if (m_colorCombo->GetSelectedColor(color))
            m_color = color;
        Restyle();
    });
    connect(m_fontCombo, &QComboBox::currentIndexChanged, this, [this] {
        m_faceName = ToStd(m_fontCombo->currentText().left(kMaximumFaceLength));
        Restyle();
    });
    connect(m_sizeCombo, &QComboBox::currentIndexChanged, this, [this] {
        m_pointSize = m_sizeCombo->currentText().toInt();
        Restyle();
    });
    connect(m_arrowCheck, &QCheckBox::toggled, this, [this](bool on) { m_showArrow = on ? 1 : 0; });
}

void CCommentSettingsDlg::Restyle()
{
    QTextCharFormat format;
    format.setFontFamilies({ ToQt(m_faceName) });
    if (m_pointSize > 0)
        format.setFontPointSize(m_pointSize);
    format.setForeground(QColor(TslRedOf(m_color), TslGreenOf(m_color), TslBlueOf(m_color)));
    QTextCursor cursor(m_textEdit->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    // Text typed later takes the same style.
    m_textEdit->setCurrentCharFormat(format);
}

void CCommentSettingsDlg::OnOK()
{
    m_text = ToStd(m_textEdit->toPlainText().trimmed());
    m_faceName = ToStd(m_fontCombo->currentText());
    m_pointSize = m_sizeCombo->currentText().toInt();
    if (m_pointSize < 1)
        m_pointSize = 9;
    // A colour that is not among the named ones has no entry; the comment
    // keeps it rather than losing it to black.
    TslColorRef color = 0;
    if (m_colorCombo->GetSelectedColor(color))
        m_color = color;
    m_showArrow = m_arrowCheck->isChecked() ? 1 : 0;
    accept();
}
