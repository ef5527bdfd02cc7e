#include "FloorPlan/SizeEntryEdit.h"

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "projectfile/AppUtil.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

#include <cstdlib>
#include <utility>

namespace {

constexpr int kDirectionThreshold = 500;
constexpr char kLabelText[] = "Enter Size:";
constexpr char kWidestEntry[] = "Enter Size: 400'12-63/64\"";
constexpr char kLabelWithBlank[] = "Enter Size: ";
constexpr int kControlId = 40000;

} // namespace

CSizeEntryEdit::CSizeEntryEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("SizeEntry%1").arg(kControlId));
}

CSizeEntryEdit::~CSizeEntryEdit()
{
    // The label lives in the status bar beside the box and goes with it.
    delete m_label;
}

void CSizeEntryEdit::SetSegment(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
}

bool CSizeEntryEdit::HasDirection() const
{
    return std::llabs(static_cast<long long>(m_x2) - m_x1) > kDirectionThreshold
        || std::llabs(static_cast<long long>(m_y2) - m_y1) > kDirectionThreshold;
}

void CSizeEntryEdit::SetFreeDrawStates(CDrawState* floorState, CDrawState* holeState)
{
    m_floorState = floorState;
    m_holeState = holeState;
}

bool CSizeEntryEdit::IsFreeDrawActive() const
{
    CDrawState* active = GetStateDrawMgr()->GetActiveState();
    return active != nullptr && (active == m_floorState || active == m_holeState);
}

int CSizeEntryEdit::ApplyTypedLength()
{
    if (!HasDirection()) {
        return 0;
    }
    double sine = 0.0;
    double cosine = 0.0;
    if (!GetUnitVector(m_x1, m_y1, m_x2, m_y2, sine, cosine)) {
        return 0;
    }
    const std::string typed = text().toStdString();
    int length = 0;
    CUnitService* units = GetUnitService();
    if (!units->IsLengthText(typed) || !units->ParseLength(typed, length)) {
        return 0;
    }
    if (length == 0) {
        clear();
        return 0;
    }
    // Halves round away from zero, so a side typed towards -x or -y is as
    // long as one typed towards +x or +y.
    const int x = m_x1 + RoundHalfAway(length * cosine);
    const int y = m_y1 + RoundHalfAway(length * sine);
    if (IsFreeDrawActive()) {
        TypedEntryFlag() = 1;
        GetStateDrawMgr()->GetActiveState()->OnLButtonDown(0, x, y);
        TypedEntryFlag() = 0;
    }
    return 1;
}

void CSizeEntryEdit::Reposition()
{
    auto* bar = qobject_cast<QStatusBar*>(parentWidget());
    if (bar == nullptr || !bar->isVisible()) {
        return;
    }
    if (m_label == nullptr) {
        m_label = new QLabel(QString::fromLatin1(kLabelText), bar);
        bar->insertWidget(0, m_label);
        bar->insertWidget(1, this);
    }
    m_label->setText(QString::fromLatin1(kLabelText));
    const QFontMetrics metrics(font());
    const int pane = metrics.horizontalAdvance(QString::fromLatin1(kWidestEntry));
    const int label = metrics.horizontalAdvance(QString::fromLatin1(kLabelWithBlank));
    hide();
    m_label->setFixedWidth(label);
    setFixedWidth(pane - label);
    m_label->show();
    show();
}

void CSizeEntryEdit::ClearPane()
{
    hide();
    // A blanked label would keep its width: the status bar's message would
    // start after a gap.
    if (m_label != nullptr) {
        m_label->setText(QStringLiteral(" "));
        m_label->hide();
    }
}

void CSizeEntryEdit::keyPressEvent(QKeyEvent* event)
{
    // "r" is not part of any length the box reads: it is the tool's arc key.
    if (event->key() == Qt::Key_R) {
        if (IsFreeDrawActive()) {
            GetStateDrawMgr()->GetActiveState()->OnKeyDown('R', 1, event->isAutoRepeat() ? kKeyWasDown : 0u);
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CSizeEntryEdit::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_R:
        if (!event->isAutoRepeat() && IsFreeDrawActive()) {
            GetStateDrawMgr()->GetActiveState()->OnKeyUp('R', 1, 0);
        }
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ApplyTypedLength();
        clear();
        GetAppUtil()->RepaintActiveView(1);
        break;
    case Qt::Key_Escape: {
        const unsigned flags = event->isAutoRepeat() ? kKeyWasDown : 0u;
        if (m_floorState != nullptr) {
            m_floorState->OnKeyDown(27, 1, flags);
        }
        if (m_holeState != nullptr) {
            m_holeState->OnKeyDown(27, 1, flags);
        }
        break;
    }
    case Qt::Key_Space:
        if (IsFreeDrawActive()) {
            GetStateDrawMgr()->GetActiveState()->OnLButtonDblClk(0, 0, 0);
        }
        GetAppUtil()->RepaintActiveView(0);
        break;
    default:
        break;
    }
    QLineEdit::keyReleaseEvent(event);
}

namespace {

SizeEntryHost& Host()
{
    static SizeEntryHost host;
    return host;
}

} // namespace

void SetSizeEntryHost(SizeEntryHost host)
{
    Host() = std::move(host);
}

const SizeEntryHost& GetSizeEntryHost()
{
    return Host();
}

namespace {

bool IsAcceptedCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '\'' || c == '"';
}

// What follows the first apostrophe of the rest, when it starts like a
// number; "0" otherwise.
std::string InchPart(const std::string& rest)
{
    const std::size_t mark = rest.find('\'');
    if (mark == std::string::npos) {
        return "0";
    }
    const std::string inches = rest.substr(mark + 1);
    if (inches.empty() || !((inches[0] >= '0' && inches[0] <= '9') || inches[0] == '-')) {
        return "0";
    }
    return inches;
}

void EndWithOneInchMark(std::string& text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '"')) {
        text.pop_back();
    }
    text += '"';
}

} // namespace

int CompleteFeetInchText(std::string& text)
{
    if (GetSystemSetting()->GetMeasurementSystem() == 1) {
        return 1;
    }
    if (text.empty()) {
        return 0;
    }
    std::size_t stop = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsAcceptedCharacter(text[i])) {
            return 0;
        }
        if (text[i] == ',' || text[i] == '\'') {
            stop = i;
            break;
        }
    }
    if (stop != std::string::npos) {
        const std::string feet = text.substr(0, stop);
        text = feet + "'" + InchPart(text.substr(stop)) + "\"";
        EndWithOneInchMark(text);
        return 1;
    }
    switch (text.back()) {
    case '.':
        text += "'00\"";
        break;
    case '"':
        text = "0'" + InchPart("'" + text);
        EndWithOneInchMark(text);
        break;
    default:
        text += "'0\"";
        break;
    }
    return 1;
}
