#include "FloorPlan/Dialogs/RotateShapeDlg.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Dialogs/DialogFields.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/AppUtil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

using namespace DialogFields;

namespace {

constexpr unsigned int kEnterNumberMessageId = 41817u;

std::string FourDecimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

} // namespace

CRotateShapeDlg::CRotateShapeDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Rotate Shape"));
    m_modeCheck = new QCheckBox(tr("Push up or down arrow key to rotate"), this);
    m_modeCheck->setObjectName(QStringLiteral("modeCheck"));
    SetControlId(m_modeCheck, 1130);
    m_accumulatedEdit = new QLineEdit(this);
    m_accumulatedEdit->setObjectName(QStringLiteral("accumulatedEdit"));
    // The shown angle follows the keys; typing into it would leave it saying
    // something the plan does not show.
    m_accumulatedEdit->setReadOnly(true);
    SetControlId(m_accumulatedEdit, 1101);
    m_accumulatedEdit->installEventFilter(this);
    m_angleEdit = new QLineEdit(ToQt(m_typedAngle), this);
    m_angleEdit->setObjectName(QStringLiteral("angleEdit"));
    SetControlId(m_angleEdit, 1239);
    m_clockwise = new QRadioButton(tr("Clockwise"), this);
    m_clockwise->setObjectName(QStringLiteral("clockwiseRadio"));
    m_clockwise->setChecked(true);
    SetControlId(m_clockwise, 1521);
    m_counterClockwise = new QRadioButton(tr("Counter-clockwise"), this);
    m_counterClockwise->setObjectName(QStringLiteral("counterClockwiseRadio"));
    SetControlId(m_counterClockwise, 1007);
    ShowAccumulated();

    connect(m_modeCheck, &QCheckBox::clicked, this, [this] { OnModeSwitch(); });
    connect(m_clockwise, &QRadioButton::clicked, this, [this] { OnDirection(0); });
    connect(m_counterClockwise, &QRadioButton::clicked, this, [this] { OnDirection(1); });

    auto* group = new QGroupBox(tr("Input an Angle (Degree)"), this);
    auto* groupLayout = new QGridLayout(group);
    groupLayout->addWidget(new QLabel(tr("Angle:"), group), 0, 0);
    groupLayout->addWidget(m_angleEdit, 0, 1);
    groupLayout->addWidget(m_clockwise, 1, 0);
    groupLayout->addWidget(m_counterClockwise, 1, 1);
    auto* layout = new QVBoxLayout(this);
    auto* live = new QHBoxLayout;
    live->addWidget(m_modeCheck);
    live->addWidget(m_accumulatedEdit);
    layout->addLayout(live);
    layout->addWidget(group);
    QHBoxLayout* buttons = MakeOkCancelRow(this, [this] { OnOK(); });
    layout->addLayout(buttons);
    m_angleEdit->setFocus();
}

double CRotateShapeDlg::Normalise(double degrees)
{
    const double turns = degrees / 360.0;
    const double whole = std::trunc(turns);
    return std::atof(FourDecimals((turns - whole) * 360.0).c_str());
}

bool CRotateShapeDlg::IsAngleText(const std::string& text)
{
    if (text.find('.') != text.rfind('.'))
        return false;
    const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = text[i];
        if (!(c == '.' || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

void CRotateShapeDlg::Rotate(int direction, double degrees)
{
    double radians = std::numbers::pi * degrees / 180.0;
    CShapeSet arguments;
    arguments.Add(direction);
    arguments.Add(0);
    arguments.Add(reinterpret_cast<std::intptr_t>(&radians));
    GetCommandManager()->ExecuteByName("Rotate Shapes", &arguments, 0);
    GetAppUtil()->RepaintActiveView(0);
}

void CRotateShapeDlg::ShowAccumulated()
{
    m_accumulatedEdit->setText(QString::number(m_accumulated, 'g', 15));
}

void CRotateShapeDlg::OnDirection(int direction)
{
    m_typedAngle = FourDecimals(0.0);
    m_angleEdit->setText(ToQt(m_typedAngle));
    m_direction = direction;
}

void CRotateShapeDlg::TakeBackLiveSteps()
{
    CommandManager* commands = GetCommandManager();
    bool undone = false;
    while (!m_liveSteps.empty() && commands->CanUndo() != 0
        && commands->GetUndoGroupAt(0) == m_liveSteps.back().group) {
        commands->Undo();
        m_liveSteps.pop_back();
        undone = true;
    }
    // The oldest steps may have left the undo history; what remains of them
    // is turned back in one step, as well as it can be.
    double rest = 0.0;
    for (const LiveStep& step : m_liveSteps)
        rest += step.degrees;
    m_liveSteps.clear();
    if (rest > 0.0)
        Rotate(1, rest);
    else if (rest < 0.0)
        Rotate(0, -rest);
    // The undone turns are not the user's to redo: the dialog never ran them
    // as far as the plan is concerned.
    if (undone)
        commands->ClearRedo();
    if (undone || rest != 0.0)
        GetAppUtil()->RepaintActiveView(0);
}

void CRotateShapeDlg::OnModeSwitch()
{
    m_arrowKeyMode = m_modeCheck->isChecked() ? 1 : 0;
    if (m_arrowKeyMode != 0)
        m_accumulatedEdit->setFocus();
    else
        m_angleEdit->setFocus();
    TakeBackLiveSteps();
    m_accumulated = 0.0;
    ShowAccumulated();
    const bool typed = m_arrowKeyMode == 0;
    m_clockwise->setEnabled(typed);
    m_counterClockwise->setEnabled(typed);
    m_angleEdit->setEnabled(typed);
}

void CRotateShapeDlg::ArrowKey(bool up, bool fine)
{
    const double step = fine ? 0.1 : 1.0;
    m_lastStep = step;
    m_accumulated = Normalise(up ? m_accumulated + step : m_accumulated - step);
    ShowAccumulated();
    Rotate(up ? 0 : 1, step);
    m_liveSteps.push_back({ GetCommandManager()->GetUndoGroupAt(0), up ? step : -step });
    m_accumulatedEdit->repaint();
}

bool CRotateShapeDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The edit sees keys only while it has the keyboard focus.
    if (watched == m_accumulatedEdit && event->type() == QEvent::KeyPress && m_arrowKeyMode != 0) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool fine = (key->modifiers() & Qt::ShiftModifier) != 0;
        if (key->key() == Qt::Key_Up)
            ArrowKey(true, fine);
        else if (key->key() == Qt::Key_Down)
            ArrowKey(false, fine);
    }
    return QDialog::eventFilter(watched, event);
}

void CRotateShapeDlg::OnOK()
{
    if (m_arrowKeyMode != 0) {
        m_liveSteps.clear();
        accept();
        return;
    }
    m_typedAngle = ToStd(m_angleEdit->text());
    if (!IsAngleText(m_typedAngle)) {
        GetMessageHelper()->Warning(kEnterNumberMessageId, 0, ToTslWindow(this));
        m_typedAngle = FourDecimals(0.0);
        m_angleEdit->setText(ToQt(m_typedAngle));
        return;
    }
    Rotate(m_direction == 0 ? 1 : 0, Normalise(std::atof(m_typedAngle.c_str())));
    accept();
}

void CRotateShapeDlg::reject()
{
    // Typed mode has turned nothing before OK, so only the live turns of the
    // arrow keys are taken back.
    if (m_arrowKeyMode != 0)
        TakeBackLiveSteps();
    QDialog::reject();
}
