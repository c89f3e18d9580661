#pragma once
// Files named to a second start of the workstation go to the instance already running: a local
// socket beside the single-instance lock, on which the running instance receives absolute paths,
// each ended by a NUL (the one byte no path holds; a newline is a valid file name character), and
// opens them.

#include <QObject>
#include <QStringList>
#include <functional>

class QLocalServer;

namespace scx::hub {

class FileHandOff : public QObject {
    Q_OBJECT
public:
    // Listens at `name` (a path) for the running instance; `open` gets each received list.
    FileHandOff(const QString& name, std::function<void(const QStringList&)> open);
    ~FileHandOff() override;

    // The second start's side: false when no instance listens at `name`.
    static bool Send(const QString& name, const QStringList& files);

private:
    QLocalServer* server_;
    std::function<void(const QStringList&)> open_;
};

// The paths of a received message; an unended last one (a sender cut off) is dropped.
QStringList HandedOffPaths(const QByteArray& message);

// The paths as absolute ones, the working folder of this start being the running one's no more.
QStringList AbsolutePaths(const QStringList& files);

}  // namespace scx::hub
