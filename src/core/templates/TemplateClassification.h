#pragma once

#include <QString>

namespace album {

class Project;

// Category mark of a template from its slot orientation list ("szhz"):
// "heng", "shu" or "shuheng" when every slot says so, "gaojimoban" for any
// other mixture, empty when the list is empty.
QString TemplateMark(const QString &orientations);

// Sets the category marks of the template table and rebuilds the landscape,
// portrait and mixed template lists from them.
void ClassifyTemplates(Project &project);

// Fills the landscape and portrait slot counts of the three template lists.
void CountTemplateSlots(Project &project);

}  // namespace album
