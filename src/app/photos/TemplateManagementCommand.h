#pragma once

namespace album {

class TForm1;

// "模板管理".
void ManageTemplates(TForm1 &window);

}  // namespace album
