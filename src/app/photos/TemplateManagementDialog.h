#pragma once

#include "app/frame/SkinnedDialog.h"
#include "core/templates/TemplateKinds.h"

#include <QSet>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace album {

class Notifier;
class Project;
class TemplateTilePictures;

// "模板管理" (1000 × 660): the templates by kind on the left, the templates
// of the chosen kind as picture tiles in the middle, the album's template
// instances ("段") with their photos on the right. Selecting an instance
// leaves only the templates it may change to selectable and marks its own;
// "更换模板" (the default button, or a double click on a tile) gives the
// selected instance the selected template; "关闭" closes. A line at the
// bottom tells what happened. The tile pictures are rendered off the
// user-interface thread and kept while the window is open.
class TemplateManagementDialog : public SkinnedDialog {
    Q_OBJECT
public:
    // `albumChanged` runs after every change of an instance's template.
    TemplateManagementDialog(Project &project, Notifier &notifier, std::function<void()> albumChanged,
                             QWidget *parent = nullptr);
    ~TemplateManagementDialog() override;

    QListWidget *kindList() const { return m_kinds; }
    QListWidget *templateList() const { return m_templates; }
    QListWidget *instanceList() const { return m_instances; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *closeButton() const { return m_close; }
    QLabel *statusLine() const { return m_status; }
    TemplateTilePictures &tilePictures() const { return *m_pictures; }

    // The tile of template-table row `row` among the shown templates, or null.
    QListWidgetItem *templateTile(int row) const;
    // The entry of instance `number`, or null.
    QListWidgetItem *instanceEntry(int number) const;

    // Item data roles of the lists.
    static constexpr int kTemplateRowRole = Qt::UserRole;       // template tiles: template-table row
    static constexpr int kInstanceNumberRole = Qt::UserRole;    // instance entries: instance number
    static constexpr int kKindRole = Qt::UserRole;              // kinds: TemplateKind as int

    // Sizes of the tile pictures and the photo thumbnails of the instances.
    static QSize tilePictureSize() { return {208, 117}; }

private:
    void showKind(int index);
    void fillInstances(int selectNumber);
    void instanceChosen();
    void markKinds();
    void markTemplates();
    void updateTilePicture(int row);
    void changeTemplate();
    int selectedInstance() const;
    int selectedTemplate() const;
    QPixmap tilePicture(int row) const;

    Project &m_project;
    Notifier &m_notifier;
    std::function<void()> m_albumChanged;
    std::unique_ptr<TemplateTilePictures> m_pictures;
    QListWidget *m_kinds;
    QListWidget *m_templates;
    QListWidget *m_instances;
    QLabel *m_templateCaption;
    QLabel *m_status;
    QPushButton *m_change;
    QPushButton *m_close;
    QSet<int> m_permitted;  // template rows the selected instance may change to
    int m_currentTemplate = -1;  // the selected instance's own template row
};

}  // namespace album
