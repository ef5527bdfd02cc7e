#pragma once

#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class CXMLFormatList;

// Reads and parses the template files of one scan on a worker thread: each
// file is read whole into a tag tree, and the tree (null for a file that
// could not be read) is posted to the receiver, whose handler runs on the
// receiver's thread. The worker touches no widget and no model object.
// Stopping (or destroying) the reader cancels the files not yet read and
// waits for the worker; nothing reaches a receiver that has gone.
class CReadFileThread {
public:
    using Handler = std::function<void(const std::string& path, std::shared_ptr<CXMLFormatList> tags)>;

    CReadFileThread(QObject* receiver, Handler handler);
    ~CReadFileThread();
    CReadFileThread(const CReadFileThread&) = delete;
    CReadFileThread& operator=(const CReadFileThread&) = delete;

    void Start(std::vector<std::string> paths);
    void Stop();
    bool IsRunning() const { return !m_finished.load(); }

private:
    void Run(QObject* receiver, std::vector<std::string> paths);

    QPointer<QObject> m_receiver;
    Handler m_handler;
    std::thread m_thread;
    std::atomic<bool> m_cancelled { false };
    std::atomic<bool> m_finished { true };
};
