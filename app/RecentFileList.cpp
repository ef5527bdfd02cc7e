#include "app/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const QString kSection = QStringLiteral("Recent File List");

QString Canonical(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}
} // namespace

CRecentFileList::CRecentFileList(int size)
    : m_size(size)
{
}

QString CRecentFileList::At(int index) const
{
    return index >= 0 && index < Count() ? m_files.at(index) : QString();
}

void CRecentFileList::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString full = QFileInfo(path).absoluteFilePath();
    const QString same = Canonical(full);
    for (int i = Count() - 1; i >= 0; --i) {
        if (Canonical(m_files.at(i)) == same)
            m_files.removeAt(i);
    }
    m_files.prepend(full);
    while (Count() > m_size)
        m_files.removeLast();
}

void CRecentFileList::Remove(int index)
{
    if (index >= 0 && index < Count())
        m_files.removeAt(index);
}

void CRecentFileList::ReadList(QSettings& profile)
{
    m_files.clear();
    profile.beginGroup(kSection);
    for (int i = 1; i <= m_size; ++i) {
        const QString file = profile.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty())
            m_files.append(file);
    }
    profile.endGroup();
}

void CRecentFileList::WriteList(QSettings& profile) const
{
    profile.beginGroup(kSection);
    profile.remove(QString());
    for (int i = 0; i < Count(); ++i)
        profile.setValue(QStringLiteral("File%1").arg(i + 1), m_files.at(i));
    profile.endGroup();
}
