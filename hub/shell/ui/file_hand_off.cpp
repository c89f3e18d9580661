/*
 * Passes file paths between program instances over a named local socket. Send connects, writes
 * each path as UTF-8 followed by a NUL byte, and disconnects. The listening FileHandOff gathers
 * each connection's bytes until it disconnects, splits them with HandedOffPaths and gives any
 * non-empty list to its open callback. AbsolutePaths makes cleaned absolute paths that no longer
 * depend on the working directory.
 */
#include "hub/shell/ui/file_hand_off.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

namespace scx::hub {
namespace {

// 1 << 20 is 1,048,576 bytes. A connection that sends more is aborted and its bytes are dropped.
constexpr qsizetype kMaxHandOffBytes = 1 << 20;

}  // namespace

FileHandOff::FileHandOff(const QString& name, std::function<void(const QStringList&)> open)
    : server_(new QLocalServer(this)), open_(std::move(open)) {
    // A socket left by a crashed instance would refuse the listen; the caller holds the lock.
    QLocalServer::removeServer(name);
    // Only the same user may connect to the socket.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(name);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // Drains every pending connection in one signal, since several can queue up before it is
        // handled.
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            // Shared by the two handlers, gone with them when the socket goes.
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QLocalSocket::readyRead, socket, [socket, received] {
                received->append(socket->readAll());
                if (received->size() > kMaxHandOffBytes) socket->abort();  // no list of files is that long
            });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
                received->append(socket->readAll());
                if (received->size() > kMaxHandOffBytes) received->clear();
                const QStringList files = HandedOffPaths(*received);
                // deleteLater, because the socket is still emitting this signal.
                socket->deleteLater();
                if (!files.isEmpty()) open_(files);
            });
        }
    });
}

FileHandOff::~FileHandOff() = default;

bool FileHandOff::Send(const QString& name, const QStringList& files) {
    QLocalSocket socket;
    socket.connectToServer(name);
    // Each wait allows 5,000 ms. A failed connect, for example with no instance listening, returns
    // false without writing.
    if (!socket.waitForConnected(5000)) return false;
    QByteArray message;
    for (const QString& file : files) message += file.toUtf8() + '\0';
    socket.write(message);
    // Either the wait confirms the write or nothing is left in the buffer, which covers bytes
    // flushed before the wait began.
    const bool written = socket.waitForBytesWritten(5000) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    // Waits only when the disconnect did not finish at once.
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(5000);
    return written;
}

// Splits at each NUL byte and skips empty pieces. For example, "a\0\0b\0c" gives "a" and "b": the
// empty piece is skipped and "c" has no ending NUL.
QStringList HandedOffPaths(const QByteArray& message) {
    QStringList files;
    qsizetype start = 0;
    for (qsizetype end; (end = message.indexOf('\0', start)) >= 0; start = end + 1)
        if (end > start) files << QString::fromUtf8(message.constData() + start, end - start);
    return files;  // a cut-off last path is no path
}

QStringList AbsolutePaths(const QStringList& files) {
    QStringList paths;
    // cleanPath removes "." and ".." parts, so "dir/../x" becomes "x" under the current directory.
    for (const QString& file : files) paths << QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    return paths;
}

}  // namespace scx::hub
