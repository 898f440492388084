#pragma once

namespace album {

struct TemplateLibrary;

// Whether the next import starts from empty template-instance folders, kept
// as "kai" (yes) or "guan" (no) in Edit_daoru_moban_kaishishiyong_kaiguan.
// Only "kai" reads as yes.
bool InstanceFoldersResetDue(const TemplateLibrary &library);
void SetInstanceFoldersResetDue(TemplateLibrary &library, bool due);

}  // namespace album
