#pragma once

namespace album {

class AppContext;

// "模板管理".
void ManageTemplates(AppContext &context);

}  // namespace album
