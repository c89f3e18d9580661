#pragma once
// "Make TLS": the aggregation run's progress window. It runs RunAggregation on a worker thread of
// its own, shows the file being merged, "%d/%d", "%.2f%%" and the progress bar once per file, and
// ends by itself: Accepted when the total list was saved, Rejected otherwise. Only its 취소 button
// stops the run (after the current file); Enter and Esc do nothing.
//
// The window outlives its worker: it ends only when the worker has reported how the run ended and
// has been joined, so nothing the worker uses is freed under it, however long the current file
// takes after a stop. A stopped run writes nothing (the save is all or nothing).

#include <QDialog>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>

#include "hub/result/aggregation_run.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace scx::hub {

class CMakeTlsDlg : public QDialog {
    Q_OBJECT
public:
    // `names`: the IPT pane's file names in list order; `targetPath`: the .tls file to write.
    CMakeTlsDlg(const QStringList& names, const QString& targetPath, QWidget* parent = nullptr);
    ~CMakeTlsDlg() override;

    // How the run ended; meaningful once the window has ended.
    AggregationOutcome Outcome() const { return outcome_; }

signals:
    // The texts of file `index` of `count` are shown; the worker goes on once this returns.
    void progressShown(int index, int count);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    class Reporter;
    class Asker;
    void OnStart();
    void OnCancel();
    void ShowProgress(int index, int count);
    void OnRunEnded(AggregationOutcome outcome);

    AggregationRequest request_;
    std::atomic<int> runFlag_{0};
    std::atomic<bool> workerEnded_{false};
    std::unique_ptr<Reporter> reporter_;
    std::unique_ptr<Asker> asker_;
    std::thread worker_;
    AggregationOutcome outcome_ = AggregationOutcome::Cancelled;
    bool started_ = false;
    bool ending_ = false;
    QLabel* status_;
    QProgressBar* progress_;
    QLabel* count_;
    QLabel* percent_;
    QPushButton* cancel_;
};

}  // namespace scx::hub
