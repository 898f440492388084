#pragma once

namespace album {
class Project;
}

namespace album::test {

// A play list as BuildTemplatePlayList leaves it, without any movie: two
// template instances of 50 and 30 frames (template numbers 4, "横照", with
// the photos 海边.jpg and 花园.jpg, and 9, "竖照", with 全家福.jpg) and
// between them an instance whose photos were all taken out.
void FillSamplePlayList(Project &project);

}  // namespace album::test
