#pragma once
// What the document windows ask and tell alike: the close question of a modified document and
// the refusal to save over a file that another window shows.

#include <QString>
#include <functional>
#include <string>

namespace scx::hub {

inline constexpr const char* kSaveFailedMessage = "저장실패. 다시 시도해 주십시요.";
inline constexpr const char* kNoViewMessage = "ERROR. 새로운 문서를 만들어 다시 시도하십시요.";

// "%s\n변경된 내용이 있습니다. 저장하시겠습니까?" with 예 (run `save`, with `closing` set while it
// runs), 아니요 and 취소. True when the window may close.
bool AskToCloseModified(const std::string& path, bool& closing, const std::function<bool()>& save);

// The message refusing to write over `path`, which another window shows.
void ShowOpenElsewhere(const QString& path);

}  // namespace scx::hub
