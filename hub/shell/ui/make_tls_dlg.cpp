#include "hub/shell/ui/make_tls_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "base/trace.h"
#include "core/prompter.h"
#include "hub/shell/ui/hub_desktop.h"

namespace scx::hub {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Runs `work` on the window's thread and waits for it; directly when already there.
template <typename Work>
void OnWindowThread(QObject* window, Work work) {
    if (QThread::currentThread() == window->thread()) work();
    else QMetaObject::invokeMethod(window, work, Qt::BlockingQueuedConnection);
}

}  // namespace

// The worker's questions and messages, asked with the program's message boxes on the window's
// thread while the worker waits for the answer.
class CMakeTlsDlg::Asker : public Prompter {
public:
    explicit Asker(CMakeTlsDlg& dialog) : dialog_(dialog) {}
    void ShowMessage(std::string_view text) override {
        OnWindowThread(&dialog_, [text] { HubPrompter().ShowMessage(text); });
    }
    bool AskYesNo(std::string_view text) override {
        bool yes = false;
        OnWindowThread(&dialog_, [&] { yes = HubPrompter().AskYesNo(text); });
        return yes;
    }
    Answer AskYesNoCancel(std::string_view text) override {
        Answer answer = Answer::Cancel;
        OnWindowThread(&dialog_, [&] { answer = HubPrompter().AskYesNoCancel(text); });
        return answer;
    }

private:
    CMakeTlsDlg& dialog_;
};

// The run's reports, from the worker to the window's controls. Progress waits until it is shown,
// so the window shows every file once and in order.
class CMakeTlsDlg::Reporter : public AggregationReporter {
public:
    Reporter(CMakeTlsDlg& dialog, Asker& asker) : dialog_(dialog), asker_(asker) {}
    void Status(std::string_view text) override {
        QMetaObject::invokeMethod(&dialog_, [status = dialog_.status_, text = Text(text)] { status->setText(text); },
                                  Qt::QueuedConnection);
    }
    void Progress(int index, int count, std::string_view) override {
        progressed_ = true;
        OnWindowThread(&dialog_, [this, index, count] { dialog_.ShowProgress(index, count); });
    }
    void HoldForReading() override { std::this_thread::sleep_for(kAggregationReadingPause); }
    void InputFailed(std::string_view name, std::string_view reason) override {
        Trace("%.*s: %.*s\n", int(name.size()), name.data(), int(reason.size()), reason.data());
    }
    void TargetFailed(std::string_view, std::string_view reason) override {
        // A failed save has told the user already; a target refused before the first file has not.
        if (!progressed_) asker_.ShowMessage("MAKE TLS FAIL.\r\n\r\n" + std::string(reason));
    }

private:
    CMakeTlsDlg& dialog_;
    Asker& asker_;
    bool progressed_ = false;  // the worker's own
};

CMakeTlsDlg::CMakeTlsDlg(const QStringList& names, const QString& targetPath, QWidget* parent)
    : QDialog(parent),
      asker_(std::make_unique<Asker>(*this)),
      status_(new QLabel("취합을 시작합니다.")),
      progress_(new QProgressBar),
      count_(new QLabel),
      percent_(new QLabel),
      cancel_(new QPushButton("취소")) {
    reporter_ = std::make_unique<Reporter>(*this, *asker_);
    for (const QString& name : names) request_.names.push_back(name.toStdString());
    request_.targetPath = targetPath.toStdString();
    const int count = static_cast<int>(request_.names.size());

    setWindowTitle("Make TLS");
    setProperty("resourceId", 323);
    // No close box: the window ends by itself, or through 취소.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    status_->setObjectName("status");
    status_->setProperty("resourceId", 1002);
    progress_->setObjectName("progress");
    progress_->setProperty("resourceId", 1000);
    progress_->setRange(0, count);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    count_->setObjectName("count");
    count_->setProperty("resourceId", 1003);
    count_->setText(Text(CountLabel(0, count)));
    percent_->setObjectName("percent");
    percent_->setProperty("resourceId", 1001);
    percent_->setText(Text(PercentLabel(0, count)));
    percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cancel_->setObjectName("cancel");
    cancel_->setAutoDefault(false);  // Enter does not press it
    connect(cancel_, &QPushButton::clicked, this, &CMakeTlsDlg::OnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    auto* texts = new QHBoxLayout;
    texts->addWidget(count_);
    texts->addStretch();
    texts->addWidget(percent_);
    layout->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

CMakeTlsDlg::~CMakeTlsDlg() {
    if (!worker_.joinable()) return;
    // Ended some other way than by its worker's report (its parent went first): stop the run and
    // keep answering the worker until it is done with this window.
    ending_ = true;
    runFlag_ = 0;
    while (!workerEnded_) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    worker_.join();
}

void CMakeTlsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    QMetaObject::invokeMethod(this, &CMakeTlsDlg::OnStart, Qt::QueuedConnection);
}

void CMakeTlsDlg::OnStart() {
    runFlag_ = 1;
    worker_ = std::thread([this] {
        AggregationOutcome outcome = RunAggregation(request_, runFlag_, *reporter_, *asker_);
        QMetaObject::invokeMethod(this, [this, outcome] { OnRunEnded(outcome); }, Qt::QueuedConnection);
        workerEnded_ = true;
    });
}

void CMakeTlsDlg::ShowProgress(int index, int count) {
    count_->setText(Text(CountLabel(index, count)));
    percent_->setText(Text(PercentLabel(index, count)));
    progress_->setValue(index);
    emit progressShown(index, count);
}

void CMakeTlsDlg::OnCancel() {
    // The worker looks at the flag before each file and before the save; the window waits for its
    // report, whatever the current file takes.
    runFlag_ = 0;
    cancel_->setEnabled(false);
    QTimer::singleShot(1500, this, [this] {
        if (!workerEnded_) Trace("stil active... \r\n");
    });
}

void CMakeTlsDlg::OnRunEnded(AggregationOutcome outcome) {
    if (ending_) return;
    ending_ = true;
    runFlag_ = 0;
    worker_.join();  // it posted this as its last step
    outcome_ = outcome;
    done(MessageFor(outcome) == AggregationMessage::Finished ? Accepted : Rejected);
}

void CMakeTlsDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CMakeTlsDlg::closeEvent(QCloseEvent* event) {
    if (!ending_) event->ignore();
}

void CMakeTlsDlg::reject() {
    if (ending_) QDialog::reject();
}

}  // namespace scx::hub
