#pragma once

namespace album {

struct ProjectSettings;

// How many template instances the album has (instance folders 1 .. count),
// kept as text in Edit_mobanleijia_sum. Text that is not a number reads as 0.
int TemplateInstanceCount(const ProjectSettings &settings);
void SetTemplateInstanceCount(ProjectSettings &settings, int count);

}  // namespace album
