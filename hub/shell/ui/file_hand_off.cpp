#include "hub/shell/ui/file_hand_off.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

namespace scx::hub {
namespace {

constexpr qsizetype kMaxHandOffBytes = 1 << 20;

}  // namespace

FileHandOff::FileHandOff(const QString& name, std::function<void(const QStringList&)> open)
    : server_(new QLocalServer(this)), open_(std::move(open)) {
    // A socket left by a crashed instance would refuse the listen; the caller holds the lock.
    QLocalServer::removeServer(name);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(name);
    connect(server_, &QLocalServer::newConnection, this, [this] {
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
                QStringList files = QString::fromUtf8(*received).split('\n', Qt::SkipEmptyParts);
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
    if (!socket.waitForConnected(5000)) return false;
    socket.write(files.join('\n').toUtf8());
    const bool written = socket.waitForBytesWritten(5000) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(5000);
    return written;
}

QStringList AbsolutePaths(const QStringList& files) {
    QStringList paths;
    for (const QString& file : files) paths << QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    return paths;
}

}  // namespace scx::hub
