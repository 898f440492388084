#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace album {

class Table;

// The kinds the template management browses by. A template may be of several
// kinds: a single-photo landscape template is both "横照模板" and "单张相片".
enum class TemplateKind {
    Landscape,    // "横照模板": every slot takes landscape photos (mark "heng")
    Portrait,     // "竖照模板": every slot takes portrait photos (mark "shu")
    Either,       // "横竖通用": every slot takes either (mark "shuheng")
    SinglePhoto,  // "单张相片": shows one photo
    MultiPhoto,   // "多张相片": shows two photos or more
    FullScreen,   // "全屏效果": no slot has a fixed size, photos fill the 1920 × 1080 box
};

// Every kind, in the order they are offered.
QList<TemplateKind> TemplateKinds();
QString TemplateKindName(TemplateKind kind);

// Whether a template-table row is of `kind`. The orientation kinds follow the
// slot orientation list itself, so they hold before classification too.
bool TemplateIsOfKind(const QStringList &templateRow, TemplateKind kind);
// The kinds of a template-table row, in offering order.
QList<TemplateKind> KindsOfTemplate(const QStringList &templateRow);
// The names of a template's kinds joined by "、" ("横照模板、单张相片").
QString TemplateKindsText(const QStringList &templateRow);

// The template-table rows of `kind`, in table order.
QList<int> TemplatesOfKind(const Table &templateTable, TemplateKind kind);

// The number a template is shown with: its position in the template list
// from 1 (the template table's "序号" counts from 0).
int TemplateDisplayNumber(const QStringList &templateRow);

}  // namespace album
