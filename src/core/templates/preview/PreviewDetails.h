#pragma once

#include <QStringList>

namespace album {

class Table;

// The details the template preview shows beside its picture for the photo of
// `row` of the photo table, one line each: "相片名称：", "横照竖照：",
// "相片类型：", "相片序号：" and "相片尺寸：".
QStringList PreviewDetails(const Table &photos, int row);

}  // namespace album
