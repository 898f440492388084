#pragma once

namespace album {

class Project;

// Number of frames the closing template adds to every album.
inline constexpr int kClosingFrames = 100;

// Rebuilds TemplateRunTable from the photo table — one row per template
// instance 1 .. Edit_mobanleijia_sum, filled from the instance's photos and
// pointing at the instance's unwrapped movie; an instance without photos keeps
// "0" cells — and copies it into TemplatePlayTable in the same order.
// Returns N: the sum of the instances' frame counts plus kClosingFrames.
long long BuildTemplatePlayList(Project &project);

}  // namespace album
