/*
 * Rewrites each field with its SafeCell-filtered, trimmed text, then checks the fields in order,
 * stopping at the first refusal to show it and focus that field.
 */
#include "widgets/typed_entries.h"

#include <QLineEdit>

#include "core/prompter.h"
#include "core/safe_cell.h"

namespace scx {

bool TakeTypedEntries(std::initializer_list<std::pair<QLineEdit*, std::string_view>> fields, Prompter& prompter) {
    for (auto [edit, caption] : fields) {
        const QString safe = QString::fromStdString(SafeCell(edit->text().toStdString())).trimmed();
        if (safe != edit->text()) edit->setText(safe);
    }
    // A second pass, so refusals judge the text each field now shows.
    for (auto [edit, caption] : fields) {
        const std::string refusal = CodePageRefusal(caption, edit->text().toStdString());
        if (refusal.empty()) continue;
        prompter.ShowMessage(refusal);
        edit->setFocus();
        return false;
    }
    return true;
}

}  // namespace scx
