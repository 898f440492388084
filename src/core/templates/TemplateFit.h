#pragma once

#include <QList>
#include <QString>

namespace album {

class Project;
struct TemplateInstance;

// Whether a slot word of a template ("heng", "shu", "shuheng") takes a photo
// of `orientation` ("heng_zhao", "shu_zhao"). A photo of unknown orientation
// fits any of the three words.
bool SlotTakesPhoto(const QString &slotWord, const QString &orientation);

// Why template-table row `templateRow` cannot show the photos of `instance`,
// or an empty text when it can: it must show as many photos as the
// instance's template, and each slot must take the photo that keeps its place
// (slot k of the instance goes to slot k of the new template).
QString TemplateChangeRefusal(const Project &project, const TemplateInstance &instance, int templateRow);

// The template-table rows `instance` may change to, in table order (its own
// template among them).
QList<int> TemplatesForInstance(const Project &project, const TemplateInstance &instance);

}  // namespace album
