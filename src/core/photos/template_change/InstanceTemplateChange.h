#pragma once

#include <QString>

namespace album {

class Project;
class Notifier;

// Gives template instance `instance` (its folder number N) the template of
// template-table row `templateRow`. The template must fit the instance (see
// TemplateChangeRefusal): the same number of photos, each slot taking the
// photo that keeps its place. Then
// - the instance's photo rows take the new template's columns: template
//   number, placement tag, photo count, package, slot size, the template's
//   size, orientation and picture name lists and its frame count; the
//   instance number and each photo's slot stay;
// - the new movie replaces the old one in the instance folder;
// - every slot picture is rendered again for its new slot (a slot whose photo
//   belongs to another instance is rendered again from its old slot picture);
//   slot pictures the new template does not name are removed.
// The new folder is made beside the old one and takes its place only when it
// is complete, so any failure (a refusal, a missing or damaged package, a
// photo that cannot be read) leaves the album as it was and is told through
// `notifier`. Returns whether the instance changed.
bool ChangeInstanceTemplate(Project &project, int instance, int templateRow, Notifier &notifier);

// What a change did, for the window's status line:
// "相片 a、b 已更换为模板 N" (N the template's number from 1).
QString TemplateChangedText(const Project &project, int instance);

}  // namespace album
