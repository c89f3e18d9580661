/*
 * Lets the user choose which commands the standard toolbar shows, and stores that choice as
 * comma-separated ids under "ToolbarButtons". Each candidate action becomes a checkable item keyed
 * by the integer in the action's data. Check sets the boxes from a list of ids, and Chosen reads
 * the checked ids back in list order. ReadToolbarButtons drops ids that are not candidates and
 * falls back to the defaults.
 */
#include "hub/shell/ui/toolbar_customize_dlg.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/text_util.h"
#include "hub/shell/ui/look_style.h"
#include "hub/shell/ui/ok_cancel_row.h"
#include "platform/registry/user_registry.h"

namespace scx::hub {

CToolbarCustomizeDlg::CToolbarCustomizeDlg(const QList<QAction*>& candidates, const std::vector<int>& shown,
                                           const std::vector<int>& defaults, QWidget* parent)
    : QDialog(parent), list_(new QListWidget) {
    setWindowTitle("사용자 지정");
    list_->setObjectName("commands");
    for (QAction* action : candidates) {
        // Removing '&' drops mnemonic markers, so "&Open" is listed as "Open".
        auto* item = new QListWidgetItem(action->icon(), action->text().remove('&'), list_);
        item->setData(Qt::UserRole, action->data());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    Check(shown);
    auto* reset = new QPushButton("원래대로");
    reset->setObjectName("reset");
    // defaults is captured by value because the button can be pressed long after the constructor's
    // argument is gone.
    connect(reset, &QPushButton::clicked, this, [this, defaults] { Check(defaults); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("도구 모음 \"표준\"에 표시할 명령:"));
    layout->addWidget(list_);
    QHBoxLayout* buttons = MakeOkCancelRow(*this);
    buttons->insertWidget(0, reset);
    layout->addLayout(buttons);
}

void CToolbarCustomizeDlg::Check(const std::vector<int>& ids) {
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        // Ids with no matching item are ignored, and each item whose id is absent is unchecked.
        const bool on = std::find(ids.begin(), ids.end(), item->data(Qt::UserRole).toInt()) != ids.end();
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<int> CToolbarCustomizeDlg::Chosen() const {
    std::vector<int> ids;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked) ids.push_back(list_->item(i)->data(Qt::UserRole).toInt());
    return ids;
}

std::vector<int> ReadToolbarButtons(const std::vector<int>& candidates, const std::vector<int>& defaults) {
    std::string text;
    // A missing value gives the defaults, while a stored empty string means the user removed every
    // button.
    if (!RegReadString(kHubSettingsKey, "ToolbarButtons", text)) return defaults;
    if (text.empty()) return {};  // every button taken off
    std::vector<int> ids;
    for (const std::string& field : SplitFields(text, ",")) {
        long long id = ParseDigits(field);
        if (std::find(candidates.begin(), candidates.end(), id) != candidates.end()) ids.push_back(static_cast<int>(id));
    }
    // When no field names a candidate, for example "abc" alone, the defaults are returned.
    return ids.empty() ? defaults : ids;
}

void WriteToolbarButtons(const std::vector<int>& ids) {
    std::string text;
    // The ids {3, 7} are stored as "3,7", and an empty list as "", which reads back as no buttons.
    for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    RegCreateKey(kHubSettingsKey);
    RegWriteString(kHubSettingsKey, "ToolbarButtons", text, 1);
}

}  // namespace scx::hub
