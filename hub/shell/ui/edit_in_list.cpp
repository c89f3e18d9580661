/*
 * Losing focus commits the in-place edit as Enter would.
 */
#include "hub/shell/ui/edit_in_list.h"

namespace scx::hub {

void CEditInList::OnFocusLost() { Commit(); }

}  // namespace scx::hub
