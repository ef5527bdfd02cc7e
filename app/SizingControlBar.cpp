#include "app/SizingControlBar.h"

#include <QMainWindow>
#include <QSettings>

#include <algorithm>

namespace {

QSize AtLeast(const QSize& size, const QSize& minimum)
{
    return QSize(std::max(size.width(), minimum.width()), std::max(size.height(), minimum.height()));
}

QSize ReadSize(QSettings& profile, const QString& cx, const QString& cy, QSize size, const QSize& minimum)
{
    bool ok = false;
    const int width = profile.value(cx).toInt(&ok);
    if (ok)
        size.setWidth(width);
    const int height = profile.value(cy).toInt(&ok);
    if (ok)
        size.setHeight(height);
    return AtLeast(size, minimum);
}

} // namespace

CSizingControlBar::CSizingControlBar(const QString& title, QMainWindow* frame, int id)
    : QDockWidget(title, frame)
    , m_frame(frame)
    , m_id(id)
{
    setObjectName(QStringLiteral("bar%1").arg(id));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setMinimumSize(kMinVert);
}

void CSizingControlBar::LoadState(QSettings& profile, const QString& profileName)
{
    profile.beginGroup(QStringLiteral("%1-SCBar-%2").arg(profileName).arg(m_id));
    m_horz = ReadSize(profile, QStringLiteral("sizeHorzCX"), QStringLiteral("sizeHorzCY"), m_horz, kMinHorz);
    m_vert = ReadSize(profile, QStringLiteral("sizeVertCX"), QStringLiteral("sizeVertCY"), m_vert, kMinVert);
    m_float = ReadSize(profile, QStringLiteral("sizeFloatCX"), QStringLiteral("sizeFloatCY"), m_float, kMinFloat);
    profile.endGroup();
    ApplySize();
}

void CSizingControlBar::SaveState(QSettings& profile, const QString& profileName)
{
    RecordSize();
    profile.beginGroup(QStringLiteral("%1-SCBar-%2").arg(profileName).arg(m_id));
    profile.setValue(QStringLiteral("sizeHorzCX"), m_horz.width());
    profile.setValue(QStringLiteral("sizeHorzCY"), m_horz.height());
    profile.setValue(QStringLiteral("sizeVertCX"), m_vert.width());
    profile.setValue(QStringLiteral("sizeVertCY"), m_vert.height());
    profile.setValue(QStringLiteral("sizeFloatCX"), m_float.width());
    profile.setValue(QStringLiteral("sizeFloatCY"), m_float.height());
    profile.endGroup();
}

void CSizingControlBar::RecordSize()
{
    const QSize now = SizeWidget()->size();
    if (isFloating()) {
        m_float = AtLeast(now, kMinFloat);
        return;
    }
    const Qt::DockWidgetArea area = m_frame->dockWidgetArea(this);
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
        m_horz = AtLeast(now, kMinHorz);
    else if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
        m_vert = AtLeast(now, kMinVert);
}

void CSizingControlBar::ApplySize()
{
    if (isFloating()) {
        resize(m_float);
        return;
    }
    const Qt::DockWidgetArea area = m_frame->dockWidgetArea(this);
    // Docked, only the thickness is the bar's own: its length is the row's.
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
        m_frame->resizeDocks({ SizeWidget() }, { m_horz.height() }, Qt::Vertical);
    else if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
        m_frame->resizeDocks({ SizeWidget() }, { m_vert.width() }, Qt::Horizontal);
}
