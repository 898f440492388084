/*
 * Converts the template instance count between int and decimal text: 12 is stored as "12" and
 * parsed again on reading.
 */
#include "core/project/TemplateInstanceCount.h"

#include "core/project/ProjectSettings.h"

namespace album {

int TemplateInstanceCount(const ProjectSettings &settings) { return settings.Edit_mobanleijia_sum.toInt(); }

void SetTemplateInstanceCount(ProjectSettings &settings, int count)
{
    settings.Edit_mobanleijia_sum = QString::number(count);
}

}  // namespace album
