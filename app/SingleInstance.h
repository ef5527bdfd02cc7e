#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Keeps the program to one copy per user. The first copy listens on a local
// socket in the user's runtime folder ($XDG_RUNTIME_DIR, else a folder
// "TSL-<uid>" it makes in the temporary folder; either only when it is a
// real folder, the user's own and closed to others); a later copy connects,
// hands over the file it was asked to open (or nothing, which only brings
// the first copy to the front) and ends. Without such a folder every copy
// runs on its own.
//
// The first copy holds at most kMaxConnections connections and drops one
// that has not sent its whole message within kMessageTimeoutMs; a message
// that is not UTF-8 is ignored.
//
// The message is the path's length as 4 bytes (big-endian) followed by the
// path in UTF-8; paths of any length a file system allows are handed over
// whole, longer messages (over 64 KiB) are refused.
class CSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit CSingleInstance(QObject* parent = nullptr);
    ~CSingleInstance() override;

    // The socket's path: "TSL.socket" in the user's runtime folder (beside
    // the temporary folder "TSL"); empty without a private folder.
    static QString ServerPath();

    // Asks a running copy to open the path (empty: only to come to the
    // front). True when a running copy took the message.
    static bool HandOver(const QString& path, int timeoutMs = 3000);

    // Starts listening as the first copy. False when another copy answers on
    // the socket (a socket left by a copy that died is replaced).
    bool Listen();

    static constexpr int kMaxMessageBytes = 64 * 1024;
    static constexpr int kMaxConnections = 16;
    static constexpr int kMessageTimeoutMs = 5000;

signals:
    // A later copy asked to come to the front and, when the path is not
    // empty, to open it.
    void Activated(const QString& path);

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
    int m_connections = 0;
};
