#include "FloorPlan/Panels/ReadFileThread.h"

#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"

#include <QMetaObject>

#include <exception>

CReadFileThread::CReadFileThread(QObject* receiver, Handler handler)
    : m_receiver(receiver)
    , m_handler(std::move(handler))
{
}

CReadFileThread::~CReadFileThread()
{
    Stop();
}

void CReadFileThread::Start(std::vector<std::string> paths)
{
    Stop();
    m_cancelled = false;
    m_finished = false;
    QObject* receiver = m_receiver.data();
    m_thread = std::thread([this, receiver, paths = std::move(paths)]() mutable { Run(receiver, std::move(paths)); });
}

void CReadFileThread::Stop()
{
    m_cancelled = true;
    if (m_thread.joinable())
        m_thread.join();
    m_finished = true;
}

void CReadFileThread::Run(QObject* receiver, std::vector<std::string> paths)
{
    for (const std::string& path : paths) {
        if (m_cancelled.load() || receiver == nullptr)
            break;
        auto tags = std::make_shared<CXMLFormatList>();
        try {
            CXMLReader reader(path, *tags);
        } catch (...) {
            // A damaged or unreadable file adds no template.
            tags.reset();
        }
        // The handler is called on the receiver's thread; the receiver
        // drops what arrives after it has gone.
        Handler handler = m_handler;
        QMetaObject::invokeMethod(
            receiver, [handler, path, tags] { handler(path, tags); }, Qt::QueuedConnection);
    }
    m_finished = true;
}
