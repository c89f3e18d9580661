/*
 * Losing focus stops the in-place edit without committing the text.
 */
#include "hub/shell/ui/edit_in_com_list.h"

namespace scx::hub {

void CEditInComList::OnFocusLost() { StopEditing(); }

}  // namespace scx::hub
