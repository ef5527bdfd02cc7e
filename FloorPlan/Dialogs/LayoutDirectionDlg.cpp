#include "FloorPlan/Dialogs/LayoutDirectionDlg.h"

#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/SetLayoutAngleCommand.h"
#include "FloorPlan/Dialogs/DialogFields.h"
#include "FloorPlan/State/PickEdgeState.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <charconv>
#include <climits>
#include <cmath>
#include <algorithm>

using namespace DialogFields;

namespace {

const int kButtonIds[8] = { 1321, 1145, 1144, 1320, 1143, 1146, 1147, 1148 };

// An arrow from the middle of the button towards the angle, turned the way
// the plan turns a layout angle (screen y grows downwards).
QPixmap DirectionIcon(int angle)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(16, 16);
    painter.rotate(-angle);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(-11, 0, 11, 0);
    painter.setBrush(Qt::black);
    const QPointF head[3] = { { 13, 0 }, { 6, -5 }, { 6, 5 } };
    painter.drawPolygon(head, 3);
    return pixmap;
}

QString FormatAngle(double angle)
{
    return QString::asprintf("%.2f", angle);
}

QWidget* MainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget))
            return window;
    return nullptr;
}

void FinishPickEdgeTool()
{
    StateDrawMgr* manager = GetStateDrawMgr();
    for (int i = 0; i < manager->GetActiveCount(); ++i) {
        if (manager->GetActiveAt(i) == GetPickEdgeState()) {
            manager->FinishState();
            return;
        }
    }
}

class CShowLayoutDirectionCommand : public CCommand {
public:
    static CCommand* Create(CShapeSet*) { return new CShowLayoutDirectionCommand; }
    void Execute() override { ShowLayoutDirectionDialog(); }
    void Undo() override { }
    std::string GetName() override { return "Set Layout Direction..."; }
    int IsUndoable() override { return 0; }
};

} // namespace

double CLayoutDirectionDlg::NormalizeAngle(double value)
{
    if (!std::isfinite(value))
        return 0.0;
    value = std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    if (value < 0.0) {
        value = std::fmod(value, 360.0);
        if (value < 0.0)
            value += 360.0;
    }
    if (value > 360.0)
        value = std::fmod(value, 360.0);
    const double whole = std::floor(value);
    return std::fmod(whole, 360.0) + (value - whole);
}

double CLayoutDirectionDlg::NormalizeAngle(const QString& text)
{
    const std::string digits = text.trimmed().toStdString();
    double value = 0.0;
    // The leading number; a text that does not start with one reads as 0.
    const char* begin = digits.c_str();
    if (*begin == '+')
        ++begin;
    if (std::from_chars(begin, digits.c_str() + digits.size(), value).ec != std::errc())
        value = 0.0;
    return NormalizeAngle(value);
}

CLayoutDirectionDlg::CLayoutDirectionDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Set Layout Direction"));
    m_angleEdit = new QLineEdit(this);
    m_angleEdit->setObjectName(QStringLiteral("angleEdit"));
    SetControlId(m_angleEdit, 1101);
    m_pickEdge = new QCheckBox(tr("Pick an edge in the plan"), this);
    m_pickEdge->setObjectName(QStringLiteral("pickEdgeCheck"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("angleCaption"));
    m_counterClockwise = new QRadioButton(tr("Counter-clockwise"), this);
    m_counterClockwise->setObjectName(QStringLiteral("counterClockwiseRadio"));
    m_clockwise = new QRadioButton(tr("Clockwise"), this);
    m_clockwise->setObjectName(QStringLiteral("clockwiseRadio"));
    auto* sense = new QButtonGroup(this);
    sense->addButton(m_counterClockwise);
    sense->addButton(m_clockwise);
    m_counterClockwise->setChecked(true);

    auto* buttons = new QGridLayout;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const int angle = kButtonAngles[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("direction%1").arg(angle));
        SetControlId(button, kButtonIds[i]);
        const QPixmap icon = DirectionIcon(angle);
        button->setIcon(icon);
        button->setIconSize(icon.size());
        button->setToolTip(QStringLiteral("%1\u00b0").arg(angle));
        connect(button, &QToolButton::clicked, this, [this, angle] { OnDirectionButton(angle); });
        m_buttons[i] = button;
        // Laid out round a compass: 90 at the top, 0 at the right.
        const int column = angle == 135 || angle == 180 || angle == 225 ? 0 : (angle == 90 || angle == 270 ? 1 : 2);
        const int row = angle == 45 || angle == 90 || angle == 135 ? 0 : (angle == 0 || angle == 180 ? 1 : 2);
        buttons->addWidget(button, row, column);
    }
    buttons->addWidget(m_caption, 1, 1, Qt::AlignCenter);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(tr("Angle (degrees):"), this), 0, 0);
    form->addWidget(m_angleEdit, 0, 1);
    form->addWidget(m_pickEdge, 1, 0, 1, 2);
    form->addWidget(m_counterClockwise, 2, 0);
    form->addWidget(m_clockwise, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(form);
    layout->addLayout(MakeOkCancelRow(this, [this] { OnOK(); }));
    // Cancel and the window's close button hide the dialog as Cancel does.
    connect(this, &QDialog::rejected, this, [this] { OnCancel(); });

    connect(m_pickEdge, &QCheckBox::toggled, this, [this] { OnPickEdgeChanged(); });
    connect(m_counterClockwise, &QRadioButton::clicked, this, [this] { ShowEdgeAngle(); });
    connect(m_clockwise, &QRadioButton::clicked, this, [this] { ShowEdgeAngle(); });
    EnableDirectionButtons(true);
}

void CLayoutDirectionDlg::EnableDirectionButtons(bool enable)
{
    for (QToolButton* button : m_buttons)
        button->setEnabled(enable);
    m_angleEdit->setReadOnly(!enable);
    m_counterClockwise->setEnabled(!enable);
    m_clockwise->setEnabled(!enable);
}

void CLayoutDirectionDlg::Show(bool show)
{
    if (m_handlingPick)
        return;
    if (!show) {
        hide();
        return;
    }
    m_counterClockwise->setChecked(true);
    m_edge = nullptr;
    m_angleEdit->clear();
    m_caption->clear();
    {
        const QSignalBlocker block(m_pickEdge);
        m_pickEdge->setChecked(false);
    }
    OnPickEdgeChanged();
    QDialog::show();
    raise();
    activateWindow();
    m_angleEdit->setFocus();
}

bool CLayoutDirectionDlg::IsPicking() const
{
    return m_pickEdge->isChecked();
}

QString CLayoutDirectionDlg::GetAngleText() const
{
    return m_angleEdit->text();
}

void CLayoutDirectionDlg::OnDirectionButton(int angle)
{
    const QString text = FormatAngle(NormalizeAngle(QString::number(angle)));
    m_angleEdit->setText(text);
    m_caption->setText(text);
    m_angleEdit->setFocus();
}

void CLayoutDirectionDlg::OnPickEdgeChanged()
{
    m_handlingPick = true;
    if (m_pickEdge->isChecked()) {
        EnableDirectionButtons(false);
        GetStateDrawMgr()->SetState(GetPickEdgeState(), 0);
    } else {
        FinishPickEdgeTool();
        EnableDirectionButtons(true);
    }
    m_handlingPick = false;
}

void CLayoutDirectionDlg::LeavePickMode()
{
    if (m_handlingPick)
        return;
    m_handlingPick = true;
    {
        const QSignalBlocker block(m_pickEdge);
        m_pickEdge->setChecked(false);
    }
    EnableDirectionButtons(true);
    m_handlingPick = false;
}

void CLayoutDirectionDlg::SetPickedEdge(CShape* edge)
{
    if (edge == nullptr)
        return;
    m_edge = edge;
    ShowEdgeAngle();
}

void CLayoutDirectionDlg::ShowEdgeAngle()
{
    auto* side = dynamic_cast<CLineShape*>(m_edge);
    if (side == nullptr)
        return;
    double angle = GetVectorAngle(side->GetHead(), side->GetTail(), true);
    angle = m_clockwise->isChecked() ? angle + 180.0 : 360.0 - angle;
    m_angleEdit->setText(FormatAngle(NormalizeAngle(angle)));
}

void CLayoutDirectionDlg::OnOK()
{
    const QString text = m_angleEdit->text().trimmed();
    if (!text.isEmpty()) {
        double angle = NormalizeAngle(text);
        if (m_pickEdge->isChecked() && m_clockwise->isChecked())
            angle = 360.0 - angle;
        RunSetLayoutAngle(angle);
        FinishPicking();
        RepaintActiveView();
    }
    hide();
}

void CLayoutDirectionDlg::OnCancel()
{
    FinishPicking();
    hide();
}

void CLayoutDirectionDlg::FinishPicking()
{
    m_handlingPick = true;
    FinishPickEdgeTool();
    m_handlingPick = false;
    LeavePickMode();
}

CLayoutDirectionDlg* GetLayoutDirectionDlg()
{
    // The main window owns the dialog; without one it goes with the
    // application.
    static QPointer<CLayoutDirectionDlg> dialog;
    if (dialog.isNull()) {
        QWidget* parent = MainWindow();
        dialog = new CLayoutDirectionDlg(parent);
        // A tool window over the main window, not a separate top-level one.
        dialog->setWindowFlag(Qt::Tool);
        dialog->setModal(false);
        if (parent == nullptr)
            qAddPostRoutine([] { delete dialog.data(); });
    }
    return dialog.data();
}

void ShowLayoutDirectionDialog()
{
    GetLayoutDirectionDlg()->Show(true);
}

void RegisterLayoutDirectionCommand()
{
    GetCommandManager()->RegisterCommand("Set Layout Direction...", &CShowLayoutDirectionCommand::Create);
}
