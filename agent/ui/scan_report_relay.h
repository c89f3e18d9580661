#pragma once
// Hands the scan's reports from its thread to the main window's thread, in the order they were
// made (a queued signal per report). What-is-examined reports come for every folder: while one
// waits to be handled, a newer one takes its place, so they never flood the window.

#include <QMetaType>
#include <QObject>
#include <functional>
#include <mutex>
#include <optional>

#include "agent/scan/scan_messages.h"

Q_DECLARE_METATYPE(scx::scan::ScanReport)

namespace scx::agent {

class ScanReportRelay : public QObject, public scan::ScanObserver {
    Q_OBJECT
public:
    explicit ScanReportRelay(QObject* parent = nullptr) : QObject(parent) {
        qRegisterMetaType<scan::ScanReport>();
        connect(this, &ScanReportRelay::examinedWaiting, this, &ScanReportRelay::HandOverExamined,
                Qt::QueuedConnection);
    }
    // Connect `reported` with the default connection: reports from the scan thread are queued,
    // and a waiting what-is-examined report is handed over at its own place in that queue.
    void OnScanReport(const scan::ScanReport& report) override {
        if (watch) watch(report);
        std::unique_lock lock(mutex_);
        if (report.message != scan::WM_SCAN_EXAMINE) {
            examined_.reset();  // stale now; its place in the queue lies before this report
            lock.unlock();
            emit reported(report);
        } else if (examined_) {
            examined_->report = report;  // nothing was posted since: the waiting place fits
        } else {
            examined_ = Waiting{report, ++generation_};
            const quint64 generation = generation_;
            lock.unlock();
            emit examinedWaiting(generation);
        }
    }
    std::function<void(const scan::ScanReport&)> watch;  // on the scan thread

signals:
    void reported(const scx::scan::ScanReport& report);
    void examinedWaiting(quint64 generation);

private:
    struct Waiting {
        scan::ScanReport report;
        quint64 generation;
    };
    void HandOverExamined(quint64 generation) {
        std::unique_lock lock(mutex_);
        if (!examined_ || examined_->generation != generation) return;
        scan::ScanReport report = std::move(examined_->report);
        examined_.reset();
        lock.unlock();
        emit reported(report);
    }

    std::mutex mutex_;
    std::optional<Waiting> examined_;
    quint64 generation_ = 0;
};

}  // namespace scx::agent
