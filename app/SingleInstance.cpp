#include "app/SingleInstance.h"

#include "core/Utf8Text.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kHeaderBytes = 4;

// A folder only this user can reach: a real folder (not a link to one),
// owned by the user, closed to everyone else. Anyone who could make or
// replace the socket there would receive every file the user opens.
bool IsPrivateFolder(const std::string& path)
{
    struct stat info { };
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 077) == 0;
}

// The user's runtime folder; without one, a folder of our own in the
// temporary folder, made private, and refused (empty) where someone else
// made or opened it first.
std::string RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && IsPrivateFolder(runtime))
        return runtime;
    const std::string own = QDir::tempPath().toStdString() + "/TSL-" + std::to_string(::getuid());
    ::mkdir(own.c_str(), 0700);
    return IsPrivateFolder(own) ? own : std::string();
}

} // namespace

CSingleInstance::CSingleInstance(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    // No socket options: with them Qt would quietly replace the socket of a
    // running copy. The runtime folder is the user's own (mode 0700).
    connect(m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
}

CSingleInstance::~CSingleInstance()
{
    m_server->close();
}

QString CSingleInstance::ServerPath()
{
    const std::string folder = RuntimeFolder();
    return folder.empty() ? QString() : QString::fromStdString(folder + "/TSL.socket");
}

bool CSingleInstance::HandOver(const QString& path, int timeoutMs)
{
    const QString server = ServerPath();
    if (server.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(server);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    const QByteArray bytes = path.toUtf8();
    if (bytes.size() > kMaxMessageBytes)
        return true; // a copy runs; the path is beyond any file system's
    char header[kHeaderBytes];
    qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), header);
    socket.write(header, kHeaderBytes);
    socket.write(bytes);
    socket.flush();
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            break;
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool CSingleInstance::Listen()
{
    const QString path = ServerPath();
    // Without a private folder the copy runs on its own rather than talk
    // through a place others can reach.
    if (path.isEmpty())
        return true;
    if (m_server->listen(path))
        return true;
    if (m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // Someone answers there: another copy. Nobody: a socket left behind.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(1000)) {
        probe.abort();
        return false;
    }
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

void CSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // A copy that connects sends its message at once; connections that
        // stay open without one would use up the descriptors until a later
        // copy could no longer reach this one.
        if (m_connections >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        connect(socket, &QObject::destroyed, this, [this] { --m_connections; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        QTimer::singleShot(kMessageTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket);
    }
}

void CSingleInstance::OnReadyRead(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < kHeaderBytes)
        return;
    char header[kHeaderBytes];
    socket->peek(header, kHeaderBytes);
    const quint32 length = qFromBigEndian<quint32>(header);
    if (length > static_cast<quint32>(kMaxMessageBytes)) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < kHeaderBytes + static_cast<qint64>(length))
        return;
    socket->read(kHeaderBytes);
    const QByteArray bytes = socket->read(length);
    // One message per connection.
    socket->disconnectFromServer();
    // A path that is not UTF-8 names no file this program could have been
    // given: it was not sent by a copy of it.
    if (!IsValidUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return;
    emit Activated(QString::fromUtf8(bytes));
}
