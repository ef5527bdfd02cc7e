#pragma once

#include "app/BackgroundWorker.h"

#include <QObject>
#include <QString>

#include <string>

// Finds files by name pattern under a list of folders on a worker thread. Each
// file examined and each match is reported by a signal; the receivers live on
// the user-interface thread, so the signals arrive there queued. Symbolic
// links are never followed into folders, so a link loop cannot keep the
// search going. Stop waits for the worker, so nothing it uses goes away
// under it.
class CRapidFinder : public QObject {
    Q_OBJECT
public:
    explicit CRapidFinder(QObject* parent = nullptr);
    ~CRapidFinder() override;

    // Folders separated by ";" (a trailing ";" is allowed); a running search
    // is stopped first. Returns at once.
    void Start(const QString& folders, const QString& pattern);
    // Asks the worker to end and waits for it.
    void Stop();
    bool IsRunning() const { return m_worker.IsRunning(); }
    // Counts the searches started; every signal carries the number of its
    // own, so a receiver can drop what an earlier search left queued.
    int SearchNumber() const { return m_search; }

    // Case-sensitive: "*x" means the name, or the name without its
    // extension, ends in x; "*x*" that it holds x; a pattern with "?" must
    // match place for place; any other pattern must be held whole.
    static bool MatchName(const std::string& name, const std::string& pattern);

signals:
    // A file being examined; sent at most a few times a second, since the
    // window can show only the latest one anyway.
    void Progress(int search, const QString& path);
    void Match(int search, const QString& path);
    // The search has ended, finished or stopped.
    void Finished(int search);

private:
    int m_search = 0;
    CBackgroundWorker m_worker;
};
