#pragma once
// What a dialog does with its typed and pasted entries before it takes them: each goes through
// the record gate (a TAB, line break or other control character becomes a space, and the field
// shows it, trimmed), and an entry holding characters the record files' code page lacks is
// refused with a message naming them, the focus on its field. Nothing typed becomes "?" silently.

#include <initializer_list>
#include <string_view>
#include <utility>

class QLineEdit;

namespace scx {

class Prompter;

// `fields` pairs each edit with its caption ("회사(부서)명"). True when every entry is taken.
bool TakeTypedEntries(std::initializer_list<std::pair<QLineEdit*, std::string_view>> fields, Prompter& prompter);

}  // namespace scx
