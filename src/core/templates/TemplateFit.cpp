/*
 * Decides which templates can replace the one an instance shows while every photo keeps its slot
 * number. TemplateChangeRefusal compares the photo count, then each slot through SlotTakesPhoto,
 * and returns the first obstacle as text. TemplatesForInstance runs it over the whole template
 * table and keeps the rows without an obstacle, so the list and the refusal follow one rule.
 */
#include "core/templates/TemplateFit.h"

#include "core/templates/AlbumInstances.h"
#include "core/templates/BarList.h"
#include "core/templates/TemplateKinds.h"
#include "core/project/Project.h"

namespace album {

bool SlotTakesPhoto(const QString &slotWord, const QString &orientation)
{
    const bool either = slotWord == QLatin1String("shuheng");
    if (orientation == QLatin1String("heng_zhao"))
        return either || slotWord == QLatin1String("heng");
    if (orientation == QLatin1String("shu_zhao"))
        return either || slotWord == QLatin1String("shu");
    // The slot word is still checked for a photo of unknown orientation: an empty or unfamiliar
    // word refuses it.
    return either || slotWord == QLatin1String("heng") || slotWord == QLatin1String("shu");
}

QString TemplateChangeRefusal(const Project &project, const TemplateInstance &instance, int templateRow)
{
    const Table &templates = project.TemplateTable;
    if (templateRow < 0 || templateRow >= templates.rowCount())
        return QStringLiteral("所选模板不存在。");
    const QStringList &row = templates.row(templateRow);
    const QString name = QStringLiteral("模板 ") + QString::number(TemplateDisplayNumber(row));
    const int photos = instance.slotList.size();
    bool numeric = false;
    const int shows = row[TemplateCol::PhotoCount].trimmed().toInt(&numeric);
    // A count cell that is not a number is refused too, and the message shows "?" in its place.
    if (!numeric || shows != photos) {
        return name + QStringLiteral(" 显示 ") + (numeric ? QString::number(shows) : QStringLiteral("?"))
               + QStringLiteral(" 张相片，这一段有 ") + QString::number(photos)
               + QStringLiteral(" 张相片，不能更换。");
    }
    const QStringList slotWords = SplitBarList(row[TemplateCol::Orientations]);
    for (int k = 1; k <= photos; ++k) {
        const QString &orientation = instance.slotList[k - 1].orientation;
        // k counts from 1 for the message, the lists from 0. When the orientation list is shorter
        // than the photo count, value() yields an empty word, which takes no photo, so the
        // template is refused at the first slot without a word.
        if (SlotTakesPhoto(slotWords.value(k - 1), orientation))
            continue;
        const QString photo = orientation == QLatin1String("shu_zhao") ? QStringLiteral("竖照片")
                              : orientation == QLatin1String("heng_zhao") ? QStringLiteral("横照片")
                                                                          : QStringLiteral("相片");
        return name + QStringLiteral(" 的第 ") + QString::number(k) + QStringLiteral(" 个相片位置不适合")
               + photo + QStringLiteral("，不能更换。");
    }
    return QString();
}

QList<int> TemplatesForInstance(const Project &project, const TemplateInstance &instance)
{
    QList<int> rows;
    for (int r = 0; r < project.TemplateTable.rowCount(); ++r) {
        if (TemplateChangeRefusal(project, instance, r).isEmpty())
            rows.append(r);
    }
    return rows;
}

}  // namespace album
