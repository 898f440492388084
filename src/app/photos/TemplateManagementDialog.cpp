/*
 * Lets the user give one stretch of the album, a template instance, another template. Choosing an
 * instance works out which templates it may use; the kind list then shows usable counts and the
 * tiles that do not fit are greyed. Choosing a kind rebuilds the tiles, whose pictures arrive
 * later by signal and replace placeholders. The permitted set and the current template are shared
 * state: instanceChosen sets them, and markKinds and markTemplates turn them into text, flags and
 * colours. After a change the instance list is rebuilt and instanceChosen must run again, because
 * the rebuild blocks its signal.
 */
#include "app/photos/TemplateManagementDialog.h"

#include "app/frame/ScreenPixmap.h"
#include "app/photos/TemplateTilePictures.h"

#include "core/photos/pictures/GridThumbnail.h"
#include "core/platform/Notifier.h"
#include "core/templates/AlbumInstances.h"
#include "core/photos/template_change/InstanceTemplateChange.h"
#include "core/templates/TemplateFit.h"
#include "core/project/Project.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace album {

namespace {

constexpr int kThumbnailSide = 40;
constexpr int kThumbnailsShown = 3;
// Each thumbnail takes its 40 pixels plus a gap of 3, so three make an icon of 129 × 40.
constexpr QSize kInstanceIcon{kThumbnailsShown * (kThumbnailSide + 3), kThumbnailSide};

const QColor kCurrentTile(96, 72, 30);
const QColor kTileBackdrop(30, 26, 20);

QLabel *captionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #f0d68a; font-weight: bold;"));
    return label;
}

// Builds two lines: number, type if there is one and the current mark, then the category. Number
// 12 with type A gives "模板 12 · A（当前）" above the category when it is the instance's own template.
QString templateCaption(const QStringList &row, bool current)
{
    QString first = QStringLiteral("模板 ") + QString::number(TemplateDisplayNumber(row));
    if (!row[TemplateCol::Type].isEmpty())
        first += QStringLiteral(" · ") + row[TemplateCol::Type];
    if (current)
        first += QStringLiteral("（当前）");
    return first + QLatin1Char('\n') + row[TemplateCol::Category];
}

// The number fills %1 first; the seven texts then go into %2 to %8 in a single call. That call
// replaces them in one pass, so a percent sign inside a table text is not taken for a placeholder.
QString templateToolTip(const QStringList &row)
{
    return QStringLiteral("模板 %1：%2\n%3\n相片数量：%4\n相片尺寸：%5 × %6\n竖照横照：%7\n总帧数：%8")
        .arg(TemplateDisplayNumber(row))
        .arg(row[TemplateCol::Type], TemplateKindsText(row), row[TemplateCol::PhotoCount], row[TemplateCol::Widths],
             row[TemplateCol::Heights], row[TemplateCol::Orientations], row[TemplateCol::Frames]);
}

// The photos of an instance side by side, from their grid thumbnails.
QPixmap instanceIcon(const Project &project, const TemplateInstance &instance)
{
    QPixmap icon = screenPixmap(kInstanceIcon);
    QPainter painter(&icon);
    int x = 0;
    // Photos after the third are left out of the icon. Thumbnails are numbered from 1 and photo
    // rows from 0, so row 4 loads thumbnail 5; one that cannot be loaded becomes a plain dark
    // square.
    for (int i = 0; i < instance.photoRows.size() && i < kThumbnailsShown; ++i) {
        const QImage thumbnail(GridThumbnailPath(project, instance.photoRows[i] + 1));
        const QRect cell(x, 0, kThumbnailSide, kThumbnailSide);
        if (thumbnail.isNull()) {
            painter.fillRect(cell.adjusted(2, 2, -2, -2), kTileBackdrop);
        } else {
            drawCentred(painter, cell, fittedScreenPixmap(thumbnail, cell.size()));
        }
        x += kThumbnailSide + 3;
    }
    return icon;
}

}  // namespace

TemplateManagementDialog::TemplateManagementDialog(Project &project, Notifier &notifier,
                                                   std::function<void()> albumChanged, QWidget *parent)
    : SkinnedDialog(QStringLiteral("模板管理"), QSize(1000, 660), parent),
      m_project(project),
      m_notifier(notifier),
      m_albumChanged(std::move(albumChanged)),
      m_pictures(std::make_unique<TemplateTilePictures>(tilePictureSize())),
      m_kinds(new QListWidget(body())),
      m_templates(new QListWidget(body())),
      m_instances(new QListWidget(body())),
      m_templateCaption(captionLabel(QString(), body())),
      m_status(new QLabel(body())),
      m_change(new QPushButton(QStringLiteral("更换模板"), body())),
      m_close(new QPushButton(QStringLiteral("关闭"), body()))
{
    setObjectName(QStringLiteral("TemplateManagementDialog"));

    m_kinds->setObjectName(QStringLiteral("templateKinds"));
    m_kinds->setFixedWidth(128);
    m_kinds->setSpacing(2);
    m_kinds->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const Table &templates = m_project.TemplateTable;
    // The items carry only their kind here; markKinds gives them their text. The kind is read back
    // from the item, so the list position has no meaning of its own.
    for (TemplateKind kind : TemplateKinds())
        (new QListWidgetItem(m_kinds))->setData(kKindRole, int(kind));
    // The instance list is still empty, so this writes the plain totals.
    markKinds();

    m_templates->setObjectName(QStringLiteral("templateTiles"));
    m_templates->setViewMode(QListView::IconMode);
    m_templates->setMovement(QListView::Static);
    m_templates->setResizeMode(QListView::Adjust);
    m_templates->setWrapping(true);
    m_templates->setUniformItemSizes(true);
    m_templates->setIconSize(tilePictureSize());
    // The extra 20 × 46 pixels leave room around the picture for the caption lines under it.
    m_templates->setGridSize(tilePictureSize() + QSize(20, 46));
    m_templates->setWordWrap(true);
    m_templates->setTextElideMode(Qt::ElideRight);
    m_templates->setSelectionMode(QAbstractItemView::SingleSelection);
    m_templates->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_instances->setObjectName(QStringLiteral("templateInstances"));
    m_instances->setFixedWidth(340);
    m_instances->setIconSize(kInstanceIcon);
    m_instances->setSpacing(2);
    m_instances->setTextElideMode(Qt::ElideRight);
    m_instances->setSelectionMode(QAbstractItemView::SingleSelection);
    m_instances->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_status->setObjectName(QStringLiteral("templateStatus"));
    m_status->setStyleSheet(QStringLiteral("color: #f0d68a;"));
    m_status->setText(QStringLiteral("选择右边的一段相片，再选择一个模板，点[更换模板]。"));
    m_change->setObjectName(QStringLiteral("changeTemplate"));
    m_close->setObjectName(QStringLiteral("closeTemplates"));
    m_change->setFixedSize(100, 30);
    m_close->setFixedSize(80, 30);
    m_change->setDefault(true);
    // Without this the close button would take over as the default while it has the focus, and
    // Enter would close the dialog instead of changing the template.
    m_close->setAutoDefault(false);

    auto *left = new QVBoxLayout;
    left->addWidget(captionLabel(QStringLiteral("模板分类"), body()));
    left->addWidget(m_kinds, 1);
    auto *middle = new QVBoxLayout;
    middle->addWidget(m_templateCaption);
    middle->addWidget(m_templates, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(captionLabel(QStringLiteral("相册中的模板"), body()));
    right->addWidget(m_instances, 1);
    // Only the middle column stretches; the lists beside it keep their fixed widths of 128 and 340
    // pixels, so a wider window shows more tiles per line.
    auto *columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addLayout(left);
    columns->addLayout(middle, 1);
    columns->addLayout(right);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_change);
    bottom->addSpacing(10);
    bottom->addWidget(m_close);
    auto *layout = new QVBoxLayout(body());
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(10);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);

    // The connections come before the first picture request and the first kind selection below, so
    // that neither signal is missed.
    connect(m_pictures.get(), &TemplateTilePictures::pictureReady, this, &TemplateManagementDialog::updateTilePicture);
    connect(m_kinds, &QListWidget::currentRowChanged, this, &TemplateManagementDialog::showKind);
    connect(m_instances, &QListWidget::itemSelectionChanged, this, &TemplateManagementDialog::instanceChosen);
    connect(m_change, &QPushButton::clicked, this, &TemplateManagementDialog::changeTemplate);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    // Every template's picture is on its way; the shown kind's come first.
    QList<std::pair<int, QString>> all;
    for (int r = 0; r < templates.rowCount(); ++r)
        all.append({r, templates.cell(r, TemplateCol::Location)});
    m_pictures->request(all);
    fillInstances(-1);
    // Moving the current row from none to 0 emits currentRowChanged, and showKind fills the tiles
    // through it.
    m_kinds->setCurrentRow(0);
}

// Defined here because destroying the tile pictures needs their complete type, which this file
// includes.
TemplateManagementDialog::~TemplateManagementDialog() = default;

// Looks a tile up by its template table row, not by its position. The result is null when the
// template is not among the tiles of the shown kind, which callers must expect.
QListWidgetItem *TemplateManagementDialog::templateTile(int row) const
{
    for (int i = 0; i < m_templates->count(); ++i) {
        if (m_templates->item(i)->data(kTemplateRowRole).toInt() == row)
            return m_templates->item(i);
    }
    return nullptr;
}

QListWidgetItem *TemplateManagementDialog::instanceEntry(int number) const
{
    for (int i = 0; i < m_instances->count(); ++i) {
        if (m_instances->item(i)->data(kInstanceNumberRole).toInt() == number)
            return m_instances->item(i);
    }
    return nullptr;
}

// Returns the instance's number in the album rather than its line in the list, or -1 when nothing
// is selected. The number survives a rebuild of the list.
int TemplateManagementDialog::selectedInstance() const
{
    const QList<QListWidgetItem *> selected = m_instances->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(kInstanceNumberRole).toInt();
}

// Returns a row of the template table, or -1; the tile's position would change with the shown
// kind.
int TemplateManagementDialog::selectedTemplate() const
{
    const QList<QListWidgetItem *> selected = m_templates->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(kTemplateRowRole).toInt();
}

// Picks the finished picture if there is one, else draws a placeholder that says whether the
// preview is still being made or has failed. The placeholder has the same size, so the tile does
// not move when the picture replaces it.
QPixmap TemplateManagementDialog::tilePicture(int row) const
{
    if (m_pictures->has(row))
        return m_pictures->picture(row);
    // Until the picture is there (or when it cannot be made): the number on a plain tile.
    QPixmap tile = screenPixmap(tilePictureSize());
    tile.fill(kTileBackdrop);
    QPainter painter(&tile);
    painter.setPen(QColor(120, 96, 54));
    const QRect box(QPoint(0, 0), tilePictureSize());
    strokePixelFrame(painter, box);
    painter.setPen(QColor(236, 226, 206));
    const QString number = QStringLiteral("模板 ")
                           + QString::number(TemplateDisplayNumber(m_project.TemplateTable.row(row)));
    const QString state = m_pictures->failed(row) ? QStringLiteral("无法预览") : QStringLiteral("正在生成预览…");
    painter.drawText(box, Qt::AlignCenter, number + QLatin1Char('\n') + state);
    return tile;
}

// Clearing the tiles also drops the chosen template, so a choice does not carry over to another
// kind. An index of -1, meaning no current kind, leaves the tiles empty. Captions and flags are
// left to markTemplates, which needs the tiles to exist.
void TemplateManagementDialog::showKind(int index)
{
    m_templates->clear();
    if (index < 0)
        return;
    const auto kind = TemplateKind(m_kinds->item(index)->data(kKindRole).toInt());
    const Table &templates = m_project.TemplateTable;
    const QList<int> rows = TemplatesOfKind(templates, kind);
    QList<std::pair<int, QString>> wanted;
    for (int row : rows) {
        auto *item = new QListWidgetItem(m_templates);
        item->setData(kTemplateRowRole, row);
        item->setIcon(tilePicture(row));
        item->setToolTip(templateToolTip(templates.row(row)));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        wanted.append({row, templates.cell(row, TemplateCol::Location)});
    }
    m_pictures->request(wanted);
    m_templateCaption->setText(TemplateKindName(kind) + QStringLiteral("：%1 个模板").arg(rows.size()));
    markTemplates();
}

// A picture for a template of another kind finds no tile and is skipped here; showKind fetches it
// through tilePicture when that kind is opened.
void TemplateManagementDialog::updateTilePicture(int row)
{
    if (QListWidgetItem *item = templateTile(row))
        item->setIcon(tilePicture(row));
}

void TemplateManagementDialog::fillInstances(int selectNumber)
{
    // Blocks itemSelectionChanged while the list is emptied and refilled, so instanceChosen does
    // not run on a half-built list. A caller that passes a number to select must call
    // instanceChosen itself.
    const QSignalBlocker blocker(m_instances);
    m_instances->clear();
    const Table &templates = m_project.TemplateTable;
    for (const TemplateInstance &instance : AlbumInstances(m_project)) {
        // A negative row means the album names a template that is not in the table. The number
        // stored with the instance is shown then, and the empty row is not read.
        const bool installed = instance.templateRow >= 0;
        const QStringList templateRow = installed ? templates.row(instance.templateRow) : QStringList();
        const QString number = installed ? QString::number(TemplateDisplayNumber(templateRow))
                                          : instance.templateNumber;
        QString text = QStringLiteral("第 %1 段 · 模板 %2").arg(instance.number).arg(number);
        text += QLatin1Char('\n') + (installed ? TemplateKindsText(templateRow) : QStringLiteral("模板未安装"));
        text += QStringLiteral("\n相片：") + InstancePhotoNames(m_project, instance);
        auto *item = new QListWidgetItem(QIcon(instanceIcon(m_project, instance)), text, m_instances);
        item->setData(kInstanceNumberRole, instance.number);
        item->setToolTip(text);
        if (instance.number == selectNumber)
            item->setSelected(true);
    }
}

// The shared state is reset first, so clearing the selection lifts all restrictions. If a selected
// number is no longer found in the album, the permitted set stays empty and every tile is greyed.
void TemplateManagementDialog::instanceChosen()
{
    m_permitted.clear();
    m_currentTemplate = -1;
    const int number = selectedInstance();
    if (number >= 0) {
        if (const std::optional<TemplateInstance> instance = FindInstance(m_project, number)) {
            const QList<int> rows = TemplatesForInstance(m_project, *instance);
            m_permitted = QSet<int>(rows.cbegin(), rows.cend());
            m_currentTemplate = instance->templateRow;
            m_status->setText(QStringLiteral("第 %1 段可以使用 %2 个模板；灰色的模板不适合这段相片。")
                                  .arg(number)
                                  .arg(rows.size()));
        }
    }
    markKinds();
    markTemplates();
    // The instance's own template, else the first it may use, comes into view.
    QListWidgetItem *shown = templateTile(m_currentTemplate);
    // The search stops at the first enabled tile and is skipped when the instance's own template
    // is already among the tiles. If no tile is enabled, the view stays where it is.
    for (int i = 0; !shown && i < m_templates->count(); ++i) {
        if (m_templates->item(i)->flags() & Qt::ItemIsEnabled)
            shown = m_templates->item(i);
    }
    if (shown)
        m_templates->scrollToItem(shown);
}

// With an instance selected, a kind with 10 templates of which 3 fit is marked （3/10）; without one
// it is marked （10）. The usable count means nothing in the second case, as the permitted set is
// empty.
void TemplateManagementDialog::markKinds()
{
    const bool chosen = selectedInstance() >= 0;
    for (int i = 0; i < m_kinds->count(); ++i) {
        QListWidgetItem *item = m_kinds->item(i);
        const auto kind = TemplateKind(item->data(kKindRole).toInt());
        const QList<int> rows = TemplatesOfKind(m_project.TemplateTable, kind);
        const auto usable = std::count_if(rows.cbegin(), rows.cend(), [this](int row) { return m_permitted.contains(row); });
        if (chosen) {
            item->setText(TemplateKindName(kind) + QStringLiteral("（%1/%2）").arg(usable).arg(rows.size()));
            item->setToolTip(QStringLiteral("可以使用 %1 个，共 %2 个").arg(usable).arg(rows.size()));
        } else {
            item->setText(TemplateKindName(kind) + QStringLiteral("（%1）").arg(rows.size()));
            item->setToolTip(QStringLiteral("共 %1 个模板").arg(rows.size()));
        }
    }
}

void TemplateManagementDialog::markTemplates()
{
    const bool chosen = selectedInstance() >= 0;
    const Table &templates = m_project.TemplateTable;
    for (int i = 0; i < m_templates->count(); ++i) {
        QListWidgetItem *item = m_templates->item(i);
        const int row = item->data(kTemplateRowRole).toInt();
        // With no instance selected every template is offered, so the tiles can be browsed freely.
        // The permitted set alone cannot tell this case from an instance that no template fits.
        const bool offered = !chosen || m_permitted.contains(row);
        const bool current = chosen && row == m_currentTemplate;
        item->setFlags(offered ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
        item->setText(templateCaption(templates.row(row), current));
        // The empty brush takes the mark off a tile that was current for the instance chosen
        // before.
        item->setBackground(current ? QBrush(kCurrentTile) : QBrush());
        // A tile chosen earlier may not suit the new instance; deselecting it keeps changeTemplate
        // from picking it up.
        if (!offered)
            item->setSelected(false);
    }
}

// Needs an instance and a template, and asks for the instance first because it decides which
// templates can be chosen.
void TemplateManagementDialog::changeTemplate()
{
    const int instance = selectedInstance();
    if (instance < 0) {
        m_notifier.MessageBox(QStringLiteral("请先在右边选择一段相片。"));
        return;
    }
    const int row = selectedTemplate();
    if (row < 0) {
        m_notifier.MessageBox(QStringLiteral("请先选择要使用的模板。"));
        return;
    }
    // Qt stacks override cursors, so this call has to be matched by exactly one restore, which
    // comes before the result is looked at and so covers both outcomes.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool changed = ChangeInstanceTemplate(m_project, instance, row, m_notifier);
    QApplication::restoreOverrideCursor();
    if (!changed) {
        m_status->setText(QStringLiteral("第 %1 段的模板没有更换。").arg(instance));
        return;
    }
    // The callback may be empty, and calling an empty std::function throws.
    if (m_albumChanged)
        m_albumChanged();
    // Selects the same instance again by number. Its signal is blocked during the refill, so
    // instanceChosen is called by hand to refresh the permitted templates and the current mark.
    fillInstances(instance);
    instanceChosen();
    // Set last, because instanceChosen writes its own text to the status line.
    m_status->setText(TemplateChangedText(m_project, instance));
}

}  // namespace album
