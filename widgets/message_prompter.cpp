/*
 * Shows modal message boxes for CMessagePrompter. Each public method calls Run with an icon, a set
 * of standard buttons and the button that stands for Esc or the close box, then turns the button
 * pressed into its own answer. Run gives the buttons their captions from the kCaption constants
 * and blocks in exec until the box closes.
 */
#include "widgets/message_prompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/korean_ui.h"

namespace scx {
namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A box in the application's name with the given buttons captioned in Korean; returns the button
// pressed (Esc and the close box count as the escape button).
QMessageBox::StandardButton Run(QWidget* parent, QMessageBox::Icon icon, std::string_view text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape) {
    QMessageBox box(icon, ProgramTitle(), ToQString(text), buttons, parent);
    // Only the buttons the box has get a caption: button() returns null for the others, so the
    // loop skips them.
    const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Ok, kCaptionOk},
        {QMessageBox::Yes, kCaptionYes},
        {QMessageBox::No, kCaptionNo},
        {QMessageBox::Cancel, kCaptionCancel}};
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* b = box.button(button)) b->setText(QString::fromUtf8(caption));
    box.setEscapeButton(escape);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // A box closed without a click has no clicked button, and the escape button is reported
    // instead. So AskYesNo gets No and AskYesNoCancel gets Cancel.
    return clicked ? box.standardButton(clicked) : escape;
}

}  // namespace

void CMessagePrompter::ShowMessage(std::string_view text) {
    Run(parent_, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

void CMessagePrompter::ShowInformation(std::string_view text) {
    Run(parent_, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool CMessagePrompter::AskYesNo(std::string_view text) {
    return Run(parent_, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

Prompter::Answer CMessagePrompter::AskYesNoCancel(std::string_view text) {
    switch (Run(parent_, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Cancel)) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

}  // namespace scx
